// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The selection panel by keys and with a screen reader: the stops of Tab, the arrows over the
// numbers, and the notes a number says of the games the arrows passed over to reach it.

#include "game/ModZelvo.h"
#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/selection/selectiontexts.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace ModZelvo;

namespace {

// Game numbers as a screen reader hears them listed: "2, 9".
QString Listed(const QList<int>& games) {
  QStringList numbers;
  for (int game : games) {
    numbers << QString::number(game);
  }
  return numbers.join(u", ");
}

}  // namespace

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
// in three rows; the arrows move over both as over one grid of eleven columns, a number at a time,
// and Home, End, PageUp and PageDown as far as the grid goes, passing over the games that cannot
// be picked and stopping at the edges. A screen reader hears the games passed over with the
// number reached, and with a level the games of it chosen before; a key that reaches no number
// tells the edge, and the games beyond which it found none to reach. False when the focus stands
// on no number.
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
  const int sx = (dx > 0) - (dx < 0);
  const int sy = (dy > 0) - (dy < 0);
  // Home and End stay in the group of numbers they start in; an arrow goes on into the other.
  const bool inLevels = column < kLevelsInARow;
  const bool far = std::abs(dx) > 1;
  // The number reached last, a level or a game, with the games passed over just before it, and
  // the games passed over since.
  int level = -1;
  int game = -1;
  QList<int> passedBefore;
  QList<int> passed;
  for (int steps = std::max(std::abs(dx), std::abs(dy)); steps > 0;) {
    row += sy;
    column += sx;
    if (row < 0 || row >= design::kNumberRows || column < 0 ||
        column >= kLevelsInARow + kGamesInARow || (far && (column < kLevelsInARow) != inLevels)) {
      break;
    }
    if (column < kLevelsInARow) {
      level = row * kLevelsInARow + column;
      game = -1;
      --steps;
      continue;
    }
    // A game started from the panel before cannot be picked, and the arrows pass over it.
    const int at = row * kGamesInARow + column - kLevelsInARow;
    if (Chosen[SelLevel][at + 1] == kChosenMark) {
      passed << at + 1;
      continue;
    }
    level = -1;
    game = at;
    passedBefore = std::exchange(passed, {});
    --steps;
  }
  if (level >= 0) {
    NoteLevelReached(level);
    LabUrov[level]->setFocus(Qt::TabFocusReason);
  } else if (game >= 0) {
    NoteGamesPassed(game, passedBefore);
    LabGame[game]->setFocus(Qt::TabFocusReason);
  } else {
    NoteNumbersEdge(passed);
  }
  return true;
}

// A key that reaches no number: a screen reader hears the edge, and the games beyond the last
// number that cannot be picked. The note of how the focus came to its number is no answer to this
// key, and goes.
void F_Zelvo::NoteNumbersEdge(const QList<int>& beyond) {
  NoteNumber(nullptr, {});
  ui::Announce(this, beyond.isEmpty() ? selectiontexts::kNumbersEdge
                     : beyond.size() == 1
                         ? selectiontexts::kEdgeBeyondChosenGame.arg(beyond[0])
                         : selectiontexts::kEdgeBeyondChosenGames.arg(Listed(beyond)));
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
  NoteNumber(LabGame[index], passed.isEmpty() ? QString()
                             : passed.size() == 1
                                 ? selectiontexts::kGameSkipped.arg(passed[0])
                                 : selectiontexts::kGamesSkipped.arg(Listed(passed)));
}

void F_Zelvo::NoteLevelReached(int index) {
  QList<int> games;
  for (int k = 1; k <= kGamesPerLevel; ++k) {
    if (Chosen[index + 1][k] == kChosenMark) {
      games << k;
    }
  }
  NoteNumber(LabUrov[index],
             games.isEmpty() ? QString() : selectiontexts::kLevelGamesTaken.arg(Listed(games)));
}

// A number keeps the note of the games passed over only while the arrows stand on it.
void F_Zelvo::NoteFocusMoved(const QWidget* to) {
  if (NotedNumber && NotedNumber != to) {
    NoteNumber(nullptr, {});
  }
}
