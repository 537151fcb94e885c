// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/make_base/dictionary.h"
#include "tools/make_base/levels.h"

#include <string>

namespace make_base {

// The C++ source of the base: the puzzles level by level, the words and their definitions.
std::string BaseSource(const Base& base, const Dictionary& dictionary);

void WriteFile(const std::string& path, const std::string& text);

}  // namespace make_base
