// The panel in which the player picks any level and game and starts it.

#include "game/ModZelvo.h"
#include "game/rating.h"
#include "window/F_Zelvo.h"
#include "window/design.h"

using namespace ModZelvo;

namespace {

void LevelLook(ui::Label* label, bool picked) {
  label->setBackColor(picked ? design::kWhite : design::kDarkRed);
  label->setForeColor(picked ? design::kDarkRed : design::kWhite);
}

void GameLook(ui::Label* label, bool picked) {
  label->setBackColor(picked ? design::kWhite : design::kDarkBlue);
  label->setForeColor(picked ? design::kDarkBlue : design::kWhite);
}

}  // namespace

void F_Zelvo::L_Bybor_Click() {
  // 1.
  FrVybor->moveTo(60, 0);
  FrVybor->show();
  // 2, 3.
  SelLevel = CurLevel;
  SelGame = CurGame;
  MarkSolvedGames();
  // 4, 5.
  for (ui::Label* level : LabUrov) {
    LevelLook(level, false);
  }
  for (ui::Label* game : LabGame) {
    GameLook(game, false);
  }
  GameLook(LabGame[SelGame - 1], true);
  LevelLook(LabUrov[SelLevel - 1], true);
  // 6.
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
  for (int k = 1; k <= 24; ++k) {
    LabGame[k - 1]->setEnabled(Chosen[SelLevel][k] != -1);
  }
}

void F_Zelvo::ShowPick() {
  LabUrGam->setCaption(QStringLiteral("Выбрано :  Уровень - ") + QString::number(SelLevel) +
                       QStringLiteral(",  Игра - ") + QString::number(SelGame));
}

// Starts the picked game. The counters and the rating run on, but the series is broken: nothing
// can be saved until a saved game is loaded.
void F_Zelvo::ComVybYes_Click() {
  // 1. A game started from here once is not started again.
  if (Chosen[SelLevel][SelGame] == -1) {
    return;
  }
  // 2, 3.
  CurLevel = SelLevel;
  CurGame = SelGame;
  Chosen[CurLevel][CurGame] = -1;
  // 4 to 6.
  FrVybor->hide();
  SetupBoard();
  ShowTitle();
  // 7.
  LabPlayer->setCaption(PlayerName.text());
  L_Och->setCaption(QString::number(GoodMoves));
  L_NRay->setCaption(RatingText(Rating));
  // 8.
  L_Save->setEnabled(false);
  // 9. The bar shows the rating written over it, as it stands.
  PaintBar(Rating);
  // 10.
  Label_Comm();
}

void F_Zelvo::ComVybNo_Click() {
  FrVybor->hide();
  Label_Comm();
}
