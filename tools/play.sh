#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds an optimised game and starts it. The save file dorvik.sav lands in the current folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/deps.sh" play
cd "$top"
cmake --preset release
cmake --build --preset release -j "$(nproc)"
cd - >/dev/null
exec "$top/build-release/window/zelvo"
