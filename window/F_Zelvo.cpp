// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window comes into being: every control of the design is built, its events are wired, and
// the start-up runs before the window is first shown.

#include "window/F_Zelvo.h"

// The pictures are compiled into a static library; this keeps them linked in.
static void InitAssets() {
  Q_INIT_RESOURCE(assets);
}

F_Zelvo::F_Zelvo() {
  InitAssets();
  BuildWindow();
  BuildBoard();
  BuildSelectionPanel();
  BuildRecordsPanel();
  BuildLoadPanel();
  BuildSavePanel();
  BuildPlayerPanel();
  ConnectEvents();
  SetupKeys();
  Form_Load();
}
