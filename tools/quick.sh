#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The quick loop while working on the game: builds only what the tests of the rules and of the
# window need, in build-quick, and runs them, twice as many at once as there are cores, since
# several spend much of their time waiting on a lock or on a program they started. The sanitizers
# and the other labels are left to tools/test.sh. Arguments go on to ctest, e.g. -R play_test.
#   bash tools/quick.sh [ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh quick
if [ ! -f build-quick/CMakeCache.txt ]; then
  cmake --preset quick
fi
cmake --build --preset quick
ctest --preset quick -j "$((2 * $(nproc)))" "$@"
