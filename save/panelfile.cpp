// What the three panels of saved games share: the current game as a record, and the save file
// opened, counted and read, with a plain word to the player when the file fails them.

#include "game/ModZelvo.h"
#include "save/savefile.h"
#include "window/F_Zelvo.h"

#include <algorithm>

using namespace ModZelvo;

namespace {

// The records table keeps Recs(999) for its sort; the save and load panels may use it.
qint16 Capped(qint64 count, int most) {
  return qint16(std::min<qint64>(count, most));
}

qint16 Field(int value) {
  return qint16(std::clamp(value, -32768, 32767));
}

}  // namespace

void F_Zelvo::FillCurrentRecord() {
  Recs[0].Name = PlayerName.all();
  Recs[0].Game = CurGame;
  Recs[0].Level = CurLevel;
  Recs[0].GoodMoves = Field(GoodMoves);
  Recs[0].AllMoves = Field(AllMoves);
  Recs[0].Rating = Rating;
}

bool F_Zelvo::OpenAndReadRecords(bool forSaving, int most) {
  FileNo = savefile::FreeFile();
  if (!savefile::Open(FileNo, forSaving ? savefile::Access::ReadWrite : savefile::Access::Read)) {
    FileTrouble(QStringLiteral("Файл записей dorvik.sav не удается открыть или создать."));
    return false;
  }
  RecCount = Capped(savefile::RecordCount(FileNo), most);
  for (int n = 1; n <= RecCount; ++n) {
    if (!savefile::Get(FileNo, n, Recs[n])) {
      FileTrouble(QStringLiteral("Файл записей dorvik.sav не удается прочитать."));
      return false;
    }
  }
  return true;
}

void F_Zelvo::CloseSaveFile() {
  savefile::Close(FileNo);
  FileNo = 0;
}

// Tells the player what went wrong with the file and closes it; the caller then closes its panel.
void F_Zelvo::FileTrouble(const QString& text) {
  CloseSaveFile();
  ui::MsgBox(this, text, ui::Buttons::Ok, ui::Icon::Exclamation, QStringLiteral(" ВНИМАНИЕ !"));
}

// After the last game of the series the program ends once the save panel is answered.
void F_Zelvo::EndIfFinishing() {
  if (FinishAfterSave) {
    ui::EndProgram();
  }
}
