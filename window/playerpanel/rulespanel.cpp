// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules panel: the game's name, its version and its rules, over the board until a click.

#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/playerpanel/playertexts.h"

// The rules panel is the name panel again, with the name controls hidden.
void F_Zelvo::L_Rulez_Click() {
  ComOK->hide();
  T_Igr->hide();
  FrPlayer->setAccessibleName(playertexts::kRulesPanelName);
  FrPlayer->setAccessibleDescription(QString());
  design::ShowOverBoard(FrPlayer);
  for (ui::Label* line : Label6) {
    line->show();
  }
}

// Any of the five lines closes the panel; the next opening shows the same panel again.
void F_Zelvo::Label6_Click(int) {
  FrPlayer->hide();
}
