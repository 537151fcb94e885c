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

// A game started from a panel is told to a screen reader by the new title; the window that comes
// back after the solved question is read out by its title anyway.
void F_Zelvo::TellTitle() {
  ui::Announce(this, caption().trimmed());
}
