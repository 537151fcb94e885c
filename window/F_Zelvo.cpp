// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window comes into being: the controls of the window and of the name panel, which the first
// frame shows, are built and wired, and the start-up runs before the window is first shown. The
// other panels are built the first time they are shown, so that start-up builds nothing the
// player has not asked for yet.

#include "window/F_Zelvo.h"

// The pictures are compiled into a static library; this keeps them linked in.
static void InitAssets() {
  Q_INIT_RESOURCE(assets);
}

F_Zelvo::F_Zelvo() {
  InitAssets();
  BuildWindow();
  BuildBoard();
  BuildPlayerPanel();
  FrVybor->setBuilder([this] {
    BuildSelectionPanel();
    ConnectSelectionPanel();
    SetupPanelKeys(FrVybor);
  });
  Fr_Tabl->setBuilder([this] {
    BuildRecordsPanel();
    ConnectRecordsPanel();
    SetupPanelKeys(Fr_Tabl);
  });
  Fr_Load->setBuilder([this] {
    BuildLoadPanel();
    ConnectLoadPanel();
  });
  Fr_Save->setBuilder([this] {
    BuildSavePanel();
    ConnectSavePanel();
  });
  ConnectEvents();
  SetupKeys();
  Form_Load();
}
