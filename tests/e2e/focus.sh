#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Keys and clicks that must reach nothing, in a real X server with real key and mouse events: keys
# after the panel that held the focus was hidden, and a click on the strip of the hint label that
# the save panel, a little shorter than the others, does not paint over.
source "$(dirname "$0")/lib.sh"

# Window pixels of the save panel's "Нет", beside those of tests/e2e/lib.sh.
C_SaveNo=(228 220)

# A shot of the hint label alone, with the pointer parked on the window's bare background.
hint_shot() {
  xdotool mousemove --window "$window" 1 100
  sleep 0.3
  import -window "$window" -crop 313x21+4+236 +repage "$out/$1.png"
}

# The number of pixels in which two shots differ.
differing() { compare -metric AE "$out/$1.png" "$out/$2.png" null: 2>&1 || true; }

# Retries a check for a few seconds, since the game may still be busy with the last event.
eventually() {
  local tries=0
  until "$@"; do
    tries=$((tries + 1))
    [ $tries -le 30 ] || return 1
    sleep 0.2
  done
}
saved_is() { [ "$(saved_bytes 2>/dev/null)" = "$1" ]; }
hint_same() { hint_shot "$2" && [ "$(differing "$1" "$2")" = 0 ]; }
hint_changed() { hint_shot "$2" && [ "$(differing "$1" "$2")" != 0 ]; }
# No panel covers the board: cell 0 shows its tile.
board_open() {
  import -window "$window" "$work/board.png"
  case "$(colour_of_file "$work/board.png" "$(tile_x 0)" "$(tile_y 0)")" in
    red | blue) return 0 ;;
    *) return 1 ;;
  esac
}

start_and_enter_name "Иван"

# The name box is hidden: a second name typed reaches nothing, so the save panel writes the first.
type_text "Петр"
sleep 0.3
click_at "${L_Save[@]}"
click_at "${C_SaveYes[@]}"
want="c8e2e0ed202020200100010001000100000000000000f03f"
eventually saved_is "$want" || fail "the saved record is $(saved_bytes), not $want"

# Space after "Да" presses no hidden button, which would find the file closed and say so: it
# presses the command label that opened the panel and holds the focus again; Escape closes the
# panel that opens. The file stays as it was.
xdotool key --window "$window" space
sleep 1
if xdotool search --onlyvisible --name "^ ВНИМАНИЕ !\$" >/dev/null 2>&1; then
  fail "Space reached the hidden button of the save panel"
fi
shot save-panel-by-space
xdotool key --window "$window" Escape
eventually board_open || fail "Escape did not close the save panel"
[ "$(saved_bytes)" = "$want" ] || fail "the file changed to $(saved_bytes)"

# While the save panel is shown, a click on the strip below it starts no hint.
hint_shot hint-before
click_at "${L_Save[@]}"
click_at 160 255
shot save-panel-strip-clicked
click_at "${C_SaveNo[@]}"
eventually hint_same hint-before hint-after ||
  fail "the click below the save panel reached the hint label"

# Once the panel is closed the same place reaches the hint label again.
click_at 160 255
eventually hint_changed hint-before hint-mode || fail "the hint label took no click in the open"
echo "PASS: no key reaches a hidden panel; nothing under the save panel takes a click"
