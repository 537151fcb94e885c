#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# clang-tidy over the game's own code, as the build compiled it (its compile_commands.json), with
# the checks of the project's .clang-tidy: the content, the rules, the save file, the toolkit
# layer and the window, each source once, and their headers. The tests, the tools and the code
# that Qt's tools generate are left out. Any warning fails.
#   tidy.sh <project folder> <build folder> [run-clang-tidy]
set -euo pipefail
top=$1
build=$2
tidy=${3:-run-clang-tidy}
commands=$build/compile_commands.json
[ -f "$commands" ] || { echo "FAIL: $commands is missing" >&2; exit 1; }

# A unity build compiles each target's sources as one, in a file of the target's own folder.
mapfile -t sources < <(grep -o '"file": *"[^"]*"' "$commands" | sed 's/^"file": *"//; s/"$//' |
  grep -E "^$top/(content|game|save|ui|window)/.*\.cpp$|/(zelvo_content|zelvo_game|zelvo_save|zelvo_ui|zelvo_app|zelvo)\.dir/Unity/" |
  grep -v '_autogen/' | sort -u)
[ ${#sources[@]} -gt 0 ] || { echo "FAIL: no source of the game in $commands" >&2; exit 1; }

log=$(mktemp)
trap 'rm -f "$log"' EXIT
jobs=$(nproc)
status=0
# A unity build's own files include the sources they join, which is no fault of the sources.
"$tidy" -quiet -p "$build" -j "$jobs" -checks=-bugprone-suspicious-include -header-filter="^$top/(content|game|save|ui|window)/" \
  "${sources[@]}" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ] || grep -q 'warning:\|error:' "$log"; then
  grep -A3 'warning:\|error:' "$log" >&2 || cat "$log" >&2
  echo "FAIL: clang-tidy finds faults in the game's code" >&2
  exit 1
fi
echo "clang-tidy finds nothing in ${#sources[@]} sources of the game"
