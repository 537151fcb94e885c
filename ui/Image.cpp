/*
 * Shows a centred pixmap on a transparent Surface and keeps the picture and pointer number as
 * given, for reading back.
 */
#include "ui/Image.h"

namespace ui {

Image::Image(QWidget* parent) : Surface(parent) {
  setTransparent(true);
  setAlignment(Qt::AlignCenter);
}

void Image::setPicture(const QPixmap& picture) {
  picture_ = picture;
  setPixmap(picture);
}

void Image::setMousePointer(int pointer) {
  pointer_ = pointer;
  setCursor(PointerShape(pointer));
}

}  // namespace ui
