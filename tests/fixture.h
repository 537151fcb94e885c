// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window of the game, opened offscreen for a test: the game state back at its start values,
// message boxes answered from a queue and recorded, the end of the program recorded instead of
// carried out, and the controls found by their design names.

#include "game/ModZelvo.h"
#include "save/SaveRec.h"
#include "tests/compare.h"
#include "tests/named.h"
#include "ui/controls.h"

#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

// The window itself and its rooms' records are declared here and defined in window/F_Zelvo.h and
// window/room.h, which a test includes where it reaches into them, so that a change to the window
// rebuilds those tests alone.
class F_Zelvo;
struct Room;

// The private steps a test may run directly, where no click leads to them yet, and the rooms'
// records, which are the one list of the window's rooms.
class ZelvoTestAccess {
 public:
  static void SetupBoard(F_Zelvo& w);
  static void PaintBoard(F_Zelvo& w);
  static void ShowRating(F_Zelvo& w);
  static void ShowTitle(F_Zelvo& w);
  static const ui::Tile& RedTile(const F_Zelvo& w, int k);
  static const ui::Tile& BlueTile(const F_Zelvo& w, int k);
  static const std::vector<Room>& Rooms(const F_Zelvo& w);
  static const Room* ShownRoom(const F_Zelvo& w);
  // Adds a room's record as a room's builder does, and gives back the record as the window keeps
  // it, its defaults filled in.
  static const Room& AddRoom(F_Zelvo& w, Room room);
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

  // The window as the toolkit has it, and as the game's own class.
  ui::Form& window();
  F_Zelvo& zelvo() { return *window_; }

  // A control by its design name; the panels not yet shown are built for it, as their first
  // showing would build them.
  template <class Control>
  Control* find(const QString& name) {
    auto* found = FindNamed<Control>(window(), name);
    if (!found) {
      buildRooms();
      found = FindNamed<Control>(window(), name);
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

  // The window's rooms, from their records, in the order their panels lie; the room shown now,
  // as the window's keys find it, none while the board is uncovered.
  const std::vector<Room>& rooms();
  const Room* shownRoom();
  // A room by its panel and the command label or key that opens it, for a test's messages.
  static QString nameOf(const Room& room);
  // Every room's panel built, as its first showing builds it.
  void buildRooms();
  // Every room that the player opens from the board, opened in turn through its record (a click
  // on its command label, or its key where it has none), handed to `shown` while it shows, and
  // closed with Escape, which gives its record's cancel. The rooms that the game shows by itself
  // are those shown as the window opens, which the test sees before it enters the name. Fails
  // the test for a room whose record gives no way in or out, or that does not show when opened.
  void walkRooms(const std::function<void(const Room&)>& shown);

  // Answers for the coming message boxes, first to last; a box with no answer queued fails.
  void answer(std::initializer_list<int> answers) { answers_.insert(answers_.end(), answers); }
  const std::vector<ui::MsgBoxRequest>& boxes() const { return boxes_; }
  bool ended() const { return ended_; }

 private:
  // The game runs in a folder of its own, where its save file lands.
  QTemporaryDir folder_;
  QString previous_folder_;
  std::unique_ptr<F_Zelvo> window_;
  // The rooms shown as the window opened, by their place among the records.
  std::vector<std::size_t> opening_;
  std::deque<int> answers_;
  std::vector<ui::MsgBoxRequest> boxes_;
  bool ended_ = false;
};
