#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures the game against the bare Qt window: how soon each shows its first complete frame and
# how much memory each holds, in runs that alternate in one X server; then the board benchmark.
#
#   bash bench/run.sh [runs]     (runs of each program, 31 unless given)
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-31}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [runs]" >&2; exit 2; }
build=$top/build-bench
# Long enough to span a repaint that follows the first one, short of the text cursor's blink.
quiet_ms=250

# What the benchmark needs beyond building and playing.
"$top/tools/deps.sh" bench

# Both programs come from one optimised tree with the benchmarks on; the tests are on for the
# window fixture.
echo "Building an optimised tree in $(basename "$build")/ ..."
mkdir -p "$build"
log=$build/bench-build.log
(cd "$top" && cmake --preset bench) >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
(cd "$top" && cmake --build --preset bench -j "$(nproc)") >>"$log" 2>&1 ||
  { tail -n 40 "$log" >&2; exit 1; }
game=$build/window/zelvo
bare=$build/bench/bare_window
firstframe=$build/bench/firstframe

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# A server of our own on the first free display. -noreset keeps it from starting over whenever
# the last client leaves, between two runs.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
  2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
display=":$(head -n 1 "$work/display")"
mkdir -m 700 "$work/runtime"

# One run: the program in a fresh empty folder, in the same bare environment for both, through
# /usr/bin/time for the peak memory. Appends "ms vmhwm_kb time_kb" to the program's results.
measure() {
  local name=$1 program=$2 folder
  folder=$(mktemp -d "$work/run.XXXXXX")
  local out
  rm -f "$work/rss"
  out=$(cd "$folder" && env -i PATH="$PATH" HOME="$HOME" DISPLAY="$display" LANG=C.UTF-8 \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    "$firstframe" "$quiet_ms" -- /usr/bin/time -f %M -o "$work/rss" "$program" \
    2>>"$work/$name.log") || { echo "$name: $(tail -n 3 "$work/$name.log")" >&2; exit 1; }
  local ms kb
  ms=$(sed -n 's/^first_frame_ms=//p' <<<"$out")
  kb=$(sed -n 's/^peak_rss_kb=//p' <<<"$out")
  [ -s "$work/rss" ] || { echo "$name: /usr/bin/time wrote no figure" >&2; exit 1; }
  echo "$ms $kb $(tail -n 1 "$work/rss")" >>"$work/$name"
  rm -rf "$folder"
}

median() {
  sort -n | awk '{ v[NR] = $1 }
    END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

echo "Measuring $runs runs of each, alternating, on display $display ..."
# A warm-up of each fills the font and file caches; its figures are dropped.
measure bare "$bare"
measure game "$game"
rm -f "$work/bare" "$work/game"
for i in $(seq "$runs"); do
  # Who goes first changes every round, so that neither always follows the other.
  if [ $((i % 2)) -eq 1 ]; then
    measure bare "$bare"
    measure game "$game"
  else
    measure game "$game"
    measure bare "$bare"
  fi
done

column_median() { awk -v c="$2" '{ print $c }' "$work/$1" | median; }
bare_ms=$(column_median bare 1) game_ms=$(column_median game 1)
bare_hwm=$(column_median bare 2) game_hwm=$(column_median game 2)
bare_kb=$(column_median bare 3) game_kb=$(column_median game 3)

echo
echo "Start-up, medians of $runs runs (Xvfb, no window manager)"
awk -v bms="$bare_ms" -v gms="$game_ms" -v bkb="$bare_kb" -v gkb="$game_kb" \
  -v bh="$bare_hwm" -v gh="$game_hwm" 'BEGIN {
  line = "%-28s %11s %11s %9s %8s  %s\n"
  printf line, "", "bare window", "game", "game/bare", "bound", ""
  rt = gms / bms; rm = gkb / bkb; rh = gh / bh
  printf "%-28s %11.1f %11.1f %9.3f %8s  %s\n", "first frame, ms", bms, gms, rt, "1.10",
    rt <= 1.10 ? "holds" : "MISSED"
  printf "%-28s %11d %11d %9.3f %8s  %s\n", "peak memory, kB (time -v)", bkb, gkb, rm, "1.08",
    rm <= 1.08 ? "holds" : "MISSED"
  printf "%-28s %11d %11d %9.3f\n", "VmHWM at first frame, kB", bh, gh, rh
}'

# The same start-up counted in instructions, which a busy machine does not change: each program
# runs once under callgrind until its first frame has been quiet for three seconds (callgrind is
# slow), and the count covers everything from the loader to that frame.
instructions() {
  local name=$1 program=$2 folder
  folder=$(mktemp -d "$work/run.XXXXXX")
  (cd "$folder" && env -i PATH="$PATH" HOME="$HOME" DISPLAY="$display" LANG=C.UTF-8 \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    "$firstframe" 3000 -- valgrind --tool=callgrind --callgrind-out-file="$work/$name.cg" \
    "$program" >/dev/null 2>>"$work/$name.log") || { echo "$name: $(tail -n 3 "$work/$name.log")" >&2; exit 1; }
  rm -rf "$folder"
  sed -n 's/^summary: //p' "$work/$name.cg"
}
bare_ir=$(instructions bare "$bare")
game_ir=$(instructions game "$game")
awk -v b="$bare_ir" -v g="$game_ir" 'BEGIN {
  printf "%-28s %11.1f %11.1f %9.3f\n", "instructions, millions", b / 1e6, g / 1e6, g / b
}'

echo
echo "Board benchmark (offscreen, Qt Test, median of 5 adaptive runs)"
mkdir "$work/bench"
(cd "$work/bench" && env -i PATH="$PATH" HOME="$HOME" LANG=C.UTF-8 \
  XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
  "$build/bench/board_bench" -median 5) >"$work/bench.txt" 2>&1 ||
  { cat "$work/bench.txt" >&2; exit 1; }
awk '
  /^RESULT : / { name = $3; sub(/^BoardBench::/, "", name); sub(/\(\):$/, "", name); next }
  name != "" && /per iteration/ {
    what = "per fill of the base and the dictionary"
    if (name == "boardClick") what = "per swap (a pick and a swap click, repainted)"
    printf "  %-11s %10s %s %s\n", name, $1, $2, what
    name = ""
  }' "$work/bench.txt"
