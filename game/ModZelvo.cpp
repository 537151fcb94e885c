// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ModZelvo.h"

#include "game/series.h"
#include "game/turn.h"

namespace ModZelvo {

void ResetBeforeStartUp() {
  // The names in the header are references to the members of State, so assigning over the object
  // in place keeps them all valid.
  State = GameState{};
}

void NewBoard(GameState& state) {
  // Set before the layout, which reads CurPuzzle.
  state.CurPuzzle = state.Puzzles[state.CurLevel][state.CurGame];
  state.Played = LayOut(state.Played, state.CurPuzzle);
}

bool ChooseGame(GameState& state) {
  // Tested before anything is written, so a refused game leaves the state untouched.
  if (state.Chosen[state.SelLevel][state.SelGame] == kChosenMark) {
    return false;
  }
  state.CurLevel = state.SelLevel;
  state.CurGame = state.SelGame;
  state.Chosen[state.CurLevel][state.CurGame] = kChosenMark;
  state.Saveable = false;
  return true;
}

void AdvanceGame(GameState& state) {
  const GameNumber next = NextGameOf({state.CurLevel, state.CurGame});
  state.CurLevel = next.level;
  state.CurGame = next.game;
}

}  // namespace ModZelvo
