#include "game/ModZelvo.h"
#include "window/F_Zelvo.h"

using namespace ModZelvo;

void F_Zelvo::ShowTitle() {
  setCaption(QStringLiteral("ZELVO  уровень - ") + QString::number(CurLevel) +
             QStringLiteral("    игра - ") + QString::number(CurGame));
}
