// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program: the standard descriptors and the signals that end it set right first, then the
// toolkit, then the game's one window, shown until the program ends.

#include "save/endsignals.h"
#include "ui/program.h"
#include "window/F_Zelvo.h"

int main(int argc, char** argv) {
  ui::OpenClosedStandardDescriptors();
  savefile::EndSignalsWaitForSaves();
  ui::Program program(argc, argv, QStringLiteral("zelvo"));
  F_Zelvo window;
  // A logout asks as closing the window does.
  program.askOnLogout([&window](bool& cancel) { window.onCloseRequest(cancel); });
  window.show();
  return program.run();
}
