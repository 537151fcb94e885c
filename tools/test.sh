#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the game with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh test
# Every file of the project says under which licence it stands.
reuse lint --quiet || { reuse lint; exit 1; }
jobs=$(nproc)

# Whatever the tests and the tools they run put in the temporary folder goes to one of this run's
# own, which must be empty again when they are done, and is removed however the run ends. The
# toolkit's runtime folder, which it would otherwise make there and keep, lives in it too.
scratch=$(mktemp -d -t zelvo-test.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# One build holds every test and the save file's fuzz target: clang with the sanitizers, everything
# instrumented for libFuzzer too, each target's sources compiled as one (a unity build): the
# preset test of CMakePresets.json. A folder made by another generator before starts afresh.
if [ -f build-test/CMakeCache.txt ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' \
  build-test/CMakeCache.txt; then
  rm -rf build-test
fi
cmake --preset test
cmake --build --preset test -j "$jobs"

# Every test, of every label: the rules and the window, the X tests, the fuzz run, and the package
# test, which builds the optimised game of its own in build-test/tests/release with the system's
# compiler. The X tests mostly wait for the game, so twice as many tests run at once as there are
# cores.
ctest --preset test -j "$((jobs * 2))"

left=$(find "$scratch" -mindepth 1 -maxdepth 1 ! -name runtime)
if [ -n "$left" ]; then
  echo "FAIL: the tests left temporary files behind:" >&2
  echo "$left" >&2
  exit 1
fi
