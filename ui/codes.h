// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The numbers by which the game speaks of mouse pointers and keys, as its controls take and report
// them.

namespace ui {

// Mouse pointers: the plain arrow, and the shapes the hint mode gives the board's cells. Any other
// code, as 0 for an image given none, shows the arrow too.
inline constexpr int kArrowPointer = 1;
inline constexpr int kFourWayPointer = 5;
inline constexpr int kNorthSouthPointer = 7;
inline constexpr int kWestEastPointer = 9;
inline constexpr int kNoDropPointer = 12;

// The character code that a text box reports for Enter.
inline constexpr int kEnterKey = 13;

}  // namespace ui
