// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ModZelvo.h"
#include "game/texts.h"
#include "window/F_Zelvo.h"

using namespace ModZelvo;

// The window's title names the game in play.
void F_Zelvo::ShowTitle() {
  setCaption(texts::kTitleLevel + QString::number(CurLevel) + texts::kTitleGame +
             QString::number(CurGame));
}

// What a screen reader hears of a game started from a panel: the new title.
QString F_Zelvo::TitleWords() const {
  return caption().trimmed();
}
