#include "ui/reach.h"

#include <QWidget>

namespace ui {

bool ReachedAtCentre(const QWidget* control) {
  if (!control->isVisible() || !control->isEnabled()) {
    return false;
  }
  const QWidget* top = control->window();
  const QPoint centre = control->mapTo(top, control->rect().center());
  return top->childAt(centre) == control;
}

void TakeFocusFrom(QWidget* panel) {
  QWidget* top = panel->window();
  QWidget* focused = top->focusWidget();
  if (focused && (focused == panel || panel->isAncestorOf(focused))) {
    top->setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace ui
