// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What each control of the window itself does when it is clicked or moved over: every event goes
// to the handler the design names for it. Each room wires its own controls, and the command label
// that opens it, where it is built.

#include "window/F_Zelvo.h"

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
}
