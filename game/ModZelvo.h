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
#include "game/play.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace ModZelvo {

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

  // What a turn on the board changes: the letters on the board, the pick, the counters and the
  // hint mode (game/play.h, played by game/turn.h). The board's cells only show it.
  Play Played{};
  double Rating = 0;

  // Whether the series in play can be saved: on at start-up, off once a game is started from the
  // selection panel, on again when a saved game is loaded. The command label L_Save shows it as
  // its enabled state; a game chosen out of order cannot end the series.
  bool Saveable = true;

  qint16 SelLevel = 0;
  qint16 SelGame = 0;

  NameText PlayerName{};

  qint32 Answer = 0;
  QString MsgText;

  // Set when the last game of the series opens the save panel: the program ends once the series
  // is saved or the panel is answered "Нет". A save that failed keeps it set, so that the player
  // can try again; a loaded game clears it.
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
inline auto& Played = State.Played;
inline auto& Board = State.Played.Board;
inline auto& GoodMoves = State.Played.GoodMoves;
inline auto& AllMoves = State.Played.AllMoves;
inline auto& Rating = State.Rating;
inline auto& InPlace = State.Played.InPlace;
inline auto& PrevInPlace = State.Played.PrevInPlace;
inline auto& Picked = State.Played.Picked;
inline auto& SelCell = State.Played.SelCell;
inline auto& SameLetters = State.Played.SameLetters;
inline auto& Unchanged = State.Played.Unchanged;
inline auto& HintMode = State.Played.HintMode;
inline auto& HintWord = State.Played.HintWord;
inline auto& CellZero = State.Played.CellZero;
inline auto& Saveable = State.Saveable;
inline auto& SelLevel = State.SelLevel;
inline auto& SelGame = State.SelGame;
inline auto& PlayerName = State.PlayerName;
inline auto& Answer = State.Answer;
inline auto& MsgText = State.MsgText;
inline auto& FinishAfterSave = State.FinishAfterSave;

// Puts every variable back to the start value it is declared with, the one it holds as the
// program begins, before the window's start-up sets level 1, game 1, and the counters and the
// rating to 1. A test does so before it opens the window anew.
void ResetBeforeStartUp();

// The games the state moves to, as the rules decide them; the window lays the new board out and
// shows it.
//   NewBoard: CurPuzzle is the current game's puzzle, laid out on the board in its start order.
//   ChooseGame: the game picked in the selection panel becomes the current one and is marked,
//     and the series can no longer be saved; false, and nothing changed, for a marked game.
//   AdvanceGame: the next game of the series becomes the current one.
// A loaded game is taken over by the save file's rules (save/rules.h).
void NewBoard(GameState& state);
bool ChooseGame(GameState& state);
void AdvanceGame(GameState& state);

}  // namespace ModZelvo
