// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ModZelvo.h"
#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/windowtexts.h"

using namespace ModZelvo;

// Every request to close the window asks first, and warns when unsaved play would be lost.
void F_Zelvo::Form_QueryUnload(bool& cancel) {
  // The warning is only for play since the last save, and only while the series can be saved.
  MsgText = windowtexts::kExitQuestion;
  if (!Unchanged && Saveable) {
    MsgText += windowtexts::kExitUnsaved;
  }
  MsgText += windowtexts::kExitQuestionMark;
  Answer =
      design::Ask(this, MsgText, ui::Buttons::YesNo, ui::Icon::Stop, windowtexts::kWarningTitle);
  if (Answer == ui::kNo) {
    cancel = true;
  }
}
