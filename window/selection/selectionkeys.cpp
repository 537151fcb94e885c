// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The selection panel by keys and with a screen reader: the stops of Tab, the arrows over the
// numbers, and the notes a number says of the games the arrows passed over to reach it.

#include "game/ModZelvo.h"
#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/selection/selectiontexts.h"

using namespace ModZelvo;

// The level numbers are one stop, entered at the picked level, and the game numbers another,
// entered at the picked game, or at the first of the level that can still be picked; then the
// two buttons.
QList<QWidget*> F_Zelvo::SelectionStops() const {
  int game = SelGame;
  for (int k = 1; k <= kGamesPerLevel && Chosen[SelLevel][game] == kChosenMark; ++k) {
    game = k;
  }
  return {LabUrov[SelLevel - 1], LabGame[game - 1], ComVybYes, ComVybNo};
}

// The focus stands on the stop of the level numbers while it stands on any of them, and so for
// the game numbers.
bool F_Zelvo::OnNumberStop(const QWidget* stop, const QWidget* focused) const {
  if (design::IndexIn(LabUrov, stop) >= 0) {
    return design::IndexIn(LabUrov, focused) >= 0;
  }
  return design::IndexIn(LabGame, stop) >= 0 && design::IndexIn(LabGame, focused) >= 0;
}

// The level numbers (three by three) and the game numbers (eight by three) stand side by side
// in three rows; the arrows move over both as over one grid of eleven columns, passing over the
// games that cannot be picked and stopping at the edges. A screen reader hears the games passed
// over with the number reached, and with a level the games of it chosen before. False when the
// focus stands on no number.
bool F_Zelvo::MoveOverNumbers(const QWidget* focused, int dx, int dy) {
  using design::kGamesInARow;
  using design::kLevelsInARow;
  int row = 0;
  int column = 0;
  if (const int level = design::IndexIn(LabUrov, focused); level >= 0) {
    row = level / kLevelsInARow;
    column = level % kLevelsInARow;
  } else if (const int game = design::IndexIn(LabGame, focused); game >= 0) {
    row = game / kGamesInARow;
    column = kLevelsInARow + game % kGamesInARow;
  } else {
    return false;
  }
  QList<int> passed;
  for (;;) {
    row += dy;
    column += dx;
    if (row < 0 || row >= design::kNumberRows || column < 0 ||
        column >= kLevelsInARow + kGamesInARow) {
      return true;
    }
    if (column < kLevelsInARow) {
      const int level = row * kLevelsInARow + column;
      NoteLevelReached(level);
      LabUrov[level]->setFocus(Qt::TabFocusReason);
      return true;
    }
    // A game started from the panel before cannot be picked, and the arrows pass over it.
    const int game = row * kGamesInARow + column - kLevelsInARow;
    if (Chosen[SelLevel][game + 1] != kChosenMark) {
      NoteGamesPassed(game, passed);
      LabGame[game]->setFocus(Qt::TabFocusReason);
      return true;
    }
    passed << game + 1;
  }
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
  NoteNumber(LabGame[index], games.isEmpty() ? QString()
                             : games.size() == 1
                                 ? selectiontexts::kGameSkipped.arg(games[0])
                                 : selectiontexts::kGamesSkipped.arg(games.join(u", ")));
}

void F_Zelvo::NoteLevelReached(int index) {
  QStringList games;
  for (int k = 1; k <= kGamesPerLevel; ++k) {
    if (Chosen[index + 1][k] == kChosenMark) {
      games << QString::number(k);
    }
  }
  NoteNumber(LabUrov[index],
             games.isEmpty() ? QString() : selectiontexts::kLevelGamesTaken.arg(games.join(u", ")));
}

// A number keeps the note of the games passed over only while the arrows stand on it.
void F_Zelvo::NoteFocusMoved(const QWidget* to) {
  if (NotedNumber && NotedNumber != to) {
    NoteNumber(nullptr, {});
  }
}
