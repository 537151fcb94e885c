#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the tests that drive the game in a real X server many times in a row, side by side, while
# stress-ng keeps every core busy, and counts the failures: these tests must never fail because
# the machine is slow. Given cores (as taskset takes them, e.g. 0,1), the load and the tests are
# both held to those cores.
#   soak.sh <build folder> [rounds, 30 unless given] [cores]
set -euo pipefail
build=$(cd "$1" && pwd)
rounds=${2:-30}
cores=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/../../tools/deps.sh" soak

pin=()
[ -z "$cores" ] || pin=(taskset -c "$cores")
count=$("${pin[@]}" nproc)
logs=$(mktemp -d)
"${pin[@]}" stress-ng --cpu "$count" --quiet &
load=$!
trap 'kill "$load" 2>/dev/null; wait "$load" 2>/dev/null; true' EXIT

echo "The X tests, $rounds rounds on ${cores:-all} $count cores, each core also running stress-ng;" \
  "logs in $logs"
passed=0
start=$SECONDS
for round in $(seq 1 "$rounds"); do
  began=$SECONDS
  if "${pin[@]}" ctest --test-dir "$build" -L x11 -j "$count" -V \
    >"$logs/round-$round.txt" 2>&1; then
    passed=$((passed + 1))
    verdict=passed
  else
    verdict="FAILED: $(sed -n 's/^.*- \(e2e_[a-z_]*\) (Failed).*/\1/p' "$logs/round-$round.txt" | tr '\n' ' ')"
  fi
  retyped=$(grep -c 'typing it again' "$logs/round-$round.txt" || true)
  echo "round $round: $verdict in $((SECONDS - began)) s; names typed again: $retyped"
done
echo "$passed of $rounds rounds passed in $((SECONDS - start)) s"
[ "$passed" -eq "$rounds" ]
