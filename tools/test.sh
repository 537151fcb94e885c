#!/usr/bin/env bash
# Builds the game with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh test
jobs=$(nproc)
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DZELVO_SANITIZE=ON -DZELVO_WERROR=ON
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"

# The save file's fuzz target, built with clang for libFuzzer, runs a bounded number of inputs.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVO_FUZZ=ON
cmake --build build-fuzz -j "$jobs" --target save_fuzz
ctest --test-dir build-fuzz --output-on-failure

# The optimised game as a desktop installs it: installed, validated, packaged and started.
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DZELVO_TESTS=OFF -DZELVO_WERROR=ON
cmake --build build-release -j "$jobs"
bash tests/install/package_test.sh build-release build-release/package-test
