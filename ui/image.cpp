// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/image.h"

#include <QPainter>

namespace ui {

Image::Image(QWidget* parent) : Surface(parent) {
  setTransparent(true);
}

void Image::setPicture(const Picture& picture) {
  repaintWith(picture_, picture);
}

void Image::setMousePointer(int pointer) {
  pointer_ = pointer;
  setCursor(PointerShape(pointer));
}

// The picture at its own size, in the middle of the control; the border is drawn over its edge.
void Image::paintContent(QPainter& painter) {
  const QPixmap pixels = picture_.pixmap(devicePixelRatioF());
  if (pixels.isNull()) {
    return;
  }
  const QSizeF size = pixels.deviceIndependentSize();
  const QPointF corner(rect().center().x() + 1 - size.width() / 2,
                       rect().center().y() + 1 - size.height() / 2);
  painter.drawPixmap(corner, pixels);
}

}  // namespace ui
