#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The tooltip that a key shows in the hint mode, in a real X server with real keys: on cell 0,
# Right shows " Эта строка ?" at once; Space then asks for the row's word, and by the time its
# definition shows under the board the tooltip has gone.
source "$(dirname "$0")/lib.sh"

# The game's tooltip windows on the screen, one id a line.
tooltips() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
    if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP; then
      echo "$id"
    fi
  done
}
tip_shown() { [ -n "$(tooltips)" ]; }

start_and_enter_name "Иван"
# The pointer rests on the window's bare background, where it shows no tooltip of its own.
park_pointer
hint_label 01-hint-label
press shift+Tab space
wait_until "the hint mode" hint_label_is 01-hint-label 02-hint-mode !=
press Tab Right
wait_until "the tooltip of cell 0" tip_shown
import -window root "$out/03-tooltip.png"

# Space asks for the row. The game takes the key before it paints the definition, so the
# tooltip must be gone once the definition shows.
press space
wait_until "the definition" hint_label_is 02-hint-mode 04-definition !=
if tip_shown; then
  import -window root "$out/05-tooltip-left.png"
  fail "the tooltip of cell 0 stays after Space gave the hint"
fi
echo "PASS: a key's tooltip goes with the next key"
