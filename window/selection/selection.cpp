// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The panel in which the player picks any level and game and starts it.

#include "game/ModZelvo.h"
#include "game/rating.h"
#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/selection/texts.h"
#include "window/texts.h"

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

// The games of the picked level that were started from this panel cannot be picked again.
void F_Zelvo::MarkSolvedGames() {
  for (int k = 1; k <= kGamesPerLevel; ++k) {
    LabGame[k - 1]->setEnabled(Chosen[SelLevel][k] != kChosenMark);
  }
}

// What is picked; a screen reader that reads the line hears as well when the picked game cannot
// be chosen.
void F_Zelvo::ShowPick() {
  const QString caption = texts::kPickedLevel + QString::number(SelLevel) + texts::kPickedGame +
                          QString::number(SelGame);
  if (Chosen[SelLevel][SelGame] == kChosenMark) {
    ui::SpeakCaptionAs(LabUrGam, caption, caption.trimmed() + QLatin1Char('.') + texts::kPickTaken);
  }
  LabUrGam->setCaption(caption);
}

QString F_Zelvo::PickWords() const {
  return texts::kPickedWords.arg(SelLevel).arg(SelGame) +
         (Chosen[SelLevel][SelGame] == kChosenMark ? texts::kPickTaken : QString());
}

// The number the arrows come to says after its name what they passed over to reach it, or which
// games of its level were chosen before; no other number keeps such a note.
void F_Zelvo::NoteNumber(QWidget* number, const QString& words) {
  if (NotedNumber && NotedNumber != number) {
    ui::SpeakTooltip(NotedNumber);
  }
  NotedNumber = number;
  if (number) {
    ui::SpeakDescription(number, words);
  }
}

void F_Zelvo::NoteGamesPassed(int index, const QList<int>& passed) {
  QStringList games;
  for (int game : passed) {
    games << QString::number(game);
  }
  NoteNumber(LabGame[index], games.isEmpty()     ? QString()
                             : games.size() == 1 ? texts::kGameSkipped.arg(games[0])
                                                 : texts::kGamesSkipped.arg(games.join(u", ")));
}

void F_Zelvo::NoteLevelReached(int index) {
  QStringList games;
  for (int k = 1; k <= kGamesPerLevel; ++k) {
    if (Chosen[index + 1][k] == kChosenMark) {
      games << QString::number(k);
    }
  }
  NoteNumber(LabUrov[index],
             games.isEmpty() ? QString() : texts::kLevelGamesTaken.arg(games.join(u", ")));
}

// Starts the picked game. The counters and the rating run on, but the series is broken: nothing
// can be saved until a saved game is loaded.
void F_Zelvo::ComVybYes_Click() {
  // A game started from here once is not started again; a screen reader is told why.
  const bool wasSaveable = Saveable;
  if (!ChooseGame(State)) {
    ui::Announce(this, texts::kCannotChoose.arg(SelLevel).arg(SelGame));
    return;
  }
  FrVybor->hide();
  SetupBoard();
  ShowTitle();
  LabPlayer->setCaption(PlayerName.text());
  L_Och->setCaption(QString::number(GoodMoves));
  L_NRay->setCaption(RatingText(Rating));
  L_Save->setEnabled(Saveable);
  // The bar shows the rating written over it, as it stands.
  PaintBar(Rating);
  Label_Comm();
  // A screen reader hears the new title, the new board, and that saving has gone off.
  TellNews(TitleWords() + QStringLiteral(". ") + InPlaceWords() +
           (wasSaveable ? QLatin1Char(' ') + texts::kSavingOff : QString()));
  FlushNews();
}

// Closes the panel; the game in play goes on as it was.
void F_Zelvo::ComVybNo_Click() {
  FrVybor->hide();
  Label_Comm();
}
