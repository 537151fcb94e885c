// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The name panel and the rules panel, which is the name panel again with the name controls
// hidden, as two rooms of the window on one panel: their records, and their controls as the
// design places them in twips, built at start-up, since the first frame shows the name panel:
// the name box, its button and its warning, and the five lines of the rules.

#include "save/rules.h"
#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/playerpanel/playertexts.h"
#include "window/windowtexts.h"

#include <functional>

using namespace design;

// The name panel takes the keys round the name box and OK, and has nothing to cancel: the game
// waits for a name. The rules, opened by F1 as by their command, take the keys round their lines,
// and Escape closes them as a click on a line does.
void F_Zelvo::AddPlayerRooms() {
  FrPlayer = MakeRoomPanel(this, "FrPlayer", {0, 4200, 4755, 3855});
  BuildPlayerPanel();
  ConnectPlayerPanel();
  AddRoom({
      .frame = FrPlayer,
      .shows = [this] { return FrPlayer->visible() && T_Igr->visible(); },
      .stops = [this] { return QList<QWidget*>() << T_Igr << ComOK; },
  });
  AddRoom({
      .frame = FrPlayer,
      .shows = [this] { return FrPlayer->visible() && !T_Igr->visible(); },
      .stops = [this] { return QList<QWidget*>(Label6.begin(), Label6.end()); },
      .cancel = [this] { Label6_Click(0); },
      .command = L_Rulez,
      .key = QKeySequence(Qt::Key_F1),
  });
}

void F_Zelvo::BuildPlayerPanel() {
  T_Igr = new ui::TextBox(FrPlayer);
  T_Igr->setObjectName(QStringLiteral("T_Igr"));
  T_Igr->place(1320, 1560, 1815, 405);
  // The design's dark blue on a white of the game's own: the desktop's box would be dark grey
  // under a dark desktop, and hide it.
  T_Igr->setForeColor(kDarkBlue);
  T_Igr->setBackColor(kWhite);
  T_Igr->setToolTipText(playertexts::kNameBoxTip);
  T_Igr->setAccessibleName(playertexts::kNameBoxName);
  T_Igr->setText(playertexts::kNameBoxText);
  // A greyed prompt in the empty box tells a new player what to type; it is not the box's text.
  T_Igr->setPrompt(playertexts::kNameBoxPrompt);
  // Only the characters a saved name may hold, so that it reads back and loads as it was typed.
  T_Igr->setCharacterFilter(savefile::NameCharacter);
  ComOK = MakeButton(FrPlayer, "ComOK", {3180, 1560, 435, 435}, windowtexts::kOkButton);
  const Place warning{1320, 2100, 2295, 435};
  const LabelLook warningLook = Look(kWhite, kRed).Sunken().In(Arial(12, kBold));
  Lab8zn = MakeLabel(FrPlayer, "Lab8zn", warning, playertexts::kNameTooLong, warningLook);
  Lab8zn->hide();
  // Laid over the warning, in its look, while a refused letter is the last thing typed.
  LabBukvy = MakeLabel(FrPlayer, "LabBukvy", warning, playertexts::kLettersOnly, warningLook);
  LabBukvy->hide();

  const QColor titleText = TitleText();
  Label6[0] =
      MakeLabel(FrPlayer, Indexed("Label6", 0), {120, 180, 4515, 375}, playertexts::kAboutName,
                Look(titleText, kTransparent).In(Arial(15.75, kBold)));
  // The version line stands on the panel's colour in the text colour that goes with it: a
  // tooltip's background, which no desktop means to be read on its selection colour, is dark
  // grey on dark blue under a dark desktop.
  Label6[1] =
      MakeLabel(FrPlayer, Indexed("Label6", 1), {120, 600, 4515, 375}, playertexts::kAboutVersion,
                Look(titleText, kTransparent).In(Arial(11.25, kItalic)));
  Label6[2] =
      MakeLabel(FrPlayer, Indexed("Label6", 2), {120, 900, 4515, 375}, playertexts::kAboutWrite,
                Look(titleText, kTransparent).In(Arial(11.25, kBoldItalic)));
  Label6[3] =
      MakeLabel(FrPlayer, Indexed("Label6", 3), {120, 1200, 4515, 2535}, playertexts::kRulesTitle,
                Look(kBlack, kWhite).Sunken().In(Arial(18, kBold)));
  Label6[3]->setTopAligned(true);
  // Laid after the white box, so the rules stand on it.
  Label6[4] = MakeLabel(FrPlayer, Indexed("Label6", 4), {180, 1800, 4455, 1995},
                        playertexts::kRules, Look(kDarkRed, kTransparent).In(Arial(9, kItalic)));
  Label6[4]->setTopAligned(true);
  Label6[4]->setWordWrapped(true);
  for (ui::Label* label : Label6) {
    label->hide();
    // The rules are read as lines of text, though a click on any of them closes the panel.
    ui::SpeakAs(label, ui::Spoken::Text);
  }
  FrPlayer->setAccessibleName(playertexts::kNamePanelName);
  FrPlayer->setAccessibleDescription(playertexts::kNamePanelQuestion);
  ui::SpeakCaptionAs(Lab8zn, playertexts::kNameTooLong, playertexts::kNameTooLongWords);
  ui::SpeakCaptionAs(LabBukvy, playertexts::kLettersOnly, playertexts::kLettersOnlyWords);
}

// The lines of the rules are stops of the keys; any of them closes the panel.
void F_Zelvo::ConnectPlayerPanel() {
  T_Igr->onChange = [this] { T_Igr_Change(); };
  T_Igr->onKeyPress = [this](int key) { T_Igr_KeyPress(key); };
  T_Igr->onRefuse = [this] { T_Igr_Refuse(); };
  ComOK->onClick = [this] { ComOK_Click(); };
  L_Rulez->onClick = [this] { L_Rulez_Click(); };
  for (int i = 0; i < int(Label6.size()); ++i) {
    Label6[i]->onClick = [this, i] { Label6_Click(i); };
    Label6[i]->setFocusPolicy(Qt::StrongFocus);
  }
}
