// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fixture.h"

#include "game/rating.h"
#include "save/savefile.h"
#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/panels/filestate.h"
#include "window/room.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeySequence>

#include <algorithm>

using namespace Qt::StringLiterals;

// Drives the game window for tests and reads its state back from what it paints. The
// ZelvoTestAccess calls reach into the window's private steps and data, and Game builds on them.
// Its constructor sets up the folder, start state and hooks before it creates the window. From
// then on, input goes in as simulated clicks and keys, while cell letters and bar colours are read
// from the controls. The state in ModZelvo is global, so it is reset for each Game and two should
// not live at once.
void ZelvoTestAccess::SetupBoard(F_Zelvo& w) {
  w.SetupBoard();
}
void ZelvoTestAccess::PaintBoard(F_Zelvo& w) {
  w.PaintBoard();
}
void ZelvoTestAccess::ShowRating(F_Zelvo& w) {
  w.ShowRating();
}
void ZelvoTestAccess::ShowTitle(F_Zelvo& w) {
  w.ShowTitle();
}
const ui::Tile& ZelvoTestAccess::RedTile(const F_Zelvo& w, int k) {
  return w.I_Red.at(k);
}
const ui::Tile& ZelvoTestAccess::BlueTile(const F_Zelvo& w, int k) {
  return w.I_Blu.at(k);
}
const std::vector<Room>& ZelvoTestAccess::Rooms(const F_Zelvo& w) {
  return w.Rooms;
}
const Room* ZelvoTestAccess::ShownRoom(const F_Zelvo& w) {
  return w.ShownRoom();
}
const Room& ZelvoTestAccess::AddRoom(F_Zelvo& w, Room room) {
  w.AddRoom(std::move(room));
  // The reference points into a vector, so it holds only until a later add makes the vector
  // reallocate.
  return w.Rooms.back();
}

Game::Game() {
  // A window closed by a test must not end the test program.
  QApplication::setQuitOnLastWindowClosed(false);
  previous_folder_ = QDir::currentPath();
  // From here relative file names, such as the one WriteRecords opens, resolve inside the
  // temporary folder.
  QDir::setCurrent(folder_.path());
  ModZelvo::ResetBeforeStartUp();
  ModZelvo::ResetFilesToStart();
  // Both hooks go in before the window is created, so that a box or an end raised during its
  // construction is caught too.
  ui::SetMsgBoxHook([this](const ui::MsgBoxRequest& request) {
    boxes_.push_back(request);
    if (answers_.empty()) {
      // qFail records the failure but does not leave the lambda, so a reply is still needed: Ok
      // for a box with only that button, No for any other.
      QTest::qFail(qPrintable(u"an unexpected message box: "_s + request.text), __FILE__, __LINE__);
      return request.buttons == ui::Buttons::Ok ? ui::kOk : ui::kNo;
    }
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  });
  ui::SetEndHook([this] { ended_ = true; });
  window_ = std::make_unique<F_Zelvo>();
  window_->show();
  if (!QTest::qWaitForWindowExposed(window_.get())) {
    qFatal("the window was never shown");
  }
  for (std::size_t i = 0; i < rooms().size(); ++i) {
    if (rooms()[i].shows()) {
      opening_.push_back(i);
    }
  }
}

ui::Form& Game::window() {
  return *window_;
}

Game::~Game() {
  // The order matters: the window goes while the hooks can still serve it, and the hooks go before
  // the members they reach through `this`. The current folder is restored before folder_ is
  // destroyed, since some platforms refuse to delete a folder in use.
  window_.reset();
  ui::SetMsgBoxHook({});
  ui::SetEndHook({});
  QDir::setCurrent(previous_folder_);
}

ui::Image* Game::cell(int i) {
  return find<ui::Image>(QStringLiteral("I_Slo(%1)").arg(i));
}

ui::Label* Game::segment(int i) {
  return label(QStringLiteral("L_Ray(%1)").arg(i));
}

QString Game::bar() {
  QString shown;
  for (int i = 0; i < kBarSegments; ++i) {
    const QColor color = segment(i)->backColor();
    shown += color == design::kRed ? u'R' : color == design::kDarkBlue ? u'-' : u'?';
  }
  return shown;
}

// Expects lit from 0 to kBarSegments; a larger value gives a string longer than bar() can return.
QString LitBar(int lit) {
  return QString(lit, u'R') + QString(kBarSegments - lit, u'-');
}

// The letter whose red or blue tile the cell shows; none where it shows no tile of a letter.
QString Game::shownLetter(int i) {
  const ui::Picture shown = cell(i)->picture();
  for (int k = 1; k <= kLetters; ++k) {
    if (shown == ZelvoTestAccess::RedTile(*window_, k).picture() ||
        shown == ZelvoTestAccess::BlueTile(*window_, k).picture()) {
      return QString(QChar(char16_t(kFirstLetter + k - 1)));
    }
  }
  return {};
}

// A cell without a letter adds nothing, so the result is then shorter than kCells and its indexes
// no longer match the cells.
QString Game::board() {
  QString letters;
  for (int i = 0; i < kCells; ++i) {
    letters += shownLetter(i);
  }
  return letters;
}

bool Game::showsRedTile(int i) {
  const QString letter = shownLetter(i);
  // Reverses the numbering of shownLetter: kFirstLetter gives 1, the letter two after it gives 3.
  // Zero means no letter and stops the test below before it asks for a tile.
  const int k = letter.isEmpty() ? 0 : letter[0].unicode() - kFirstLetter + 1;
  return k > 0 && cell(i)->picture() == ZelvoTestAccess::RedTile(*window_, k).picture();
}

