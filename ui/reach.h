#pragma once

class QWidget;

namespace ui {

// Whether a mouse click at the centre of a control would reach that very control: it is shown,
// enabled, and nothing of its window lies over its centre.
bool ReachedAtCentre(const QWidget* control);

// Puts the keyboard focus back on the window itself when it stands on the given panel or on any
// control inside it, so that no key reaches a control that is about to be hidden.
void TakeFocusFrom(QWidget* panel);

}  // namespace ui
