// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What each control does when it is clicked, moved over or typed into: every event goes to the
// handler the design names for it.

#include "window/F_Zelvo.h"
#include "window/design.h"

void F_Zelvo::ConnectEvents() {
  onCloseRequest = [this](bool& cancel) { Form_QueryUnload(cancel); };
  onMouseMove = [this](const ui::MouseMove&) { Form_MouseMove(); };

  for (int i = 0; i < kCells; ++i) {
    I_Slo[i]->onClick = [this, i] { I_Slo_Click(i); };
    I_Slo[i]->onMouseMove = [this, i](const ui::MouseMove& m) { I_Slo_MouseMove(i, m); };
  }
  for (ui::Label* command : {L_Bybor, L_Save, L_Load, L_Rulez, L_Tabl, LabPod}) {
    command->onMouseMove = [this, command](const ui::MouseMove&) { Command_MouseMove(command); };
  }
  LabPod->onClick = [this] { LabPod_Click(); };
  L_Bybor->onClick = [this] { L_Bybor_Click(); };
  for (int i = 0; i < kLevels; ++i) {
    LabUrov[i]->onClick = [this, i] { LabUrov_Click(i); };
  }
  for (int i = 0; i < kGamesPerLevel; ++i) {
    LabGame[i]->onClick = [this, i] { LabGame_Click(i); };
  }
  ComVybYes->onClick = [this] { ComVybYes_Click(); };
  ComVybNo->onClick = [this] { ComVybNo_Click(); };

  L_Save->onClick = [this] { L_Save_Click(); };
  C_SaveYes->onClick = [this] { C_SaveYes_Click(); };
  C_SaveNo->onClick = [this] { C_SaveNo_Click(); };
  L_Load->onClick = [this] { L_Load_Click(); };
  ListLoad->onClick = [this] { ListLoad_Click(); };
  C_LoadYes->onClick = [this] { C_LoadYes_Click(); };
  C_LoadNo->onClick = [this] { C_LoadNo_Click(); };
  L_Tabl->onClick = [this] { L_Tabl_Click(); };
  // A click anywhere on the records table closes it.
  Fr_Tabl->onClick = [this] { CloseRecords(); };
  Label10->onClick = [this] { CloseRecords(); };
  for (ui::Label* header : Label2) {
    header->onClick = [this] { CloseRecords(); };
  }
  for (int r = 0; r < design::kRecordRows; ++r) {
    for (ui::Label* cell : {LabIma[r], LabUro[r], LabGam[r], LabHod[r], LabRay[r]}) {
      cell->onClick = [this] { CloseRecords(); };
    }
  }
  L_Rulez->onClick = [this] { L_Rulez_Click(); };
  for (int i = 0; i < int(Label6.size()); ++i) {
    Label6[i]->onClick = [this, i] { Label6_Click(i); };
  }

  T_Igr->onChange = [this] { T_Igr_Change(); };
  T_Igr->onKeyPress = [this](int key) { T_Igr_KeyPress(key); };
  T_Igr->onRefuse = [this] { T_Igr_Refuse(); };
  ComOK->onClick = [this] { ComOK_Click(); };
}
