// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window of the game, opened offscreen for a test: the game state back at its start values,
// message boxes answered from a queue and recorded, the end of the program recorded instead of
// carried out, and the controls found by their design names.

#include "game/ModZelvo.h"
#include "tests/named.h"
#include "window/F_Zelvo.h"
#include "window/panels/filestate.h"

#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <memory>
#include <vector>

// The private steps a test may run directly, where no click leads to them yet.
class ZelvoTestAccess {
 public:
  static void SetupBoard(F_Zelvo& w) { w.SetupBoard(); }
  static void PaintBoard(F_Zelvo& w) { w.PaintBoard(); }
  static void ShowRating(F_Zelvo& w) { w.ShowRating(); }
  static void ShowTitle(F_Zelvo& w) { w.ShowTitle(); }
  static void BuildPanels(F_Zelvo& w) {
    for (ui::Frame* panel : {w.FrVybor, w.Fr_Tabl, w.Fr_Load, w.Fr_Save}) {
      panel->ensureBuilt();
    }
  }
  static const ui::Tile& RedTile(const F_Zelvo& w, int k) { return w.I_Red.at(k); }
  static const ui::Tile& BlueTile(const F_Zelvo& w, int k) { return w.I_Blu.at(k); }
};

// The letters in ascending order, as a start layout holds them.
QString Sorted(QString letters);

// Types text into a control key by key, Cyrillic included.
void Type(QWidget* control, const QString& text);

// The rating bar with its first segments lit, as Game::bar() reads it.
QString LitBar(int lit);

// The save file in the current folder, the game's own, holding these records and nothing else.
void WriteRecords(const QList<SaveRec>& recs);

class Game {
 public:
  Game();
  ~Game();

  F_Zelvo& window() { return *window_; }

  // A control by its design name; the panels not yet shown are built for it, as their first
  // showing would build them.
  template <class Control>
  Control* find(const QString& name) {
    auto* found = FindNamed<Control>(*window_, name);
    if (!found) {
      ZelvoTestAccess::BuildPanels(*window_);
      found = FindNamed<Control>(*window_, name);
    }
    if (!found) {
      qFatal("no control named %s", qPrintable(name));
    }
    return found;
  }
  ui::Label* label(const QString& name) { return find<ui::Label>(name); }
  ui::Image* cell(int i);
  ui::Label* segment(int i);
  // The rating bar's segments from the left: R for a lit (red) one, - for a dark blue one, ? for
  // any other colour.
  QString bar();

  // The letter a cell shows, read from its tile; the letters of cells 0..15, row by row.
  QString shownLetter(int cell);
  QString board();
  // Which cells show the red tile of their letter.
  QList<int> redCells();
  bool showsRedTile(int cell);
  bool showsBlueTile(int cell);

  // Types a name into the name box and presses Enter.
  void enterName(const QString& name);
  // Clicks a control, at its centre or at a place in its own pixels.
  void click(QWidget* control, QPoint at = {});
  void click(const QString& name, QPoint at = {}) { click(find<QWidget>(name), at); }
  void clickCell(int i) { click(cell(i)); }
  // Moves the pointer over a control, to a place in its own pixels.
  void moveOver(QWidget* control, QPoint at = {2, 2});
  void moveOver(const QString& name, QPoint at = {2, 2}) { moveOver(find<QWidget>(name), at); }
  // Lays out a game as advancing to it would, with a recount of the letters in place.
  void layOut(int level, int game);
  // The series in play can no longer be saved, as after a game chosen in the selection panel.
  void breakSeries();
  // Solves the board by swaps that each put at least one more letter in its place; the last swap
  // is left to the caller when leaveLast is set. Returns the swaps made, as cell pairs.
  QList<QPair<int, int>> solve(bool leaveLast = false);
  // Asks the window to close, as the window system does.
  bool requestClose();

  // Answers for the coming message boxes, first to last; a box with no answer queued fails.
  void answer(std::initializer_list<int> answers) { answers_.insert(answers_.end(), answers); }
  const std::vector<ui::MsgBoxRequest>& boxes() const { return boxes_; }
  bool ended() const { return ended_; }

 private:
  // The game runs in a folder of its own, where its save file lands.
  QTemporaryDir folder_;
  QString previous_folder_;
  std::unique_ptr<F_Zelvo> window_;
  std::deque<int> answers_;
  std::vector<ui::MsgBoxRequest> boxes_;
  bool ended_ = false;
};
