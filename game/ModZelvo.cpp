#include "game/ModZelvo.h"

namespace ModZelvo {

void ResetToStart() {
  Puzzles = {};
  Words = {};
  Meanings = {};
  Chosen = {};
  CurLevel = 0;
  CurGame = 0;
  CurPuzzle = PuzzleText{};
  GoodMoves = 0;
  AllMoves = 0;
  Rating = 0;
  InPlace = 0;
  PrevInPlace = 0;
  Picked = false;
  SelCell = 0;
  SameLetters = false;
  Unchanged = false;
  HintMode = 0;
  HintWord = WordText{};
  SelLevel = 0;
  SelGame = 0;
  PlayerName = FixedText<8>{};
  Answer = 0;
  MsgText.clear();
  FileNo = 0;
  RecCount = 0;
  SameNameRec = 0;
  Recs = {};
  LoadPickHeld = false;
  FinishAfterSave = false;
}

}  // namespace ModZelvo
