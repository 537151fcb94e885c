// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole game by keyboard. Tab and Shift+Tab go round the board and the six command labels,
// or round the controls of the panel that is shown; the arrows move over the board and over the
// numbers of the selection panel; Escape closes a panel as its own cancel does and leaves the
// hint mode as a second click on the hint label does. Space and Enter click the focused control
// through its own click handler, so that a key does exactly what the mouse does; so do the keys
// a desktop's games share, F1, Ctrl+S, Ctrl+O, Ctrl+H and H, for the command labels they stand
// for, and Ctrl+Q asks to leave.

#include "game/ModZelvo.h"
#include "game/board.h"
#include "game/hints.h"
#include "ui/codes.h"
#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/texts.h"

#include <QKeySequence>

#include <algorithm>
#include <utility>

using namespace ModZelvo;

namespace {

// Where the pointer would stand over the middle of the left and the right half of cell 0.
constexpr int kLeftHalfMiddle = kLeftHalfEnd / 2;
constexpr int kRightHalfMiddle = kLeftHalfEnd + kLeftHalfMiddle;
constexpr int kCellMiddle = kCellWidth / 2;

using design::IndexIn;
using design::kGamesInARow;
using design::kLevelsInARow;
using design::kNumberRows;

bool Holds(const QWidget* stop, const QWidget* focused) {
  return focused && (focused == stop || stop->isAncestorOf(focused));
}

}  // namespace

// The focus policies and looks of the controls the keys reach, and the window's key events. The
// board's first cell holds the focus when the name panel comes over it at start-up, so that it
// takes the focus back once a name is accepted.
void F_Zelvo::SetupKeys() {
  for (int i = 0; i < kCells; ++i) {
    I_Slo[i]->setFocusPolicy(Qt::StrongFocus);
  }
  for (ui::Label* command : {L_Bybor, L_Save, L_Load, L_Rulez, L_Tabl, LabPod}) {
    command->setFocusPolicy(Qt::StrongFocus);
  }
  for (ui::Label* line : Label6) {
    line->setFocusPolicy(Qt::StrongFocus);
  }
  BindDesktopKeys();
  onKeyDown = [this](int key, int shift) { Form_KeyDown(key, shift); };
  onTab = [this](bool forward) { return Form_Tab(forward); };
  onAction = [this] { SettleFocus(); };
  onFocusIn = [this](QWidget* from, QWidget* to) { Form_FocusIn(from, to); };
  KeyCell = 0;
  I_Slo[0]->setFocus();
}

// The labels of a panel that the keys reach, once the panel is built: the selection panel's
// numbers, and every label of the records table, each a stop that closes it.
void F_Zelvo::SetupPanelKeys(const ui::Frame* panel) {
  if (panel == FrVybor) {
    for (ui::Label* number : LabUrov) {
      number->setFocusPolicy(Qt::StrongFocus);
    }
    for (ui::Label* number : LabGame) {
      number->setFocusPolicy(Qt::StrongFocus);
    }
  } else if (panel == Fr_Tabl) {
    Label10->setFocusPolicy(Qt::StrongFocus);
    for (int r = 0; r < design::kRecordRows; ++r) {
      for (ui::Label* cell : {LabIma[r], LabUro[r], LabGam[r], LabHod[r], LabRay[r]}) {
        cell->setFocusPolicy(Qt::StrongFocus);
      }
    }
  }
}

// The keys a desktop's games share: each does what a click on its command label does, and only
// while that label could be clicked; Ctrl+Q asks to leave as the window's close does.
void F_Zelvo::BindDesktopKeys() {
  const std::pair<QKeySequence, ui::Label*> commands[] = {
      {QKeySequence(Qt::Key_F1), L_Rulez},
      {QKeySequence(Qt::CTRL | Qt::Key_O), L_Load},
      {QKeySequence(Qt::CTRL | Qt::Key_H), L_Tabl},
      {QKeySequence(Qt::Key_H), LabPod},
  };
  for (const auto& entry : commands) {
    ui::Label* command = entry.second;
    bindKey(
        entry.first, [command] { return ui::ReachedSomewhere(command); },
        [command] { command->act(); });
  }
  // Ctrl+S saves while the save command could be clicked, and says why it cannot while saving
  // is off; S tells the counters, which no key reaches otherwise. Both only while the board is
  // not covered by a panel.
  bindKey(
      QKeySequence(Qt::CTRL | Qt::Key_S),
      [this] { return ui::ReachedSomewhere(L_Save) || (!Saveable && !ShownPanel()); },
      [this] { SaveByKey(); });
  bindKey(
      QKeySequence(Qt::Key_S), [this] { return !ShownPanel(); }, [this] { TellStatus(); });
  bindKey(
      QKeySequence(Qt::CTRL | Qt::Key_Q), [] { return true; }, [this] { close(); });
}

