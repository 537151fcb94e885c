// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The panel in which the player picks any level and game and starts it.

#include "game/ModZelvo.h"
#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/selection/selectiontexts.h"
#include "window/windowtexts.h"

using namespace ModZelvo;

namespace {

// A number shows white on its colour, dark red for a level and dark blue for a game; picked, it
// shows its colour on white, and a screen reader hears it checked.
void NumberLook(ui::Label* label, bool picked, const QColor& color) {
  label->setBackColor(picked ? design::kWhite : color);
  label->setForeColor(picked ? color : design::kWhite);
  ui::SetPicked(label, picked);
}

void LevelLook(ui::Label* label, bool picked) {
  NumberLook(label, picked, design::kDarkRed);
}

void GameLook(ui::Label* label, bool picked) {
  NumberLook(label, picked, design::kDarkBlue);
}

}  // namespace

// Opens the panel over the board with the game in play picked.
void F_Zelvo::L_Bybor_Click() {
  design::ShowOverBoard(FrVybor);
  SelLevel = CurLevel;
  SelGame = CurGame;
  MarkSolvedGames();
  for (ui::Label* level : LabUrov) {
    LevelLook(level, false);
  }
  for (ui::Label* game : LabGame) {
    GameLook(game, false);
  }
  GameLook(LabGame[SelGame - 1], true);
  LevelLook(LabUrov[SelLevel - 1], true);
  ShowPick();
}

// A level is picked; the picked game stays, even where its label now turns disabled.
void F_Zelvo::LabUrov_Click(int index) {
  for (ui::Label* level : LabUrov) {
    LevelLook(level, false);
  }
  SelLevel = qint16(index + 1);
  LevelLook(LabUrov[index], true);
  MarkSolvedGames();
  ShowPick();
  ui::Announce(this, PickWords());
}

// A game of the picked level is picked.
void F_Zelvo::LabGame_Click(int index) {
  MarkSolvedGames();
  for (ui::Label* game : LabGame) {
    GameLook(game, false);
  }
  SelGame = qint16(index + 1);
  GameLook(LabGame[index], true);
  ShowPick();
  ui::Announce(this, PickWords());
}

// Marks the games of the picked level that were chosen from this panel before, the design's
// "solved" games: their numbers turn disabled, since a game once chosen here cannot be chosen
// again; the others are enabled.
void F_Zelvo::MarkSolvedGames() {
  for (int k = 1; k <= kGamesPerLevel; ++k) {
    LabGame[k - 1]->setEnabled(Chosen[SelLevel][k] != kChosenMark);
  }
}

// What is picked; a screen reader that reads the line hears as well when the picked game cannot
// be chosen.
void F_Zelvo::ShowPick() {
  const QString caption = selectiontexts::kPickedLevel + QString::number(SelLevel) +
                          selectiontexts::kPickedGame + QString::number(SelGame);
  if (Chosen[SelLevel][SelGame] == kChosenMark) {
    ui::SpeakCaptionAs(LabUrGam, caption,
                       caption.trimmed() + QLatin1Char('.') + selectiontexts::kPickTaken);
  }
  LabUrGam->setCaption(caption);
}

QString F_Zelvo::PickWords() const {
  return selectiontexts::kPickedWords.arg(SelLevel).arg(SelGame) +
         (Chosen[SelLevel][SelGame] == kChosenMark ? selectiontexts::kPickTaken : QString());
}

// Starts the picked game. The counters and the rating run on, but the series is broken: nothing
// can be saved until a saved game is loaded.
void F_Zelvo::ComVybYes_Click() {
  // A game started from here once is not started again; a screen reader is told why.
  const bool wasSaveable = Saveable;
  if (!ChooseGame(State)) {
    ui::Announce(this, selectiontexts::kCannotChoose.arg(SelLevel).arg(SelGame));
    return;
  }
  FrVybor->hide();
  SetupBoard();
  ShowTitle();
  ShowPlayerAndScore();
  L_Save->setEnabled(Saveable);
  // The bar shows the rating written over it, as it stands.
  PaintBar(Rating);
  Label_Comm();
  // A screen reader hears the new title, the new board, and that saving has gone off.
  TellNews(TitleWords() + QStringLiteral(". ") + InPlaceWords() +
           (wasSaveable ? QLatin1Char(' ') + windowtexts::kSavingOff : QString()));
  FlushNews();
}

// Closes the panel; the game in play goes on as it was.
void F_Zelvo::ComVybNo_Click() {
  FrVybor->hide();
  Label_Comm();
}
