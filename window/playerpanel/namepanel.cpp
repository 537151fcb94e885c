// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The name panel: the player types a name, up to 8 characters of the ones a saved name can hold,
// and OK or Enter uncovers the board.

#include "content/fixedtext.h"
#include "game/ModZelvo.h"
#include "ui/codes.h"
#include "window/F_Zelvo.h"
#include "window/playerpanel/playertexts.h"

using namespace ModZelvo;

// Every change of the typed name shows its first eight characters beside the board at once, and
// the warning while more are typed; a note of a refused letter goes.
void F_Zelvo::T_Igr_Change() {
  const QString name = TrimBlanks(T_Igr->text());
  // A screen reader hears the warning when it comes up.
  if (name.size() > kNameLength && Lab8zn->isHidden()) {
    ui::Announce(this, playertexts::kNameTooLongWords);
  }
  Lab8zn->setVisible(name.size() > kNameLength);
  LabBukvy->hide();
  LabPlayer->setCaption(name.left(kNameLength));
}

// A character a saved name cannot hold is not taken into the name; the note says what a name
// can hold, and a screen reader hears it at every refusal, with what the box holds after it.
void F_Zelvo::T_Igr_Refuse() {
  LabBukvy->show();
  const QString held = T_Igr->text();
  ui::Announce(this, playertexts::kLettersOnlyWords + QLatin1Char(' ') +
                         (held.isEmpty() ? playertexts::kBoxEmptyWords
                                         : playertexts::kBoxHoldsWords.arg(held)));
}

// Enter accepts the name as the OK button does.
void F_Zelvo::T_Igr_KeyPress(int keyAscii) {
  if (keyAscii != ui::kEnterKey) {
    return;
  }
  LabPlayer->setCaption(TrimBlanks(T_Igr->text()).left(kNameLength));
  ComOK_Click();
}

// Accepts the typed name, without its blanks at either end, and uncovers the board. An empty name
// is refused, which only a screen reader is told. A screen reader hears the name the game took,
// all of it or its first 8 characters, once the board has come up.
void F_Zelvo::ComOK_Click() {
  const QString name = TrimBlanks(T_Igr->text());
  if (name.isEmpty()) {
    T_Igr->setText(QString());
    T_Igr->setFocus();
    ui::Announce(this, playertexts::kNameEmpty);
    return;
  }
  PlayerName = name;
  const QString taken = TrimBlanks(PlayerName.text());
  TellNews((name.size() > kNameLength ? playertexts::kNameCutWords : playertexts::kNameTakenWords)
               .arg(taken) +
           QLatin1Char(' ') + InPlaceWords());
  FrPlayer->hide();
  Lab8zn->hide();
  LabBukvy->hide();
  Label_Comm();
  FlushNews();
}
