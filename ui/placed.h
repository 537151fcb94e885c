// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/keyboard.h"
#include "ui/units.h"

#include <QWidget>

namespace ui {

// What every control of the window shares, whatever Qt widget it is made of: its place and size
// set in twips, a visible flag that reads back what was set, and whether it shows the focus mark.
template <class Widget>
class Placed : public Widget {
 public:
  explicit Placed(QWidget* parent) : Widget(parent) {}

  void place(int left, int top, int width, int height) {
    this->setGeometry(PxRect(left, top, width, height));
  }
  bool visible() const { return !this->isHidden(); }
  // Whether the focus mark shows now (ui/keyboard.h).
  bool focusMarked() const { return FocusMarked(this); }

 protected:
  // Gives something the control shows its new value, and paints the control anew unless it held
  // that value already; whether it changed.
  template <class Value>
  bool repaintWith(Value& shown, const Value& value) {
    if (shown == value) {
      return false;
    }
    shown = value;
    this->update();
    return true;
  }
};

}  // namespace ui
