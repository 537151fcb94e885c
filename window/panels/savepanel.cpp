// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The save panel: the current game is written under the player's name, over an earlier game of
// that name or after the last record.

#include "content/fixedtext.h"
#include "game/ModZelvo.h"
#include "game/rating.h"
#include "save/rules.h"
#include "save/savefile.h"
#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/panels/filestate.h"
#include "window/panels/texts.h"
#include "window/texts.h"

#include <algorithm>

using namespace ModZelvo;

// Opens the panel over the board, with the current game and any saved game of the same name.
void F_Zelvo::L_Save_Click() {
  // A counter beyond its field in the file cannot be saved; nothing is opened or written.
  if (!savefile::CountersFit(GoodMoves, AllMoves)) {
    design::Ask(this, texts::kTooManyMoves, ui::Buttons::Ok, ui::Icon::Exclamation,
                texts::kWarningTitle);
    Label_Comm();
    EndIfFinishing();
    return;
  }
  design::ShowOverBoard(Fr_Save);
  FillCurrentRecord();
  if (!OpenAndReadRecords(true, savefile::kMostRecords)) {
    Fr_Save->hide();
    Label_Comm();
    EndIfFinishing();
    return;
  }
  FindSameName();
  ShowSaveChoice();
  // The file stays open until the player answers.
}

// What the panel asks: to overwrite the stored game of the player's name, shown above the current
// one, or to save the current game under a new name, shown alone.
void F_Zelvo::ShowSaveChoice() {
  for (ui::Label* cell : Label3) {
    cell->show();
  }
  if (SameNameRec > 0) {
    Label5->setCaption(texts::kNameTaken);
    Label4->setCaption(texts::kOverwriteQuestion);
    ShowSaveRow(UpperSaveRow(), Recs[SameNameRec]);
    ShowSaveRow(LowerSaveRow(), Recs[0]);
  } else {
    Label5->setCaption(texts::kSavedUnder + TrimBlanks(PlayerName.text()));
    Label4->setCaption(texts::kSaveQuestion);
    ShowSaveRow(UpperSaveRow(), Recs[0]);
    for (ui::Label* cell : LowerSaveRow()) {
      cell->hide();
    }
  }
  DescribeSaveChoice();
}

// The panel's two rows, by column from the left: name, level, game, moves, rating. The lower row
// is numbered from the right.
SaveRow F_Zelvo::UpperSaveRow() const {
  return {Label3[0], Label3[1], Label3[2], Label3[3], Label3[4]};
}

SaveRow F_Zelvo::LowerSaveRow() const {
  return {Label3[9], Label3[8], Label3[7], Label3[6], Label3[5]};
}

void F_Zelvo::ShowSaveRow(const SaveRow& row, const SaveRec& rec) {
  row[0]->setCaption(rec.Name.text());
  row[1]->setCaption(QString::number(rec.Level));
  row[2]->setCaption(QString::number(rec.Game));
  row[3]->setCaption(QString::number(rec.GoodMoves));
  row[4]->setCaption(RatingText(rec.Rating));
}

// "Да": the record is written, and the game counts as saved only once it is on the disk. Another
// copy of the game may have saved since the panel opened, so the file is locked, read and
// searched for the name again before the write; when it no longer holds what the panel shows,
// the panel shows the file as it is now and the player answers again.
void F_Zelvo::C_SaveYes_Click() {
  const savefile::ShownChoice shown{SameNameRec, Recs[SameNameRec]};
  bool saved = false;
  if (!OpenFile->Lock()) {
    FileTrouble(texts::kFileBusy);
  } else if (!ReadRecords(savefile::kMostRecords)) {
    FileTrouble(texts::kFileWontReadAgain);
  } else {
    FindSameName();
    switch (savefile::DecideSave(shown, SameNameRec, Recs[SameNameRec], RecCount)) {
      case savefile::SaveStep::AskAgain:
        // The lock is not held while the player thinks it over.
        OpenFile->Unlock();
        ShowSaveChoice();
        return;
      case savefile::SaveStep::Full:
        FileTrouble(texts::kFileFull);
        break;
      case savefile::SaveStep::Overwrite:
      case savefile::SaveStep::Append: {
        const qint16 number = SameNameRec > 0 ? SameNameRec : qint16(RecCount + 1);
        saved = OpenFile->Put(number, Recs[0]);
        if (saved) {
          RecCount = std::max(RecCount, number);
        } else {
          FileTrouble(texts::kFileWontWrite);
        }
        break;
      }
    }
  }
  // Only a save that reached the disk counts.
  if (saved) {
    Unchanged = true;
  }
  CloseSaveFile();
  Fr_Save->hide();
  Label_Comm();
  EndIfFinishing();
}

// Looks for the player's name among the records read; the last record of that name wins.
void F_Zelvo::FindSameName() {
  SameNameRec = savefile::LastWithName(Recs[0].Name, Recs, RecCount);
}

// Closes the panel and the file unwritten.
void F_Zelvo::C_SaveNo_Click() {
  Fr_Save->hide();
  CloseSaveFile();
  Label_Comm();
  EndIfFinishing();
}
