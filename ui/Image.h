#pragma once

#include "ui/Surface.h"

#include <QPixmap>

namespace ui {

// An image: a picture shown at its own size in the middle of the control, a Tag text that the
// game keeps with it, and a mouse pointer. Reads return what was last set; a picture copied from
// one image onto another is the same picture (Picture::cacheKey tells them apart).
class Image : public Surface {
 public:
  explicit Image(QWidget* parent);

  void setPicture(const QPixmap& picture);
  QPixmap picture() const { return picture_; }

  void setTag(const QString& tag) { tag_ = tag; }
  QString tag() const { return tag_; }

  void setMousePointer(int pointer);
  int mousePointer() const { return pointer_; }

 private:
  QPixmap picture_;
  QString tag_;
  int pointer_ = 0;
};

}  // namespace ui
