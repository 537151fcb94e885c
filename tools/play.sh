#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds an optimised game and starts it. The save file dorvik.sav lands in the current folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/deps.sh" play
cmake -S "$top" -B "$top/build-release" -DCMAKE_BUILD_TYPE=Release -DZELVO_TESTS=OFF
cmake --build "$top/build-release" -j "$(nproc)"
exec "$top/build-release/window/zelvo"
