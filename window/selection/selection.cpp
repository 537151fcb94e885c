// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The panel in which the player picks any level and game and starts it.

#include "game/ModZelvo.h"
#include "game/rating.h"
#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/selection/texts.h"

using namespace ModZelvo;

namespace {

// A picked number shows white, and a screen reader hears it checked.
void LevelLook(ui::Label* label, bool picked) {
  label->setBackColor(picked ? design::kWhite : design::kDarkRed);
  label->setForeColor(picked ? design::kDarkRed : design::kWhite);
  ui::SetPicked(label, picked);
}

void GameLook(ui::Label* label, bool picked) {
  label->setBackColor(picked ? design::kWhite : design::kDarkBlue);
  label->setForeColor(picked ? design::kDarkBlue : design::kWhite);
  ui::SetPicked(label, picked);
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
}

// The games of the picked level that were started from this panel cannot be picked again.
void F_Zelvo::MarkSolvedGames() {
  for (int k = 1; k <= kGamesPerLevel; ++k) {
    LabGame[k - 1]->setEnabled(Chosen[SelLevel][k] != kChosenMark);
  }
}

void F_Zelvo::ShowPick() {
  LabUrGam->setCaption(texts::kPickedLevel + QString::number(SelLevel) + texts::kPickedGame +
                       QString::number(SelGame));
}

// Starts the picked game. The counters and the rating run on, but the series is broken: nothing
// can be saved until a saved game is loaded.
void F_Zelvo::ComVybYes_Click() {
  // A game started from here once is not started again.
  if (!ChooseGame(State)) {
    return;
  }
  FrVybor->hide();
  SetupBoard();
  ShowTitle();
  TellTitle();
  LabPlayer->setCaption(PlayerName.text());
  L_Och->setCaption(QString::number(GoodMoves));
  L_NRay->setCaption(RatingText(Rating));
  L_Save->setEnabled(Saveable);
  // The bar shows the rating written over it, as it stands.
  PaintBar(Rating);
  Label_Comm();
}

// Closes the panel; the game in play goes on as it was.
void F_Zelvo::ComVybNo_Click() {
  FrVybor->hide();
  Label_Comm();
}
