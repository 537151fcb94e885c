// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace ui {

// Whether the player is on the keys: true from any key pressed in the game until the next mouse
// button. The focus mark of the game's labels and images shows only then, so that a player on
// the mouse never sees it.
bool KeyboardInUse();
// Whether a control shows the focus mark now: it has the keyboard focus, itself or through the
// control it hands the focus on to, while the player is on the keys.
bool FocusMarked(const QWidget* control);

// Shows a control's tooltip at once, under the control, as the pointer resting on it would. A
// tooltip shown so goes with the next key, and as soon as its control loses the keyboard focus
// or its tooltip changes, so that it never stays to tell what a key no longer does.
void ShowToolTipByKey(QWidget* control);
// Puts away the tooltip a key showed for the control, if it shows.
void HideToolTipByKey(const QWidget* control);

// Starts following the keys and the mouse buttons of the whole program; safe to call more than
// once.
void WatchKeyboardUse();

}  // namespace ui
