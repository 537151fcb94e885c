// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace ui {

// Whether the player is on the keys: true from any key pressed in the game until the next mouse
// button. The focus mark of the game's labels and images shows only then, so that a player on
// the mouse never sees it.
bool KeyboardInUse();

// Starts following the keys and the mouse buttons of the whole program; safe to call more than
// once.
void WatchKeyboardUse();

}  // namespace ui
