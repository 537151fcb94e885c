// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A room of the window: a panel laid over the board, with controls of its own (the name panel,
// the rules, the selection, the save, load and records panels). Each room registers one record of
// what the window's keys need of it where it is built, in its own folder; the window's key code
// walks the records and names no room.

#include "ui/controls.h"

#include <QKeySequence>
#include <QList>

#include <functional>

// The steps of Home and End along a row, and of PageUp and PageDown along a column: more than
// any row or column of the window holds.
inline constexpr int kAllTheWay = 1000;

struct Room {
  // The panel; two rooms may share one, as the name panel and the rules do.
  ui::Frame* frame = nullptr;
  // Whether the panel shows this room now; none for a room that has its panel to itself, which it
  // shows while the panel is shown.
  std::function<bool()> shows{};
  // The stops of Tab while the room is shown, in their order; a hidden or disabled one is passed
  // over.
  std::function<QList<QWidget*>()> stops{};
  // Whether the focus stands on another member of the group of controls that a stop stands for,
  // as one stop stands for all the level numbers of the selection; none where every stop is one
  // control, on which the focus stands when it stands on it or inside it.
  std::function<bool(const QWidget* stop, const QWidget* focused)> onStop{};
  // What Escape does: what the room's own cancel does; none where it has none.
  std::function<void()> cancel{};
  // The arrows over the room's controls, and Home, End, PageUp and PageDown, which go as far as
  // the row or the column goes (steps of kAllTheWay): dx and dy steps at most, as many as there
  // are controls to go to. True when the focused control is one they move over.
  std::function<bool(const QWidget* focused, int dx, int dy)> arrows{};
  // What a screen reader is to hear of a control of the room as the focus comes to it, beyond
  // the control's own words; asked of every room at every move of the focus.
  std::function<void(QWidget* to)> focusIn{};
  // The command label that opens the room, and the key of a desktop's games that stands for it:
  // the key clicks the label, and only while a click could reach it, unless the room says
  // otherwise with keyAllowed and keyAct. A room with a key and no command label gives keyAct;
  // its key may act while no room covers the board, unless keyAllowed says otherwise.
  ui::Label* command = nullptr;
  QKeySequence key{};
  std::function<bool()> keyAllowed{};
  std::function<void()> keyAct{};
};
