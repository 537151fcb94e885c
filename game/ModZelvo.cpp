// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ModZelvo.h"

namespace ModZelvo {

void ResetToStart() {
  State = GameState{};
}

}  // namespace ModZelvo
