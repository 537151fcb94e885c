/*
 * Shows the typed name's first eight characters at each change; Enter goes through ComOK_Click,
 * which stores the trimmed name and hides the panel.
 */
#include "game/ModZelvo.h"
#include "ui/text.h"
#include "window/F_Zelvo.h"

using namespace ModZelvo;

void F_Zelvo::T_Igr_Change() {
  // Blanks at the ends don't count: eight letters and a trailing space raise no warning, a ninth
  // letter does.
  const QString name = TrimBlanks(T_Igr->text());
  // 1.
  Lab8zn->setVisible(name.size() > 8);
  // 2.
  LabPlayer->setCaption(name.left(8));
}

void F_Zelvo::T_Igr_KeyPress(int keyAscii) {
  // 1.
  if (keyAscii != 13) {
    return;
  }
  // 2.
  LabPlayer->setCaption(TrimBlanks(T_Igr->text()).left(8));
  ComOK_Click();
}

void F_Zelvo::ComOK_Click() {
  // 1.
  const QString name = TrimBlanks(T_Igr->text());
  // 2. An empty name is refused without a word.
  if (name.isEmpty()) {
    // Blanks alone also trim to empty, so they are cleared from the box here.
    T_Igr->setText(QString());
    T_Igr->setFocus();
    return;
  }
  // 3.
  PlayerName = name;
  FrPlayer->hide();
  Lab8zn->hide();
  Label_Comm();
}
