// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls of the name panel, which is also the rules panel, as the design places them in
// twips: the name box, its button and its warning, and the five lines of the rules.

#include "save/rules.h"
#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/texts.h"

using namespace design;

void F_Zelvo::BuildPlayerPanel() {
  T_Igr = new ui::TextBox(FrPlayer);
  T_Igr->setObjectName(QStringLiteral("T_Igr"));
  T_Igr->place(1320, 1560, 1815, 405);
  // The design's dark blue on a white of the game's own: the desktop's box would be dark grey
  // under a dark desktop, and hide it.
  T_Igr->setForeColor(kDarkBlue);
  T_Igr->setBackColor(kWhite);
  T_Igr->setToolTipText(texts::kNameBoxTip);
  T_Igr->setAccessibleName(texts::kNameBoxName);
  T_Igr->setText(texts::kNameBoxText);
  // A greyed prompt in the empty box tells a new player what to type; it is not the box's text.
  T_Igr->setPrompt(texts::kNameBoxPrompt);
  // Only the characters a saved name may hold, so that it reads back and loads as it was typed.
  T_Igr->setCharacterFilter(savefile::NameCharacter);
  ComOK = MakeButton(FrPlayer, "ComOK", {3180, 1560, 435, 435}, texts::kOkButton);
  const Place warning{1320, 2100, 2295, 435};
  const LabelLook warningLook = Look(kWhite, kRed).Sunken().In(Arial(12, kBold));
  Lab8zn = MakeLabel(FrPlayer, "Lab8zn", warning, texts::kNameTooLong, warningLook);
  Lab8zn->hide();
  // Laid over the warning, in its look, while a refused letter is the last thing typed.
  LabBukvy = MakeLabel(FrPlayer, "LabBukvy", warning, texts::kLettersOnly, warningLook);
  LabBukvy->hide();

  const QColor titleText = TitleText();
  Label6[0] = MakeLabel(FrPlayer, Indexed("Label6", 0), {120, 180, 4515, 375}, texts::kAboutName,
                        Look(titleText, kTransparent).In(Arial(15.75, kBold)));
  // The version line stands on the panel's colour in the text colour that goes with it: a
  // tooltip's background, which no desktop means to be read on its selection colour, is dark
  // grey on dark blue under a dark desktop.
  Label6[1] = MakeLabel(FrPlayer, Indexed("Label6", 1), {120, 600, 4515, 375}, texts::kAboutVersion,
                        Look(titleText, kTransparent).In(Arial(11.25, kItalic)));
  Label6[2] = MakeLabel(FrPlayer, Indexed("Label6", 2), {120, 900, 4515, 375}, texts::kAboutWrite,
                        Look(titleText, kTransparent).In(Arial(11.25, kBoldItalic)));
  Label6[3] = MakeLabel(FrPlayer, Indexed("Label6", 3), {120, 1200, 4515, 2535}, texts::kRulesTitle,
                        Look(kBlack, kWhite).Sunken().In(Arial(18, kBold)));
  Label6[3]->setTopAligned(true);
  // Laid after the white box, so the rules stand on it.
  Label6[4] = MakeLabel(FrPlayer, Indexed("Label6", 4), {180, 1800, 4455, 1995}, texts::kRules,
                        Look(kDarkRed, kTransparent).In(Arial(9, kItalic)));
  Label6[4]->setTopAligned(true);
  Label6[4]->setWordWrapped(true);
  for (ui::Label* label : Label6) {
    label->hide();
    // The rules are read as lines of text, though a click on any of them closes the panel.
    ui::SpeakAs(label, ui::Spoken::Text);
  }
  FrPlayer->setAccessibleName(texts::kNamePanelName);
  FrPlayer->setAccessibleDescription(texts::kNamePanelQuestion);
  ui::SpeakCaptionAs(Lab8zn, texts::kNameTooLong, texts::kNameTooLongWords);
  ui::SpeakCaptionAs(LabBukvy, texts::kLettersOnly, texts::kLettersOnlyWords);
}
