// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

class QWidget;

namespace ui {

// Whether a mouse click at that place, in the control's pixels, would reach that very control:
// nothing of its window lies over it there.
bool ReachedAt(const QWidget* control, QPoint at);

// Whether a mouse click at the centre of a control would reach that very control: it is shown,
// enabled, and nothing of its window lies over its centre.
bool ReachedAtCentre(const QWidget* control);

// Whether a click somewhere on the control would reach it: at its centre, or at the middle of one
// of its edges or at one of its corners, just inside. A box partly laid over by a control of its
// own panel is still reached; a control under a shown panel is not.
bool ReachedSomewhere(const QWidget* control);

// Puts the keyboard focus back on the window itself when it stands on the given panel or on any
// control inside it, so that no key reaches a control that is about to be hidden.
void TakeFocusFrom(QWidget* panel);

}  // namespace ui
