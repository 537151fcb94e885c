// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/picture.h"

#include <QString>

namespace ui {

// A tile of the letters' stores: the picture that a board cell takes to show a letter, and the
// Tag that names the letter. The stores are never shown, so a tile is plain data rather than a
// control of its own: the window holds no hidden controls for them, and its start-up builds none.
class Tile {
 public:
  void setTag(const QString& tag) { tag_ = tag; }
  QString tag() const { return tag_; }

  void setPicture(const Picture& picture) { picture_ = picture; }
  Picture picture() const { return picture_; }

 private:
  QString tag_;
  Picture picture_;
};

}  // namespace ui
