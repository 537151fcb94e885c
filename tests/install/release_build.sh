#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the optimised game as a player's build makes it, for the package test: with the system's
# compiler, warnings as errors and the program's place given, so that a tree configured before it
# moved to games/ follows. Each target's sources are compiled as one (a unity build), which is much
# the quickest way to build it from nothing.
#   release_build.sh <project folder> <build folder> [CMake generator]
set -euo pipefail
source=$1
build=$2
generator=${3:-}
unset CC CXX

configure=(-S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZELVO_WERROR=ON
  -DCMAKE_INSTALL_BINDIR=games -DCMAKE_UNITY_BUILD=ON)
# A new folder takes the generator of the build that runs this test; one made already keeps its
# own.
if [ -n "$generator" ] && [ ! -f "$build/CMakeCache.txt" ]; then
  configure+=(-G "$generator")
fi
cmake "${configure[@]}"
cmake --build "$build" -j "$(nproc)"
