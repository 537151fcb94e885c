// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The selection panel as a room of the window: its panel and its record, and its controls as the
// design places them in twips, built when it is first shown: the nine level numbers in rows of
// three, the twenty-four game numbers in rows of eight, what is picked, and the two buttons.

#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/selection/selectiontexts.h"

#include <functional>

using namespace design;

namespace {

// The numbers 1.. of a grid, 360 twips apart with the first at 120, 240 in their frame, each
// named for a screen reader by its spoken form.
template <std::size_t N>
void BuildNumbers(std::array<ui::Label*, N>& numbers, ui::Frame* frame, const char* name,
                  int inARow, const QColor& back, const QString& spoken) {
  for (int i = 0; i < int(N); ++i) {
    numbers[i] = MakeLabel(
        frame, Indexed(name, i), {120 + 360 * (i % inARow), 240 + 360 * (i / inARow), 315, 315},
        QString::number(i + 1), Look(kWhite, back).Sunken().In(Arial(12, kBold)));
    numbers[i]->setAccessibleName(spoken.arg(i + 1));
    ui::SpeakAs(numbers[i], ui::Spoken::Choice);
  }
  // The numbers of a grid look alike: the one- and two-figure ones in the same font.
  ui::Label::DrawAlike(QList<ui::Label*>(numbers.begin(), numbers.end()));
}

}  // namespace

// The command "Выбрать" opens the panel. The keys go round the level numbers, the game numbers
// and the two buttons, the arrows over the numbers; Escape cancels as "Отменить " does.
void F_Zelvo::AddSelectionRoom() {
  FrVybor = MakeRoomPanel(this, "FrVybor", {60, 6540, 4755, 3855}, [this] {
    BuildSelectionPanel();
    ConnectSelectionPanel();
  });
  L_Bybor->onClick = [this] { L_Bybor_Click(); };
  AddRoom({
      .frame = FrVybor,
      .stops = std::bind_front(&F_Zelvo::SelectionStops, this),
      .onStop = std::bind_front(&F_Zelvo::OnNumberStop, this),
      .cancel = std::bind_front(&F_Zelvo::ComVybNo_Click, this),
      .arrows = std::bind_front(&F_Zelvo::MoveOverNumbers, this),
      .focusIn = std::bind_front(&F_Zelvo::NoteFocusMoved, this),
      .command = L_Bybor,
  });
}

void F_Zelvo::BuildSelectionPanel() {
  const QColor titleText = TitleText();
  Label7 = MakeLabel(FrVybor, "Label7", {180, 240, 1815, 375}, selectiontexts::kSelectionTitle,
                     Look(titleText, kTransparent).In(Arial(12, kBold)).Left());
  Frame2 = MakePanel(FrVybor, "Frame2", {120, 600, 1275, 1395}, selectiontexts::kLevelsFrame,
                     Arial(12, kBold));
  BuildNumbers(LabUrov, Frame2, "LabUrov", kLevelsInARow, kDarkRed, selectiontexts::kLevelName);
  Frame3 = MakePanel(FrVybor, "Frame3", {1500, 600, 3075, 1395}, selectiontexts::kGamesFrame,
                     Arial(12, kBold));
  BuildNumbers(LabGame, Frame3, "LabGame", kGamesInARow, kDarkBlue, selectiontexts::kGameName);
  // The design fixes the line's white and leaves its text to the toolkit: black, the toolkit's
  // text on white, and not the desktop's, which is white itself under a dark desktop.
  LabUrGam = MakeLabel(FrVybor, "LabUrGam", {120, 2280, 4455, 375}, selectiontexts::kNothingPicked,
                       Look(kBlack, kWhite).Sunken().In(Arial(12, kBoldItalic)));
  ComVybYes =
      MakeButton(FrVybor, "ComVybYes", {1080, 3000, 1095, 375}, selectiontexts::kChooseButton);
  ComVybNo =
      MakeButton(FrVybor, "ComVybNo", {2340, 3000, 1095, 375}, selectiontexts::kCancelButton);
  // The panel is named by its title; a screen reader reads what is picked as it opens.
  FrVybor->setAccessibleName(selectiontexts::kSelectionPanelName);
}

// The numbers are stops of the keys, as the buttons are.
void F_Zelvo::ConnectSelectionPanel() {
  for (int i = 0; i < kLevels; ++i) {
    LabUrov[i]->onClick = [this, i] { LabUrov_Click(i); };
    LabUrov[i]->setFocusPolicy(Qt::StrongFocus);
  }
  for (int i = 0; i < kGamesPerLevel; ++i) {
    LabGame[i]->onClick = [this, i] { LabGame_Click(i); };
    LabGame[i]->setFocusPolicy(Qt::StrongFocus);
  }
  ComVybYes->onClick = [this] { ComVybYes_Click(); };
  ComVybNo->onClick = [this] { ComVybNo_Click(); };
}
