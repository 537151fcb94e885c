// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program: the toolkit, then the game's one window, shown until the program ends.

#include "ui/program.h"
#include "window/F_Zelvo.h"

int main(int argc, char** argv) {
  ui::Program program(argc, argv, QStringLiteral("zelvo"));
  F_Zelvo window;
  window.show();
  return program.run();
}
