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

using namespace ModZelvo;

// Opens the table over the board: the current game in the first row, then the saved games with
// the most good moves first. The file is read first: a file that fails gets its message with no
// table shown.
void F_Zelvo::L_Tabl_Click() {
  FillCurrentRecord();
  if (!OpenAndReadRecords(false, savefile::kMostRecordsInTable)) {
    return;
  }
  CloseSaveFile();
  design::ShowOverBoard(Fr_Tabl);
  // A record that no game could have written has no row; the others go into the sort in file
  // order.
  RecCount = qint16(savefile::KeepLoadable(Recs, RecCount));
  savefile::SortByGoodMoves(Recs, RecCount);
  // A row past the last record gets an empty element, whose empty name hides the row,
  // whatever an earlier, longer file left in Recs.
  for (int r = 0; r < design::kRecordRows; ++r) {
    for (ui::Label* cell : {LabIma[r], LabUro[r], LabGam[r], LabHod[r], LabRay[r]}) {
      cell->setCaption(QString());
    }
  }
  for (int r = 0; r < design::kRecordRows; ++r) {
    const SaveRec rec = r <= RecCount ? Recs[r] : SaveRec{};
    LabIma[r]->setCaption(TrimBlanks(rec.Name.text()));
    LabUro[r]->setCaption(QString::number(rec.Level));
    LabGam[r]->setCaption(QString::number(rec.Game));
    LabHod[r]->setCaption(QString::number(rec.GoodMoves));
    LabRay[r]->setCaption(RatingText(rec.Rating));
  }
  for (int r = 0; r < design::kRecordRows; ++r) {
    const bool shown = !LabIma[r]->caption().isEmpty();
    for (ui::Label* cell : {LabIma[r], LabUro[r], LabGam[r], LabHod[r], LabRay[r]}) {
      cell->setVisible(shown);
    }
  }
}

// A click anywhere on the table closes it; the command labels keep their look.
void F_Zelvo::CloseRecords() {
  Fr_Tabl->hide();
}
