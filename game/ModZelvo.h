#pragma once

// The game state: every value that outlives one event of the window, one name per variable.

#include "content/FixedText.h"
#include "content/tables.h"
#include "save/SaveRec.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace ModZelvo {

// The content, filled once by UstBaza.
inline PuzzleTable Puzzles;
inline WordTable Words;
inline MeaningTable Meanings;

// -1 marks a game started from the selection panel during this run.
inline std::array<std::array<qint16, kGamesPerLevel + 1>, kLevels + 1> Chosen{};

inline qint16 CurLevel = 0;
inline qint16 CurGame = 0;
inline PuzzleText CurPuzzle;

inline int GoodMoves = 0;
inline int AllMoves = 0;
inline double Rating = 0;

inline qint16 InPlace = 0;
inline qint16 PrevInPlace = 0;
inline bool Picked = false;
inline qint16 SelCell = 0;
inline bool SameLetters = false;
inline bool Unchanged = false;

inline qint16 HintMode = 0;  // -1 while the hint mode is on
inline WordText HintWord;

inline qint16 SelLevel = 0;
inline qint16 SelGame = 0;

inline FixedText<8> PlayerName;

inline qint32 Answer = 0;
inline QString MsgText;

inline qint16 FileNo = 0;
inline qint16 RecCount = 0;
inline qint16 SameNameRec = 0;
inline std::array<SaveRec, 1000> Recs{};

// Whether the load panel holds a pick, so that "Да" knows without reading its prompt.
inline bool LoadPickHeld = false;
// Set when the last game of the series opens the save panel: the program ends once it is answered.
inline bool FinishAfterSave = false;

// Puts every variable back to its value before the window's Load event, as at program start.
void ResetToStart();

}  // namespace ModZelvo
