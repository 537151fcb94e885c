// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the save, load and records panels decide about the records they read, over plain records
// and numbers: which record holds the player's name, whether "Да" may write what the panel shows,
// and the order of the records table.

#include "save/SaveRec.h"

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <span>

// The game state a loaded game is taken over into (game/ModZelvo.h), declared here so that a
// change to the state rebuilds what reads it and not every rule of the save file.
namespace ModZelvo {
struct GameState;
}

namespace savefile {

// Every panel works with the first 999 records of the file, the one set of records that the save
// panel searches, the load list offers and the records table ranks.
inline constexpr int kMostRecords = 999;

// The game's table of records: element 0 is the current game, elements 1..999 the file's records
// in file order, and the element after them the scratch room of the records table's sort, so that
// the table ranks all 999.
using RecordTable = std::array<SaveRec, kMostRecords + 2>;

// Whether a record is one that a game could have written: a name the name box could have taken,
// a level and game of the series, counters that play could have reached and the rating they give.
// Only such records are offered for loading and shown in the records table.
bool Loadable(const SaveRec& rec);

// The one rule of a name's characters, which decides both what the name box takes and which names
// a loadable record may carry: a character that the save file's code page holds and that shows as
// itself, a letter, a digit, a sign or the blank. A control character (a tab, an escape, a delete),
// an invisible one (the soft hyphen, the code page's unused byte) and any other blank (the
// non-breaking one) are refused: they would show as nothing, or as boxes, in the load list and the
// records table.
bool NameCharacter(QChar c);

// Counters that play can reach: both start at 1 and every good move is also a move, so that there
// are never more good moves than moves.
bool CountersFromPlay(int goodMoves, int allMoves);

// Whether a record's rating is the one its counters give: their whole hundredths as this game
// keeps them, or a hundredth fewer, as the quotient taken in floating point first gives it where
// it falls just short of a hundredth (29 good moves of 50 give 0.57 so).
bool RatingOfCounters(const SaveRec& rec);

// A loaded game: the record's player, game and counters become the current ones, and the series
// it continues can be saved again and is not a finished one. The board is laid out by the caller,
// as for any new game.
void TakeOver(const SaveRec& rec, ModZelvo::GameState& state);

// A name the name box could have taken: not blanks alone, no blank in front, and every character
// one that the box takes (NameCharacter); a zero is not one.
bool NameEnterable(const NameText& name);

// Moves the loadable records among 1..count to the front, keeping their order in the file, and
// returns how many there are.
int KeepLoadable(RecordTable& recs, int count);

// The counters of a game fit the 16-bit fields of its record.
inline constexpr int kMostMoves = 32767;
bool CountersFit(int goodMoves, int allMoves);

// The game counts a file's records in a 16-bit number, so a file of more whole records than that
// is one it cannot use: it is refused from its length alone, before a byte of it is read, and
// every panel's reading and searching stays within that many records.
inline constexpr qint64 kMostRecordsCounted = 32767;
bool CountableLength(qint64 length);

// The number of the last of records 1..count whose name is the given one, all eight characters
// compared exactly; 0 when none has it. The search runs on past a match, so the last one wins: a
// file written by another program may hold a name twice, and the later record is the one shown.
qint16 LastWithName(const NameText& name, std::span<const SaveRec> recs, int count);

// What the save panel showed the player: the record of the same name it offered to overwrite
// (number 0 for none) and that record as it was read.
struct ShownChoice {
  qint64 sameNameRec = 0;
  SaveRec stored;
};

enum class SaveStep {
  Overwrite,  // the record of the same name, as shown
  Append,     // a new record after the last one
  AskAgain,   // the file no longer holds what the panel showed: show it anew and ask again
  Full,       // a new name, but the file has no room for one more record
};

// What "Да" does once the file is read again under its lock: found and foundRec are the same-name
// search's answer now, count the whole records of the file now. A record of that name that has
// appeared, or the shown one gone, moved or changed, is never written over unasked.
SaveStep DecideSave(const ShownChoice& shown, qint64 found, const SaveRec& foundRec, qint64 count);

// What the game knows of a link that stands under the save file's name, for the choice whether to
// follow it.
struct LinkPlace {
  std::uint32_t linkOwner = 0;
  std::uint32_t player = 0;  // the user the game runs as
};

// A save goes only into a file that the player's own game made or that the player chose: the
// game follows a link only when the player owns it, in any folder. Another user who may write to
// the folder (in a folder shared by a group, or open to all) could otherwise lead a save into
// any file the player may write.
bool MayFollowLink(const LinkPlace& link);

// Orders records 1..count by good moves, largest first, exchanging whole records through the
// table's last element: every pair in both orders, no early exit, so that records of equal counts
// end in the order this exchange leaves them. Not a stable sort, and not to be made one: the
// records table shows ties in this order.
void SortByGoodMoves(RecordTable& recs, int count);

}  // namespace savefile
