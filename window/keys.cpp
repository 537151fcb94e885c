// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole game by keyboard. Tab and Shift+Tab go round the board and the six command labels,
// or round the stops of the room that is shown; the arrows move over the board, and over a room's
// controls as the room's record moves them; Escape gives the shown room's cancel and leaves the
// hint mode as a second click on the hint label does. Space and Enter click the focused control
// through its own click handler, so that a key does exactly what the mouse does; so do the keys
// a desktop's games share, each for the command label it stands for, and Ctrl+Q asks to leave.
// The rooms are known only through their records (window/room.h).

#include "game/ModZelvo.h"
#include "game/board.h"
#include "game/hints.h"
#include "ui/codes.h"
#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/windowtexts.h"

#include <QKeySequence>

#include <algorithm>

using namespace ModZelvo;

namespace {

// Where the pointer would stand over the middle of the left and the right half of cell 0.
constexpr int kLeftHalfMiddle = kLeftHalfEnd / 2;
constexpr int kRightHalfMiddle = kLeftHalfEnd + kLeftHalfMiddle;
constexpr int kCellMiddle = kCellWidth / 2;

using design::IndexIn;

bool Holds(const QWidget* stop, const QWidget* focused) {
  return focused && (focused == stop || stop->isAncestorOf(focused));
}

}  // namespace

// The focus policies and looks of the board and the command labels, which the keys reach, and
// the window's key events. The board's first cell holds the focus when the name panel comes over
// it at start-up, so that it takes the focus back once a name is accepted.
void F_Zelvo::SetupKeys() {
  for (int i = 0; i < kCells; ++i) {
    I_Slo[i]->setFocusPolicy(Qt::StrongFocus);
  }
  for (ui::Label* command : {L_Bybor, L_Save, L_Load, L_Rulez, L_Tabl, LabPod}) {
    command->setFocusPolicy(Qt::StrongFocus);
  }
  BindDesktopKeys();
  onKeyDown = [this](int key, int shift) { Form_KeyDown(key, shift); };
  onTab = [this](bool forward) { return Form_Tab(forward); };
  onAction = [this] { SettleFocus(); };
  onFocusIn = [this](QWidget* from, QWidget* to) { Form_FocusIn(from, to); };
  KeyCell = 0;
  I_Slo[0]->setFocus();
}

// The keys a desktop's games share: each room's key does what its record says (AddRoom gives
// the sound default: a click on its command label, while that label could be clicked), and H
// clicks the hint label as the rooms' keys click theirs. S tells the counters, which no key
// reaches otherwise, while the board is not covered by a room; Ctrl+Q asks to leave as the
// window's close does.
void F_Zelvo::BindDesktopKeys() {
  for (const Room& room : Rooms) {
    if (!room.key.isEmpty()) {
      bindKey(room.key, room.keyAllowed, room.keyAct);
    }
  }
  const auto hintReached = [this] { return ui::ReachedSomewhere(LabPod); };
  bindKey(QKeySequence(Qt::Key_H), hintReached, [this] { LabPod->act(); });
  const auto noRoom = [this] { return !ShownRoom(); };
  bindKey(QKeySequence(Qt::Key_S), noRoom, [this] { TellStatus(); });
  const auto always = [] { return true; };
  bindKey(QKeySequence(Qt::CTRL | Qt::Key_Q), always, [this] { close(); });
}

// The stops of Tab for what is shown, in their order: the shown room's, or without one the board
// and the six commands. The board is one stop, the cell the keys last stood on. A hidden or
// disabled control is no stop.
QList<QWidget*> F_Zelvo::FocusStops() const {
  const Room* room = ShownRoom();
  QList<QWidget*> stops =
      room ? room->stops()
           : QList<QWidget*>{I_Slo[KeyCell], L_Bybor, L_Save, L_Load, L_Rulez, L_Tabl, LabPod};
  stops.removeIf([](const QWidget* stop) { return !stop->isVisible() || !stop->isEnabled(); });
  return stops;
}

// Whether the focus stands on a stop: on the control itself, inside it, or on another member of
// the group the stop stands for, as any cell of the board stands on the board's stop.
bool F_Zelvo::OnStop(const QWidget* stop, const QWidget* focused) const {
  if (IndexIn(I_Slo, stop) >= 0) {
    return IndexIn(I_Slo, focused) >= 0;
  }
  const Room* room = ShownRoom();
  return (room && room->onStop && room->onStop(stop, focused)) || Holds(stop, focused);
}

