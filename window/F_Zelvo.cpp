// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window comes into being: the controls of the window are built, its rooms each add their
// panel and their record, the window's own controls are wired and given their keys, and the
// start-up runs before the window is first shown. A room's panel is built the first time it is
// shown, save the name panel's, which the first frame shows, so that start-up builds nothing the
// player has not asked for yet.

#include "window/F_Zelvo.h"

// The pictures are compiled into a static library; this keeps them linked in.
static void InitAssets() {
  Q_INIT_RESOURCE(assets);
}

F_Zelvo::F_Zelvo() {
  InitAssets();
  BuildWindow();
  // The rooms, one line each, in the order their panels lie: each later one over the earlier.
  AddSelectionRoom();
  AddSavedGameRooms();
  AddPlayerRooms();
  CoverThePanels();
  BuildBoard();
  ConnectEvents();
  SetupKeys();
  Form_Load();
}
