#include "game/ModZelvo.h"
#include "window/F_Zelvo.h"

using namespace ModZelvo;

// Every request to close the window asks first, and warns when unsaved play would be lost.
void F_Zelvo::Form_QueryUnload(bool& cancel) {
  // 1 to 3.
  MsgText = QStringLiteral("Выйти из игры ");
  if (!Unchanged && L_Save->isEnabled()) {
    MsgText += QStringLiteral(" БЕЗ   СОХРАНЕНИЯ ");
  }
  MsgText += QStringLiteral("?");
  // 4.
  Answer =
      ui::MsgBox(this, MsgText, ui::Buttons::YesNo, ui::Icon::Stop, QStringLiteral(" ВНИМАНИЕ !"));
  // 5.
  if (Answer == ui::kNo) {
    cancel = true;
  }
}
