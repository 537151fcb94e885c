#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the game, enters a name, and looks at the board of level 1, game 1 as the player sees it.
source "$(dirname "$0")/lib.sh"

start_and_enter_name "Иван"
shot after-name

geometry=$(identify -format '%wx%h' "$out/after-name.png")
[ "$geometry" = "324x261" ] || fail "the client area is $geometry, not 324x261"

for i in $(seq 0 15); do
  case " 1 3 5 8 10 12 13 15 " in
    *" $i "*) want=red ;;
    *) want=blue ;;
  esac
  got=$(colour_of after-name "$(tile_x "$i")" "$(tile_y "$i")")
  [ "$got" = "$want" ] || fail "cell $i shows $got, not $want"
done
echo "PASS: the board of level 1, game 1 shows red tiles exactly on cells 1 3 5 8 10 12 13 15"
