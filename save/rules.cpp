// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/rules.h"

#include "content/tables.h"
#include "game/ModZelvo.h"
#include "game/rating.h"

#include <cmath>

namespace savefile {

// TakeOver copies a record's fields without checking them, so a record has to pass here before it
// becomes the current game.
bool Loadable(const SaveRec& rec) {
  return NameEnterable(rec.Name) && rec.Level >= 1 && rec.Level <= kLevels && rec.Game >= 1 &&
         rec.Game <= kGamesPerLevel && CountersFromPlay(rec.GoodMoves, rec.AllMoves) &&
         RatingOfCounters(rec);
}

bool NameCharacter(QChar c) {
  return CodePageHolds(c) && (c == u' ' || (c.isPrint() && !c.isSpace()));
}

// A blank in front also stands for a name of blanks alone, which is one once trimmed.
bool NameEnterable(const NameText& name) {
  if (name.at(0) == u' ') {
    return false;
  }
  // The padding is checked too: a short name passes when blanks fill the rest of the field, and
  // fails when zeros do.
  for (const char16_t c : name.ch) {
    if (!NameCharacter(QChar(c))) {
      return false;
    }
  }
  return true;
}

bool CountersFromPlay(int goodMoves, int allMoves) {
  return goodMoves >= 1 && goodMoves <= allMoves;
}

bool RatingOfCounters(const SaveRec& rec) {
  // Also keeps the division below from meeting a zero AllMoves when this is called on its own.
  if (!CountersFromPlay(rec.GoodMoves, rec.AllMoves)) {
    return false;
  }
  const double exact = RatingOf(rec.GoodMoves, rec.AllMoves);
  const double shortBy = std::floor(double(rec.GoodMoves) / rec.AllMoves * 100) / 100;
  // Compared exactly, so a rating that is not a number matches neither value and is refused.
  return rec.Rating == exact || rec.Rating == shortBy;
}

int KeepLoadable(RecordTable& recs, int count) {
  int kept = 0;
  for (int n = 1; n <= count; ++n) {
    if (Loadable(recs[n])) {
      // kept never passes n, so no unread record is overwritten. If 1 and 3 of three pass, 3 moves
      // to 2 and element 3 keeps its old copy; callers must stop at the returned count.
      recs[++kept] = recs[n];
    }
  }
  return kept;
}

void TakeOver(const SaveRec& rec, ModZelvo::GameState& state) {
  state.PlayerName = rec.Name.all();
  state.CurGame = rec.Game;
  state.CurLevel = rec.Level;
  state.Played.GoodMoves = rec.GoodMoves;
  state.Played.AllMoves = rec.AllMoves;
  state.Rating = rec.Rating;
  state.Saveable = true;
  // Another game is in play: a finished series whose save failed is left behind.
  state.FinishAfterSave = false;
}

bool CountersFit(int goodMoves, int allMoves) {
  return goodMoves <= kMostMoves && allMoves <= kMostMoves;
}

bool CountableLength(qint64 length) {
  // Whole records only: with 24-byte records, 786431 bytes still pass and 786432 do not.
  return length / kRecordLength <= kMostRecordsCounted;
}

qint16 LastWithName(const NameText& name, std::span<const SaveRec> recs, int count) {
  qint16 found = 0;
  for (int n = 1; n <= count && n < int(recs.size()); ++n) {
    if (recs[n].Name == name) {
      found = qint16(n);
    }
  }
  return found;
}

SaveStep DecideSave(const ShownChoice& shown, qint64 found, const SaveRec& foundRec, qint64 count) {
  // Compared as the bytes on disk, so that a stored rating that is not a number still equals
  // itself.
  if (found != shown.sameNameRec || (found > 0 && ToBytes(foundRec) != ToBytes(shown.stored))) {
    return SaveStep::AskAgain;
  }
  if (found > 0) {
    return SaveStep::Overwrite;
  }
  // Checked after the overwrite, so a full file still takes a save over an existing name. A count
  // of 998 appends record 999.
  return count >= kMostRecords ? SaveStep::Full : SaveStep::Append;
}

bool MayFollowLink(const LinkPlace& link) {
  return link.linkOwner == link.player;
}

void SortByGoodMoves(RecordTable& recs, int count) {
  SaveRec& scratch = recs.back();
  for (int i = 1; i <= count; ++i) {
    for (int j = 1; j <= count; ++j) {
      // Pass i leaves the first i records in descending order: 1, 3, 2 becomes 3, 1, 2 in the
      // second pass and 3, 2, 1 in the third.
      if (recs[i].GoodMoves > recs[j].GoodMoves) {
        scratch = recs[i];
        recs[i] = recs[j];
        recs[j] = scratch;
      }
    }
  }
}

}  // namespace savefile