void F_Zelvo::SaveByKey() {
  if (Saveable) {
    L_Save->act();
  } else {
    ui::Announce(this, texts::kCannotSave);
  }
}

ui::Frame* F_Zelvo::ShownPanel() const {
  for (ui::Frame* panel : {FrPlayer, Fr_Save, Fr_Load, Fr_Tabl, FrVybor}) {
    if (panel->visible()) {
      return panel;
    }
  }
  return nullptr;
}

// The stops of Tab for what is shown, in their order. The board is one stop, the cell the keys
// last stood on; so are the level numbers and the game numbers of the selection panel, each
// entered at the picked one. A hidden or disabled control is no stop.
QList<QWidget*> F_Zelvo::FocusStops() const {
  QList<QWidget*> stops;
  const ui::Frame* panel = ShownPanel();
  if (!panel) {
    stops = {I_Slo[KeyCell], L_Bybor, L_Save, L_Load, L_Rulez, L_Tabl, LabPod};
  } else if (panel == FrPlayer) {
    if (T_Igr->visible()) {
      stops = {T_Igr, ComOK};
    } else {
      for (ui::Label* line : Label6) {
        stops << line;
      }
    }
  } else if (panel == FrVybor) {
    // The picked game, or the first of the level that can still be picked.
    int game = SelGame;
    for (int k = 1; k <= kGamesPerLevel && Chosen[SelLevel][game] == kChosenMark; ++k) {
      game = k;
    }
    stops = {LabUrov[SelLevel - 1], LabGame[game - 1], ComVybYes, ComVybNo};
  } else if (panel == Fr_Load) {
    stops = {ListLoad, C_LoadYes, C_LoadNo};
  } else if (panel == Fr_Save) {
    stops = {C_SaveYes, C_SaveNo};
  } else {
    stops = {Label10};
    for (int r = 0; r < design::kRecordRows; ++r) {
      stops << LabIma[r] << LabUro[r] << LabGam[r] << LabHod[r] << LabRay[r];
    }
  }
  stops.removeIf([](const QWidget* stop) { return !stop->isVisible() || !stop->isEnabled(); });
  return stops;
}

