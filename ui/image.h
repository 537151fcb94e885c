// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/picture.h"
#include "ui/surface.h"

namespace ui {

// An image: a picture shown at its own size in the middle of the control, a Tag text that the
// game keeps with it, and a mouse pointer. Reads return what was last set; a picture copied from
// one image onto another is the same picture.
class Image : public Surface {
 public:
  explicit Image(QWidget* parent);

  void setPicture(const Picture& picture);
  Picture picture() const { return picture_; }

  void setTag(const QString& tag) { tag_ = tag; }
  QString tag() const { return tag_; }

  void setMousePointer(int pointer);
  int mousePointer() const { return pointer_; }

 protected:
  void paintContent(QPainter& painter) override;

 private:
  Picture picture_;
  QString tag_;
  int pointer_ = 0;
};

}  // namespace ui
