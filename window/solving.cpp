#include "game/ModZelvo.h"
#include "game/series.h"
#include "window/F_Zelvo.h"

using namespace ModZelvo;

// The puzzle is solved: offer the next game of the sequence. On No the solved board stays in play.
void F_Zelvo::AskNextGame() {
  Answer = ui::MsgBox(this, QStringLiteral("Следующая Игра ?"), ui::Buttons::YesNo,
                      ui::Icon::Information, QStringLiteral(" РЕШЕНО ВЕРНО !"));
  if (Answer == ui::kYes) {
    NextGame();
  }
}

// Advances to the next game of the sequence; the counters and the rating run on.
void F_Zelvo::NextGame() {
  ShowRating();
  const GameNumber next = NextGameOf({CurLevel, CurGame});
  CurLevel = next.level;
  CurGame = next.game;
  SetupBoard();
  PaintBoard();
  ShowTitle();
}

// The last game of the series is solved. The save panel opens, and the program ends once the
// player has answered it, so that the finished series can be saved.
void F_Zelvo::FinishGame() {
  Answer = ui::MsgBox(this, QStringLiteral("Это была последняя Игра !"), ui::Buttons::Ok,
                      ui::Icon::Exclamation, QStringLiteral(" П О З Д Р А В Л Я Ю !"));
  if (Answer == ui::kOk) {
    FinishAfterSave = true;
    L_Save_Click();
  }
}