bool F_Zelvo::Form_Tab(bool forward) {
  const QList<QWidget*> stops = FocusStops();
  if (stops.isEmpty()) {
    return true;
  }
  const QWidget* focused = focusWidget();
  const int n = int(stops.size());
  int next = forward ? 0 : n - 1;
  for (int i = 0; i < n; ++i) {
    if (OnStop(stops[i], focused)) {
      next = (i + (forward ? 1 : n - 1)) % n;
    }
  }
  const int cell = IndexIn(I_Slo, stops[next]);
  if (cell >= 0) {
    FocusCell(cell, false);
  } else {
    stops[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  }
  return true;
}

// The arrows step one control over; Home and End go to the ends of the row, PageUp and PageDown
// to the ends of the column.
void F_Zelvo::Form_KeyDown(int keyCode, int) {
  if (keyCode == Qt::Key_Escape) {
    CloseByKey();
    return;
  }
  const int dx = keyCode == Qt::Key_Left    ? -1
                 : keyCode == Qt::Key_Right ? 1
                 : keyCode == Qt::Key_Home  ? -kAllTheWay
                 : keyCode == Qt::Key_End   ? kAllTheWay
                                            : 0;
  const int dy = keyCode == Qt::Key_Up         ? -1
                 : keyCode == Qt::Key_Down     ? 1
                 : keyCode == Qt::Key_PageUp   ? -kAllTheWay
                 : keyCode == Qt::Key_PageDown ? kAllTheWay
                                               : 0;
  if (dx == 0 && dy == 0) {
    return;
  }
  const QWidget* focused = focusWidget();
  const Room* room = ShownRoom();
  if (const int cell = IndexIn(I_Slo, focused); cell >= 0 && cell < kCells) {
    MoveOverBoard(cell, dx, dy);
  } else if (room && room->arrows && room->arrows(focused, dx, dy)) {
    return;
  } else if (!focused || focused == this) {
    // From the bare window an arrow goes to the first stop.
    Form_Tab(true);
  }
}

// Escape gives the shown room's cancel; a room without one, as the name panel, keeps it. Without
// a room it leaves the hint mode at no cost.
void F_Zelvo::CloseByKey() {
  if (const Room* room = ShownRoom()) {
    if (room->cancel) {
      room->cancel();
    }
  } else if (HintMode == kHintOn) {
    LabPod_Click();
  }
}

// The given cells over, as far as the board goes, stopping at its edges: a key that cannot move
// the focus at all tells a screen reader the edge. In the hint mode the keys step over the two
// halves of cell 0 as the pointer does, so that either of its words can be asked; a screen
// reader hears which word Space will ask for. The left half is as far left as the board goes.
void F_Zelvo::MoveOverBoard(int cell, int dx, int dy) {
  if (HintMode == kHintOn && cell == 0 && dy == 0) {
    const bool row = CellZero == Head::Row;
    if ((dx == 1 && !row) || (dx < 0 && row)) {
      AskCellZeroFor(dx > 0);
      I_Slo[0]->showToolTip();
      ToldAction = ActionWords(0);
      Landing.action = Landing.cell == 0;
      SayLanding();
      ui::Announce(this, ToldAction);
      return;
    }
  }
  const int column = std::clamp(cell % kSide + dx, 0, kSide - 1);
  const int row = std::clamp(cell / kSide + dy, 0, kSide - 1);
  const int to = row * kSide + column;
  if (to == cell) {
    // A key held against the edge, or pressed there again, says so once, until anything else is
    // said or the focus moves.
    if (LastEdge != EdgeBump{cell, dx, dy, ui::Announcements()}) {
      ui::Announce(this, windowtexts::kBoardEdge);
      LastEdge = {cell, dx, dy, ui::Announcements()};
    }
    return;
  }
  FocusCell(to, dx < 0);
}

// The focus on a cell. In the hint mode the cell's tooltip shows at once what a key will ask
// there; cell 0 reached from the right asks for its row, reached otherwise for its column, which
// it says as it takes the focus.
void F_Zelvo::FocusCell(int cell, bool fromTheRight) {
  KeyCell = cell;
  if (HintMode == kHintOn && cell == 0) {
    AskCellZeroFor(fromTheRight);
  }
  I_Slo[cell]->setFocus(Qt::TabFocusReason);
  if (HintMode == kHintOn) {
    I_Slo[cell]->showToolTip();
  }
}

// The reading of cell 0 that the pointer over its right half (the row) or its left half (the
// column) would give, through the same handler.
void F_Zelvo::AskCellZeroFor(bool row) {
  I_Slo_MouseMove(0, {0, 0, row ? kRightHalfMiddle : kLeftHalfMiddle, kCellMiddle});
}

// After a click, by mouse, key or screen reader: a room that has just opened takes the focus on
// its first stop, so that the keys go on inside it.
void F_Zelvo::SettleFocus() {
  const Room* room = ShownRoom();
  if (!room || Holds(room->frame, focusWidget())) {
    return;
  }
  const QList<QWidget*> stops = FocusStops();
  if (!stops.isEmpty()) {
    stops.first()->setFocus(Qt::OtherFocusReason);
  }
}