// Whether the focus stands on a stop: on the control itself, inside it, or on another member of
// the group the stop stands for.
bool F_Zelvo::OnStop(const QWidget* stop, const QWidget* focused) const {
  if (IndexIn(I_Slo, stop) >= 0) {
    return IndexIn(I_Slo, focused) >= 0;
  }
  if (IndexIn(LabUrov, stop) >= 0) {
    return IndexIn(LabUrov, focused) >= 0;
  }
  if (IndexIn(LabGame, stop) >= 0) {
    return IndexIn(LabGame, focused) >= 0;
  }
  return Holds(stop, focused);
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

void F_Zelvo::Form_KeyDown(int keyCode, int) {
  if (keyCode == Qt::Key_Escape) {
    CloseByKey();
    return;
  }
  const int dx = keyCode == Qt::Key_Left ? -1 : keyCode == Qt::Key_Right ? 1 : 0;
  const int dy = keyCode == Qt::Key_Up ? -1 : keyCode == Qt::Key_Down ? 1 : 0;
  if (dx == 0 && dy == 0) {
    return;
  }
  const QWidget* focused = focusWidget();
  if (const int cell = IndexIn(I_Slo, focused); cell >= 0 && cell < kCells) {
    MoveOverBoard(cell, dx, dy);
  } else if (IndexIn(LabUrov, focused) >= 0 || IndexIn(LabGame, focused) >= 0) {
    MoveOverNumbers(focused, dx, dy);
  } else if (Fr_Tabl->visible() && focused && focused->parentWidget() == Fr_Tabl &&
             focused != Label10) {
    MoveOverRecords(focused, dx, dy);
  } else if (!focused || focused == this) {
    // From the bare window an arrow goes to the first stop.
    Form_Tab(true);
  }
}

// Escape closes the panel that is shown as its own cancel does; the name panel has none. Without
// a panel it leaves the hint mode at no cost.
void F_Zelvo::CloseByKey() {
  const ui::Frame* panel = ShownPanel();
  if (panel == FrVybor) {
    ComVybNo_Click();
  } else if (panel == Fr_Save) {
    C_SaveNo_Click();
  } else if (panel == Fr_Load) {
    C_LoadNo_Click();
  } else if (panel == Fr_Tabl) {
    CloseRecords();
  } else if (panel == FrPlayer) {
    if (!T_Igr->visible()) {
      Label6_Click(0);
    }
  } else if (HintMode == kHintOn) {
    LabPod_Click();
  }
}

// One cell over, stopping at the edges, which a screen reader is told of. In the hint mode the
// keys step over the two halves of cell 0 as the pointer does, so that either of its words can
// be asked; a screen reader hears which word Space will ask for.
void F_Zelvo::MoveOverBoard(int cell, int dx, int dy) {
  if (HintMode == kHintOn && cell == 0 && dy == 0) {
    const bool row = CellZero == Head::Row;
    if ((dx > 0 && !row) || (dx < 0 && row)) {
      AskCellZeroFor(dx > 0);
      I_Slo[0]->showToolTip();
      ToldAction = ActionWords(0);
      Landing.action = Landing.cell == 0;
      SayLanding();
      ui::Announce(this, ToldAction);
      return;
    }
  }
  const int column = cell % kSide + dx;
  const int row = cell / kSide + dy;
  if (column < 0 || column >= kSide || row < 0 || row >= kSide) {
    ui::Announce(this, texts::kBoardEdge);
    return;
  }
  FocusCell(row * kSide + column, dx < 0);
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

// The level numbers (three by three) and the game numbers (eight by three) stand side by side
// in three rows; the arrows move over both as over one grid of eleven columns, passing over the
// games that cannot be picked and stopping at the edges. A screen reader hears the games passed
// over with the number reached, and with a level the games of it chosen before.
void F_Zelvo::MoveOverNumbers(const QWidget* focused, int dx, int dy) {
  int row = 0;
  int column = 0;
  if (const int level = IndexIn(LabUrov, focused); level >= 0) {
    row = level / kLevelsInARow;
    column = level % kLevelsInARow;
  } else {
    const int game = IndexIn(LabGame, focused);
    row = game / kGamesInARow;
    column = kLevelsInARow + game % kGamesInARow;
  }
  QList<int> passed;
  for (;;) {
    row += dy;
    column += dx;
    if (row < 0 || row >= kNumberRows || column < 0 || column >= kLevelsInARow + kGamesInARow) {
      return;
    }
    if (column < kLevelsInARow) {
      const int level = row * kLevelsInARow + column;
      NoteLevelReached(level);
      LabUrov[level]->setFocus(Qt::TabFocusReason);
      return;
    }
    // A game started from the panel before cannot be picked, and the arrows pass over it.
    const int game = row * kGamesInARow + column - kLevelsInARow;
    if (Chosen[SelLevel][game + 1] != kChosenMark) {
      NoteGamesPassed(game, passed);
      LabGame[game]->setFocus(Qt::TabFocusReason);
      return;
    }
    passed << game + 1;
  }
}

// After a click, by mouse, key or screen reader: a panel that has just opened takes the focus on
// its first stop, so that the keys go on inside it.
void F_Zelvo::SettleFocus() {
  const ui::Frame* panel = ShownPanel();
  if (!panel || Holds(panel, focusWidget())) {
    return;
  }
  const QList<QWidget*> stops = FocusStops();
  if (!stops.isEmpty()) {
    stops.first()->setFocus(Qt::OtherFocusReason);
  }
}
