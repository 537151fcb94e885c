#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Keys and clicks that must reach nothing, in a real X server with real key and mouse events: keys
# after the panel that held the focus was hidden, and a click on the strip of the hint label that
# the save panel, a little shorter than the others, does not paint over.
source "$(dirname "$0")/lib.sh"

# A shot of the hint label alone, with the pointer parked on the window's bare background, once
# the game has settled; and whether it changed since an earlier one.
hint_shot() {
  park_pointer
  settle
  hint_label "$1"
}
hint_changed() {
  park_pointer
  settle
  hint_label_is "$1" "$2" !=
}

# The strip of the hint label that the save panel, a little shorter than the others, leaves
# uncovered: its middle, under the panel's lower edge.
read -r _ panel_top _ panel_height <<<"$(place_of Fr_Save)"
read -r _ label_top _ label_height <<<"$(place_of LabPod)"
strip=("$(point_x "$(centre LabPod)")" "$(((panel_top + panel_height + label_top + label_height) / 2))")

start_and_enter_name "Иван"

# The name box is hidden: a second name typed reaches nothing, so the save panel writes the first.
# The game takes the keys and the clicks in the order they were made.
type_text "Петр"
click_on L_Save
click_on C_SaveYes
want="c8e2e0ed202020200100010001000100000000000000f03f"
wait_saved "$want"

# Space after "Да" presses no hidden button, which would find the file closed and say so: it
# presses the command label that opened the panel and holds the focus again; Escape closes the
# panel that opens. The file stays as it was.
xdotool key --window "$window" space
settle
if xdotool search --onlyvisible --name "^ ВНИМАНИЕ !\$" >/dev/null 2>&1; then
  fail "Space reached the hidden button of the save panel"
fi
shot save-panel-by-space
xdotool key --window "$window" Escape
wait_until "Escape to close the save panel" board_open save-panel-closed
[ "$(saved_bytes)" = "$want" ] || fail "the file changed to $(saved_bytes)"

# While the save panel is shown, a click on the strip below it starts no hint.
hint_shot hint-before
click_on L_Save
click_at "${strip[@]}"
shot save-panel-strip-clicked
click_on C_SaveNo
wait_until "Нет to close the save panel" board_open save-panel-answered
hint_shot hint-after
[ "$(differing hint-before hint-after)" = 0 ] ||
  fail "the click below the save panel reached the hint label"

# Once the panel is closed the same place reaches the hint label again.
click_at "${strip[@]}"
wait_until "the hint label to take a click in the open" hint_changed hint-before hint-mode
echo "PASS: no key reaches a hidden panel; nothing under the save panel takes a click"
