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
  L_Save->onClick = [this] { L_Save_Click(); };
  L_Load->onClick = [this] { L_Load_Click(); };
  L_Tabl->onClick = [this] { L_Tabl_Click(); };
  // A click anywhere on the records table closes it, its free area included.
  Fr_Tabl->onClick = [this] { CloseRecords(); };
  L_Rulez->onClick = [this] { L_Rulez_Click(); };
  for (int i = 0; i < int(Label6.size()); ++i) {
    Label6[i]->onClick = [this, i] { Label6_Click(i); };
  }

  T_Igr->onChange = [this] { T_Igr_Change(); };
  T_Igr->onKeyPress = [this](int key) { T_Igr_KeyPress(key); };
  T_Igr->onRefuse = [this] { T_Igr_Refuse(); };
  ComOK->onClick = [this] { ComOK_Click(); };
}

void F_Zelvo::ConnectSelectionPanel() {
  for (int i = 0; i < kLevels; ++i) {
    LabUrov[i]->onClick = [this, i] { LabUrov_Click(i); };
  }
  for (int i = 0; i < kGamesPerLevel; ++i) {
    LabGame[i]->onClick = [this, i] { LabGame_Click(i); };
  }
  ComVybYes->onClick = [this] { ComVybYes_Click(); };
  ComVybNo->onClick = [this] { ComVybNo_Click(); };
}

// A click anywhere on the records table closes it. The headers share one handler with the save
// panel's; there a click hides the records table, which is not shown then, and so does nothing.
void F_Zelvo::ConnectRecordsPanel() {
  Label10->onClick = [this] { CloseRecords(); };
  for (int c = design::kColumns; c < 2 * design::kColumns; ++c) {
    Label2[c]->onClick = [this] { CloseRecords(); };
  }
  for (int r = 0; r < design::kRecordRows; ++r) {
    for (ui::Label* cell : {LabIma[r], LabUro[r], LabGam[r], LabHod[r], LabRay[r]}) {
      cell->onClick = [this] { CloseRecords(); };
    }
  }
}

void F_Zelvo::ConnectLoadPanel() {
  ListLoad->onClick = [this] { ListLoad_Click(); };
  C_LoadYes->onClick = [this] { C_LoadYes_Click(); };
  C_LoadNo->onClick = [this] { C_LoadNo_Click(); };
}

// The save panel's headers share the records table's handler, which does nothing while the save
// panel is shown: a screen reader takes them as text to read, with nothing to press.
void F_Zelvo::ConnectSavePanel() {
  for (int c = 0; c < design::kColumns; ++c) {
    Label2[c]->onClick = [this] { CloseRecords(); };
    ui::SpeakAs(Label2[c], ui::Spoken::Text);
  }
  C_SaveYes->onClick = [this] { C_SaveYes_Click(); };
  C_SaveNo->onClick = [this] { C_SaveNo_Click(); };
}
