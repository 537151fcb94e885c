// The save panel: the current game is written under the player's name, over an earlier game of
// that name or after the last record.

#include "game/ModZelvo.h"
#include "game/rating.h"
#include "save/savefile.h"
#include "ui/text.h"
#include "window/F_Zelvo.h"

using namespace ModZelvo;

namespace {

constexpr int kMostMoves = 32767;

}  // namespace

void F_Zelvo::L_Save_Click() {
  // A counter beyond its field in the file cannot be saved; nothing is opened or written.
  if (GoodMoves > kMostMoves || AllMoves > kMostMoves) {
    ui::MsgBox(this, QStringLiteral("Ходов больше 32767: такую игру записать нельзя."),
               ui::Buttons::Ok, ui::Icon::Exclamation, QStringLiteral(" ВНИМАНИЕ !"));
    Label_Comm();
    EndIfFinishing();
    return;
  }
  // 1.
  Fr_Save->moveTo(60, 0);
  Fr_Save->show();
  // 2.
  FillCurrentRecord();
  // 3, 4.
  if (!OpenAndReadRecords(true, savefile::kMostRecords)) {
    Fr_Save->hide();
    Label_Comm();
    EndIfFinishing();
    return;
  }
  FindSameName();
  // 5.
  for (ui::Label* cell : Label3) {
    cell->show();
  }
  // 6, 7.
  if (SameNameRec > 0) {
    Label5->setCaption(QStringLiteral("Запись с таким именем уже есть !"));
    Label4->setCaption(QStringLiteral("П е р е п и с а т ь ?"));
    ShowSaveRow({Label3[0], Label3[1], Label3[2], Label3[3], Label3[4]}, Recs[SameNameRec]);
    ShowSaveRow({Label3[9], Label3[8], Label3[7], Label3[6], Label3[5]}, Recs[0]);
  } else {
    Label5->setCaption(QStringLiteral("Запись под именем - ") + TrimBlanks(PlayerName.text()));
    Label4->setCaption(QStringLiteral("С о х р а н и т ь ?"));
    ShowSaveRow({Label3[0], Label3[1], Label3[2], Label3[3], Label3[4]}, Recs[0]);
    for (int n = 5; n <= 9; ++n) {
      Label3[n]->hide();
    }
  }
  // 8. The file stays open until the player answers.
}

// A row of the panel: name, level, game, moves, rating.
void F_Zelvo::ShowSaveRow(const std::array<ui::Label*, 5>& row, const SaveRec& rec) {
  row[0]->setCaption(rec.Name.text());
  row[1]->setCaption(QString::number(rec.Level));
  row[2]->setCaption(QString::number(rec.Game));
  row[3]->setCaption(QString::number(rec.GoodMoves));
  row[4]->setCaption(RatingText(rec.Rating));
}

// "Да": the record is written, and the game counts as saved only once it is on the disk. Another
// copy of the game may have saved since the panel opened, so the file is locked, counted and
// searched for the name again before the write.
void F_Zelvo::C_SaveYes_Click() {
  bool saved = false;
  if (!savefile::Lock(FileNo)) {
    FileTrouble(QStringLiteral("Файл записей dorvik.sav занят: игра не сохранена."));
  } else if (!RereadRecords()) {
    FileTrouble(QStringLiteral("Файл записей dorvik.sav не удается прочитать: игра не сохранена."));
  } else if (SameNameRec == 0 && RecCount >= savefile::kMostRecords) {
    FileTrouble(QStringLiteral("В файле записей уже 999 игр: новая запись не поместится."));
  } else {
    // 2.
    const qint64 number = SameNameRec > 0 ? SameNameRec : RecCount + 1;
    if (savefile::Put(FileNo, number, Recs[0])) {
      saved = true;
      if (SameNameRec == 0) {
        RecCount = qint16(number);
      }
    } else {
      FileTrouble(
          QStringLiteral("В файл записей dorvik.sav не удается записать: игра не сохранена."));
    }
  }
  // 1. Only a save that reached the disk counts.
  if (saved) {
    Unchanged = true;
  }
  // 3 to 5.
  CloseSaveFile();
  Fr_Save->hide();
  Label_Comm();
  EndIfFinishing();
}

// Looks for the player's name among the records read; the search does not stop at a match, so
// the last record of that name wins.
void F_Zelvo::FindSameName() {
  SameNameRec = 0;
  for (int n = 1; n <= RecCount; ++n) {
    if (Recs[0].Name == Recs[n].Name) {
      SameNameRec = qint16(n);
    }
  }
}

// Counts and reads the records of the open file again, and looks for the player's name anew.
bool F_Zelvo::RereadRecords() {
  RecCount = qint16(std::min<qint64>(savefile::RecordCount(FileNo), savefile::kMostRecords));
  for (int n = 1; n <= RecCount; ++n) {
    if (!savefile::Get(FileNo, n, Recs[n])) {
      return false;
    }
  }
  FindSameName();
  return true;
}

void F_Zelvo::C_SaveNo_Click() {
  Fr_Save->hide();
  CloseSaveFile();
  Label_Comm();
  EndIfFinishing();
}
