#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every C and C++ source of the project stands as clang-format writes it with the project's
# .clang-format; the build folders are not the project's.
#   format.sh <project folder> [clang-format]
set -euo pipefail
top=$1
format=${2:-clang-format}
mapfile -d '' sources < <(find "$top" \( -path "$top/build*" -o -path "$top/.build*" -o \
  -path "$top/.git" \) -prune -o \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0)
[ ${#sources[@]} -gt 0 ] || { echo "FAIL: no source found under $top" >&2; exit 1; }
# One run over every source: clang-format names each place that it would write otherwise.
report=$("$format" --dry-run --Werror --style=file "${sources[@]}" 2>&1) && status=0 || status=$?
violation='s/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*$/\1/p'
mapfile -t unformatted < <(sed -n "$violation" <<<"$report" | sort -u | sed "s|^$top/||")
if [ "$status" -ne 0 ] && [ ${#unformatted[@]} -eq 0 ]; then
  echo "FAIL: clang-format did not run: $report" >&2
  exit 1
fi
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "FAIL: not as clang-format writes them (clang-format -i fixes them):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "${#sources[@]} sources stand as clang-format writes them"
