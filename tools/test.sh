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
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DZELVO_SANITIZE=ON -DZELVO_WERROR=ON
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"

# The save file's fuzz target, built with clang for libFuzzer, runs a bounded number of inputs.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVO_FUZZ=ON
cmake --build build-fuzz -j "$jobs" --target save_fuzz
ctest --test-dir build-fuzz --output-on-failure

# The optimised game as a desktop installs it: installed, validated, packaged and started.
# The program's place is given, so that a tree configured before it moved to games/ follows.
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DZELVO_TESTS=OFF -DZELVO_WERROR=ON \
  -DCMAKE_INSTALL_BINDIR=games
cmake --build build-release -j "$jobs"
bash tests/install/package_test.sh build-release build-release/package-test

left=$(find "$scratch" -mindepth 1 -maxdepth 1 ! -name runtime)
if [ -n "$left" ]; then
  echo "FAIL: the tests left temporary files behind:" >&2
  echo "$left" >&2
  exit 1
fi