bool Game::showsBlueTile(int i) {
  const QString letter = shownLetter(i);
  const int k = letter.isEmpty() ? 0 : letter[0].unicode() - kFirstLetter + 1;
  return k > 0 && cell(i)->picture() == ZelvoTestAccess::BlueTile(*window_, k).picture();
}

QList<int> Game::redCells() {
  QList<int> red;
  for (int i = 0; i < kCells; ++i) {
    if (showsRedTile(i)) {
      red << i;
    }
  }
  return red;
}

void WriteRecords(const QList<SaveRec>& recs) {
  QFile file(savefile::kFileName);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  for (const SaveRec& rec : recs) {
    const RecordBytes bytes = ToBytes(rec);
    QCOMPARE(file.write(bytes.data(), kRecordLength), qint64(kRecordLength));
  }
}

QString Sorted(QString letters) {
  std::sort(letters.begin(), letters.end());
  return letters;
}

void Type(QWidget* control, const QString& text) {
  for (const QChar c : text) {
    // Qt's key codes for letters are the upper-case code points, so и (U+0438) is sent as key
    // U+0418; the event's text keeps the original case.
    const auto key = Qt::Key(c.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Press, control, key, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, control, key, QString(c), Qt::NoModifier);
  }
}

void Game::enterName(const QString& name) {
  auto* box = find<ui::TextBox>(QStringLiteral("T_Igr"));
  Type(box, name);
  QTest::keyClick(box, Qt::Key_Return);
}

void Game::click(QWidget* control, QPoint at) {
  // QTest takes a null point as the centre, and QPoint(0, 0) is null, so the top left pixel cannot
  // be asked for.
  QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
}

void Game::moveOver(QWidget* control, QPoint at) {
  QTest::mouseMove(control, at);
}

void Game::layOut(int level, int game) {
  ModZelvo::CurLevel = qint16(level);
  ModZelvo::CurGame = qint16(game);
  ZelvoTestAccess::SetupBoard(*window_);
  ZelvoTestAccess::PaintBoard(*window_);
  ZelvoTestAccess::ShowTitle(*window_);
}

void Game::breakSeries() {
  ModZelvo::Saveable = false;
  label(QStringLiteral("L_Save"))->setEnabled(false);
}

// Plans all swaps on a copy of the letters, then clicks them. The board must show a letter in
// every cell and hold the same letters as the puzzle, or a misplaced cell may find no partner.
QList<QPair<int, int>> Game::solve(bool leaveLast) {
  const QString puzzle = ModZelvo::CurPuzzle.text();
  QList<QPair<int, int>> swaps;
  QString letters = board();
  for (int i = 0; i < kCells; ++i) {
    if (letters[i] == puzzle[i]) {
      continue;
    }
    // A cell that holds the letter cell i needs and is not in place itself; where one also needs
    // the letter of cell i, the swap puts both in place.
    int partner = -1;
    // Cells before i are already right, so the search starts after it. With puzzle ACBA and board
    // BAAC, cell 0 first finds cell 1, then prefers cell 2, which needs its B. Swaps (0,2) and
    // (1,3) finish the board; taking cell 1 would need three.
    for (int j = i + 1; j < kCells; ++j) {
      if (letters[j] == puzzle[i] && letters[j] != puzzle[j]) {
        if (partner < 0 || letters[i] == puzzle[j]) {
          partner = j;
        }
      }
    }
    swaps.append({i, partner});
    std::swap(letters[i], letters[partner]);
  }
  for (qsizetype k = 0; k < swaps.size(); ++k) {
    // The swap left out stays in the returned list, so the caller can click its two cells. A
    // solved board gives an empty list.
    if (leaveLast && k == swaps.size() - 1) {
      break;
    }
    clickCell(swaps[k].first);
    clickCell(swaps[k].second);
  }
  return swaps;
}

bool Game::requestClose() {
  return window_->close();
}

const std::vector<Room>& Game::rooms() {
  return ZelvoTestAccess::Rooms(*window_);
}

const Room* Game::shownRoom() {
  return ZelvoTestAccess::ShownRoom(*window_);
}

QString Game::nameOf(const Room& room) {
  QString name = room.frame->objectName();
  if (room.command) {
    name += u" by "_s + room.command->objectName();
  } else if (!room.key.isEmpty()) {
    name += u" by "_s + room.key.toString();
  }
  return name;
}

void Game::buildRooms() {
  for (const Room& room : rooms()) {
    room.frame->ensureBuilt();
  }
}

// Call it once the name panel is closed, as each room must open from an uncovered board. A failed
// check returns from this function only, leaving the remaining rooms unvisited.
void Game::walkRooms(const std::function<void(const Room&)>& shown) {
  for (std::size_t i = 0; i < rooms().size(); ++i) {
    const Room& room = rooms()[i];
    const QString name = nameOf(room);
    if (!room.command && room.key.isEmpty()) {
      // A room the player cannot open is one the game shows by itself, as the window opens.
      QVERIFY2(std::find(opening_.begin(), opening_.end(), i) != opening_.end(),
               qPrintable(name + u": its record has no command label and no key, and it did not "
                                 u"show as the window opened"_s));
      continue;
    }
    QVERIFY2(!shownRoom(), qPrintable(name + u": another room still shows"_s));
    if (room.command) {
      click(room.command);
    } else {
      QTest::keySequence(window_->windowHandle(), room.key);
    }
    // Compares addresses, not contents, so `shown` must not add rooms: a reallocation would leave
    // `room` dangling.
    QVERIFY2(shownRoom() == &room, qPrintable(name + u": it does not show once opened"_s));
    shown(room);
    QVERIFY2(room.cancel, qPrintable(name + u": its record has no cancel"_s));
    QTest::keyClick(window_->windowHandle(), Qt::Key_Escape);
    QVERIFY2(!shownRoom(), qPrintable(name + u": it still shows after Escape"_s));
  }
}
