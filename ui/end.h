// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace ui {

// Ends the program at once: the event loop stops without a close request, so no exit question is
// asked and no further event is handled. The caller returns right after.
void EndProgram();

// While a hook is set, EndProgram only calls it; tests watch the end of the program through it.
using EndHook = std::function<void()>;
EndHook SetEndHook(EndHook hook);

}  // namespace ui
