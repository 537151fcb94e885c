// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/reach.h"

#include <QWidget>

namespace ui {

// Asks a control's top-level window which child lies at a point, and so tells whether a click
// would land on it; TakeFocusFrom instead moves the keyboard focus off a panel.
bool ReachedAt(const QWidget* control, QPoint at) {
  const QWidget* top = control->window();
  return top->childAt(control->mapTo(top, at)) == control;
}

bool ReachedAtCentre(const QWidget* control) {
  return control->isVisible() && control->isEnabled() &&
         ReachedAt(control, control->rect().center());
}

bool ReachedSomewhere(const QWidget* control) {
  if (!control->isVisible() || !control->isEnabled()) {
    return false;
  }
  // QRect's right and bottom are still inside it, so a 20 by 10 control is probed at x 2, 9, 17
  // and y 2, 4, 7.
  const QRect inside = control->rect().adjusted(2, 2, -2, -2);
  for (const int x : {inside.left(), inside.center().x(), inside.right()}) {
    for (const int y : {inside.top(), inside.center().y(), inside.bottom()}) {
      if (ReachedAt(control, QPoint(x, y))) {
        return true;
      }
    }
  }
  return false;
}

void TakeFocusFrom(QWidget* panel) {
  QWidget* top = panel->window();
  QWidget* focused = top->focusWidget();
  if (focused && (focused == panel || panel->isAncestorOf(focused))) {
    top->setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace ui
