// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/F_Zelvo.h"

// Returns the six command labels to their normal look: a flat border and the text color of the
// hidden label LForeColor, read afresh on every call.
void F_Zelvo::Label_Comm() {
  for (ui::Label* command : {LabPod, L_Save, L_Load, L_Tabl, L_Rulez, L_Bybor}) {
    command->setAppearance(ui::kFlat);
    command->setForeColor(LForeColor->foreColor());
  }
}

// The pointer over a command label lights it with a sunken border.
void F_Zelvo::Command_MouseMove(ui::Label* command) {
  command->setAppearance(ui::k3D);
}

// The pointer over the window's bare background puts every command label back to normal.
void F_Zelvo::Form_MouseMove() {
  Label_Comm();
}
