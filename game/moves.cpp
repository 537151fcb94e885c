#include "game/ModZelvo.h"
#include "window/F_Zelvo.h"

using namespace ModZelvo;

void F_Zelvo::ShowMoves() {
  L_Och->setCaption(QString::number(GoodMoves));
}
