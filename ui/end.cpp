// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/end.h"

#include <QApplication>

#include <utility>

namespace ui {
namespace {

// One stored hook, empty at first, decides whether ending the program reaches the event loop.
EndHook& TheEndHook() {
  static EndHook hook;
  return hook;
}

}  // namespace

EndHook SetEndHook(EndHook hook) {
  // The replaced hook is returned, so a caller can restore it.
  return std::exchange(TheEndHook(), std::move(hook));
}

void EndProgram() {
  if (TheEndHook()) {
    TheEndHook()();
    return;
  }
  QApplication::exit(0);
}

}  // namespace ui
