// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The records table: the current game, and up to eight saved games ordered by good moves, of those
// that a game could have written. It only reads the file.

#include "content/fixedtext.h"
#include "game/ModZelvo.h"
#include "game/rating.h"
#include "save/rules.h"
#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/panels/filestate.h"
#include "window/panels/paneltexts.h"
#include "window/windowtexts.h"

#include <algorithm>
#include <cstdlib>

using namespace ModZelvo;

namespace {

// The columns' names as a screen reader hears them, from the left.
const QString kColumnNames[design::kColumns] = {paneltexts::kNameHeader, paneltexts::kLevelHeader,
                                                paneltexts::kGameHeader, paneltexts::kMovesHeader,
                                                paneltexts::kRatingHeader};

}  // namespace

// Opens the table over the board: the current game in the first row, then the saved games with
// the most good moves first. The file is read first: a file that fails gets its message with no
// table shown.
void F_Zelvo::L_Tabl_Click() {
  FillCurrentRecord();
  if (!OpenAndReadRecords(false, savefile::kMostRecords)) {
    return;
  }
  CloseSaveFile();
  design::ShowOverBoard(Fr_Tabl);
  // A record that no game could have written has no row; the others go into the sort in file
  // order.
  RecCount = qint16(savefile::KeepLoadable(Recs, RecCount));
  savefile::SortByGoodMoves(Recs, RecCount);
  // Every cell is emptied first, as the table always is before its rows are filled, though the
  // rows then write every cell again: the design's step, harmless and kept.
  for (int r = 0; r < design::kRecordRows; ++r) {
    for (ui::Label* cell : RecordRowAt(r)) {
      cell->setCaption(QString());
    }
  }
  // A row past the last record gets an empty element, whose empty name hides the row, whatever
  // an earlier, longer file left in Recs.
  for (int r = 0; r < design::kRecordRows; ++r) {
    const SaveRec rec = r <= RecCount ? Recs[r] : SaveRec{};
    ShowRecord(RecordRowAt(r), rec, TrimBlanks(rec.Name.text()));
  }
  for (int r = 0; r < design::kRecordRows; ++r) {
    const bool shown = !LabIma[r]->caption().isEmpty();
    for (ui::Label* cell : RecordRowAt(r)) {
      cell->setVisible(shown);
    }
  }
  // A row read whole says each cell under its column's name, and which game the row holds: the
  // current one, or the best saved one, as the sighted see by the gap and the colours.
  for (int r = 0; r < design::kRecordRows; ++r) {
    const RecordRow row = RecordRowAt(r);
    for (int c = 0; c < design::kColumns; ++c) {
      const QString which = c > 0    ? QString()
                            : r == 0 ? paneltexts::kCurrentGameRow
                            : r == 1 ? paneltexts::kBestGameRow
                                     : QString();
      ui::SpeakInRowAs(row[c],
                       which + paneltexts::kUnderHeader.arg(kColumnNames[c], row[c]->caption()));
    }
  }
}

// A click anywhere on the table closes it; the command labels keep their look.
void F_Zelvo::CloseRecords() {
  Fr_Tabl->hide();
}

// A row of the table, by column from the left: name, level, game, moves, rating.
RecordRow F_Zelvo::RecordRowAt(int row) const {
  return {LabIma[row], LabUro[row], LabGam[row], LabHod[row], LabRay[row]};
}

// The keys stop at the title, then at every cell row by row; the rows not shown are passed over.
QList<QWidget*> F_Zelvo::RecordsStops() const {
  QList<QWidget*> stops = {Label10};
  for (int r = 0; r < design::kRecordRows; ++r) {
    for (ui::Label* cell : RecordRowAt(r)) {
      stops << cell;
    }
  }
  return stops;
}

// After a row read whole, the cell the focus stands on says its column; a cell read alone says
// nothing more, as a screen reader names its column itself.
void F_Zelvo::DescribeFocusedRecord(QWidget* cell) {
  if (!Fr_Tabl->built() || cell->parentWidget() != Fr_Tabl) {
    return;
  }
  for (int r = 0; r < design::kRecordRows; ++r) {
    const RecordRow row = RecordRowAt(r);
    const int c = design::IndexIn(row, cell);
    if (c >= 0) {
      ui::SpeakDescription(cell, ui::ReadWithItsRow(cell) ? windowtexts::kFocusInColumn.arg(
                                                                kColumnNames[c], row[c]->caption())
                                                          : QString());
    }
  }
}

// The arrows move over the rows shown, cell by cell, and Home, End, PageUp and PageDown to the
// ends of a row or a column, stopping at the edges: a key that cannot move the focus at all tells
// a screen reader the edge. False when the focus stands on no cell of the table.
bool F_Zelvo::MoveOverRecords(const QWidget* focused, int dx, int dy) {
  for (int r = 0; r < design::kRecordRows; ++r) {
    const int c = design::IndexIn(RecordRowAt(r), focused);
    if (c < 0) {
      continue;
    }
    const int column = std::clamp(c + dx, 0, design::kColumns - 1);
    // Up to dy rows shown over, passing over the rows not shown.
    const int way = dy > 0 ? 1 : -1;
    int row = r;
    for (int next = r + way, steps = std::abs(dy);
         steps > 0 && next >= 0 && next < design::kRecordRows; next += way) {
      if (!LabIma[next]->isHidden()) {
        row = next;
        --steps;
      }
    }
    if (row == r && column == c) {
      ui::Announce(this, paneltexts::kTableEdge);
    } else {
      RecordRowAt(row)[column]->setFocus(Qt::TabFocusReason);
    }
    return true;
  }
  return false;
}
