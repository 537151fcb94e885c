// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game state: every value of the game that outlives one event of the window, one name per
// variable. The variables are declared once, with their start values, as the members of
// GameState; each name below stands for its member of the one State, so the game reads and writes
// them by name. The save file's panels keep their part of the state with them
// (window/panels/filestate.h).

#include "content/fixedtext.h"
#include "content/tables.h"
#include "game/board.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace ModZelvo {

// HintMode while the hint mode is on, and while it is off.
inline constexpr qint16 kHintOn = -1;
inline constexpr qint16 kHintOff = 0;

// Chosen's mark of a game started from the selection panel during this run; every other game
// holds 0.
inline constexpr qint16 kChosenMark = -1;

struct GameState {
  // The content, filled once by UstBaza.
  PuzzleTable Puzzles{};
  WordTable Words{};
  MeaningTable Meanings{};

  // kChosenMark for each game started from the selection panel during this run.
  std::array<std::array<qint16, kGamesPerLevel + 1>, kLevels + 1> Chosen{};

  qint16 CurLevel = 0;
  qint16 CurGame = 0;
  PuzzleText CurPuzzle{};
  // The letters on the board, as its cells show them.
  BoardLetters Board{};

  int GoodMoves = 0;
  int AllMoves = 0;
  double Rating = 0;

  qint16 InPlace = 0;
  qint16 PrevInPlace = 0;
  bool Picked = false;
  qint16 SelCell = 0;
  bool SameLetters = false;
  bool Unchanged = false;

  qint16 HintMode = kHintOff;
  WordText HintWord{};

  qint16 SelLevel = 0;
  qint16 SelGame = 0;

  NameText PlayerName{};

  qint32 Answer = 0;
  QString MsgText;

  // Set when the last game of the series opens the save panel: the program ends once it is
  // answered.
  bool FinishAfterSave = false;
};

inline GameState State;

inline auto& Puzzles = State.Puzzles;
inline auto& Words = State.Words;
inline auto& Meanings = State.Meanings;
inline auto& Chosen = State.Chosen;
inline auto& CurLevel = State.CurLevel;
inline auto& CurGame = State.CurGame;
inline auto& CurPuzzle = State.CurPuzzle;
inline auto& Board = State.Board;
inline auto& GoodMoves = State.GoodMoves;
inline auto& AllMoves = State.AllMoves;
inline auto& Rating = State.Rating;
inline auto& InPlace = State.InPlace;
inline auto& PrevInPlace = State.PrevInPlace;
inline auto& Picked = State.Picked;
inline auto& SelCell = State.SelCell;
inline auto& SameLetters = State.SameLetters;
inline auto& Unchanged = State.Unchanged;
inline auto& HintMode = State.HintMode;
inline auto& HintWord = State.HintWord;
inline auto& SelLevel = State.SelLevel;
inline auto& SelGame = State.SelGame;
inline auto& PlayerName = State.PlayerName;
inline auto& Answer = State.Answer;
inline auto& MsgText = State.MsgText;
inline auto& FinishAfterSave = State.FinishAfterSave;

// Puts every variable back to its start value, as at program start.
void ResetToStart();

}  // namespace ModZelvo
