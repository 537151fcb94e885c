// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/end.h"

#include <QApplication>

#include <utility>

namespace ui {
namespace {

EndHook& Hook() {
  static EndHook hook;
  return hook;
}

}  // namespace

EndHook SetEndHook(EndHook hook) {
  return std::exchange(Hook(), std::move(hook));
}

void EndProgram() {
  if (Hook()) {
    Hook()();
    return;
  }
  QApplication::exit(0);
}

}  // namespace ui
