// The records table: the current game, and up to eight saved games ordered by good moves. It only
// reads the file.

#include "game/ModZelvo.h"
#include "game/rating.h"
#include "save/savefile.h"
#include "ui/text.h"
#include "window/F_Zelvo.h"

using namespace ModZelvo;

void F_Zelvo::L_Tabl_Click() {
  // 1.
  Fr_Tabl->moveTo(60, 0);
  Fr_Tabl->show();
  // 2.
  FillCurrentRecord();
  // 3 to 5.
  if (!OpenAndReadRecords(false, savefile::kMostRecordsInTable)) {
    Fr_Tabl->hide();
    return;
  }
  CloseSaveFile();
  // 6. Every pair in both orders, no early exit: largest good-move count first.
  for (int i = 1; i <= RecCount; ++i) {
    for (int j = 1; j <= RecCount; ++j) {
      if (Recs[i].GoodMoves > Recs[j].GoodMoves) {
        Recs[999] = Recs[i];
        Recs[i] = Recs[j];
        Recs[j] = Recs[999];
      }
    }
  }
  // 7 to 9. A row past the last record gets an empty element, whose empty name hides the row,
  // whatever an earlier, longer file left in Recs.
  for (int r = 0; r <= 8; ++r) {
    for (ui::Label* cell : {LabIma[r], LabUro[r], LabGam[r], LabHod[r], LabRay[r]}) {
      cell->setCaption(QString());
    }
  }
  for (int r = 0; r <= 8; ++r) {
    const SaveRec rec = r <= RecCount ? Recs[r] : SaveRec{};
    LabIma[r]->setCaption(TrimBlanks(rec.Name.text()));
    LabUro[r]->setCaption(QString::number(rec.Level));
    LabGam[r]->setCaption(QString::number(rec.Game));
    LabHod[r]->setCaption(QString::number(rec.GoodMoves));
    LabRay[r]->setCaption(RatingText(rec.Rating));
  }
  for (int r = 0; r <= 8; ++r) {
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
