// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdlib>
#include <iostream>
#include <string>

namespace make_base {

// Stops the generator with the reason, before it writes anything.
[[noreturn]] inline void Fail(const std::string& why) {
  std::cerr << "make_base: " << why << "\n";
  std::exit(1);
}

}  // namespace make_base
