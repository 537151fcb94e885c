#include "game/ModZelvo.h"
#include "window/F_Zelvo.h"

using namespace ModZelvo;

// The puzzle is solved: offer the next game of the sequence.
void F_Zelvo::AskNextGame() {
  // 1, 2.
  Answer = ui::MsgBox(this, QStringLiteral("Следующая Игра ?"), ui::Buttons::YesNo,
                      ui::Icon::Information, QStringLiteral(" РЕШЕНО ВЕРНО !"));
  // 3. On No the solved board stays in play.
  if (Answer == ui::kYes) {
    NextGame();
  }
}

// Advances to the next game of the sequence; the counters and the rating run on.
void F_Zelvo::NextGame() {
  // 1.
  ShowRating();
  // 2, 3.
  CurGame = qint16(CurGame + 1);
  if (CurGame > 24) {
    CurGame = 1;
    CurLevel = qint16(CurLevel + 1);
    if (CurLevel > 9) {
      CurLevel = 1;
      CurGame = 1;
    }
  }
  // 4 to 6.
  SetupBoard();
  PaintBoard();
  ShowTitle();
}

// The last game of the series is solved. The save panel opens, and the program ends once the
// player has answered it, so that the finished series can be saved.
void F_Zelvo::FinishGame() {
  // 1, 2.
  Answer = ui::MsgBox(this, QStringLiteral("Это была последняя Игра !"), ui::Buttons::Ok,
                      ui::Icon::Exclamation, QStringLiteral(" П О З Д Р А В Л Я Ю !"));
  // 3.
  if (Answer == ui::kOk) {
    FinishAfterSave = true;
    L_Save_Click();
  }
}
