// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/press.h"

#include "ui/reach.h"

#include <QWidget>

namespace ui {
namespace {

// How many times a panel has been shown: a press remembers the count it saw.
unsigned panel_showings = 0;

}  // namespace

void HeldPress::press(QPoint at) {
  held_ = true;
  at_ = at;
  showings_ = panel_showings;
}

bool HeldPress::held() const {
  return held_ && showings_ == panel_showings;
}

bool HeldPress::reaches(const QWidget* control, QPoint at) const {
  return held() && control->isVisible() && control->isEnabled() && ReachedAt(control, at_) &&
         ReachedAt(control, at);
}

bool HeldPress::release(const QWidget* control, QPoint at) {
  const bool acts = reaches(control, at);
  held_ = false;
  return acts;
}

void DropHeldPresses() {
  ++panel_showings;
}

}  // namespace ui
