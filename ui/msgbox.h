// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace ui {

// The message box answers, as the game reads them.
inline constexpr int kOk = 1;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;

enum class Buttons { Ok, YesNo };
enum class Icon { Stop, Information, Exclamation };

struct MsgBoxRequest {
  QString text;
  QString title;
  Buttons buttons;
  Icon icon;
  // What a screen reader says for the title, where that is not the title itself, as for a title
  // spaced out letter by letter; empty where it is.
  QString spokenTitle;
};

// What the buttons of a message box say: its OK, or its Yes and No.
struct Answers {
  QString ok;
  QString yes;
  QString no;
};

// Shows a modal message box and returns the answer: 1 for OK, 6 for Yes, 7 for No. The first
// button is the default, so Enter answers it; Escape answers No, or OK where OK is alone. A screen
// reader hears the box named by the request's spoken title, where it has one, and by its title
// otherwise.
int MsgBox(QWidget* parent, const MsgBoxRequest& request, const Answers& answers);
int MsgBox(QWidget* parent, const QString& text, Buttons buttons, Icon icon, const QString& title,
           const Answers& answers);

// The least width of a message box whose whole title shows in the desktop's title bar, beside the
// bar's buttons and icon, in pixels.
int TitleBarWidth(const QString& title);

// While a hook is set, MsgBox shows nothing and returns what the hook answers. Tests answer the
// game's questions through it. Returns the hook that was set before.
using MsgBoxHook = std::function<int(const MsgBoxRequest&)>;
MsgBoxHook SetMsgBoxHook(MsgBoxHook hook);

}  // namespace ui
