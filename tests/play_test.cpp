// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing through the real cells and labels: picks and swaps with their scoring, the solved
// question, hints, the command labels' hover look, the rules panel and the exit question.

#include "tests/fixture.h"

#include "game/hints.h"
#include "game/rating.h"
#include "save/SaveRec.h"
#include "tests/rating_cases.h"
#include "window/design.h"

#include <QFile>
#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

using namespace ModZelvo;

namespace {

// Level 1, game 1 starts as АААА АГИП ППРР СТУЯ against the solution ПАПА УГАР ПАРИ СТАЯ.
constexpr int kStartInPlace = 8;

// A place on the window's own background: right of the command column, in the gap between its
// last command and LabPod.
QPoint Background(Game& game) {
  const QRect commands = game.label("L_Tabl")->geometry();
  const QRect hint = game.label("LabPod")->geometry();
  return {(commands.right() + game.window().width()) / 2, (commands.bottom() + hint.top()) / 2};
}

// The pointer over the middle of a cell's left or right half, which cell 0's reading tells apart.
QPoint OverLeftHalf() {
  // The cell's measures are design values, which ui::Px turns into the pixels a pointer position
  // needs. Half the width serves for the height too.
  return {ui::Px(kLeftHalfEnd / 2), ui::Px(kCellWidth / 2)};
}
QPoint OverRightHalf() {
  return {ui::Px((kLeftHalfEnd + kCellWidth) / 2), ui::Px(kCellWidth / 2)};
}

// A game after the name is entered and a first pick put back on cell 5, which leaves GoodMoves 1
// and AllMoves 1.
struct Playing : Game {
  // These clicks also count as play: Unchanged is false from here on. A test that needs a game
  // with no board click yet starts from Game itself, as firstHintAfterStartUp does.
  Playing() {
    enterName(u"Иван"_s);
    clickCell(5);
    clickCell(5);
  }
};

}  // namespace

// Every private slot but initTestCase and the _data ones is a test with a Game of its own. A slot
// named like a test with _data at the end fills its table, and the test then runs once for each
// row.
class PlayTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, before the first test. The default locale holds for the whole process, so text
  // formatted through it does not depend on the machine's settings.
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

  // Every board laid out is what the next move is scored against: as the first move on it, a pick
  // put back on its own cell is no good move, and a swap that puts one more letter in place is
  // one, whatever the board before held.
  void theFirstMoveOnANewBoard_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("putBack");
    // Four ways to get a board, each with two first moves, give eight rows.
    for (const QString& how : {u"start-up"_s, u"chosen"_s, u"loaded"_s, u"advanced"_s}) {
      QTest::addRow("%s, a pick put back", qPrintable(how)) << how << true;
      QTest::addRow("%s, one letter in", qPrintable(how)) << how << false;
    }
  }
  void theFirstMoveOnANewBoard() {
    QFETCH(QString, how);
    QFETCH(bool, putBack);
    Game game;
    game.enterName(u"Иван"_s);
    if (how != u"start-up") {
      // Level 1, game 1 all but solved: 14 or 15 letters in place, more than any start layout.
      const auto swaps = game.solve(true);
      // The old board's count has to be high for the test to tell anything. Were 14 carried over
      // to a new board, a swap that raises its letters in place from 8 to 9 would not count as a
      // good move.
      QVERIFY(PrevInPlace >= 14);
      if (how == u"advanced") {
        // The answer is set before the clicks because the second click solves the board and brings
        // up the question. solve(true) has left that last swap undone.
        game.answer({ui::kYes});
        game.clickCell(swaps.last().first);
        game.clickCell(swaps.last().second);
        QCOMPARE(game.window().caption(), u"ZELVO  уровень - 1    игра - 2"_s);
      }
    }
    if (how == u"chosen") {
      game.click("L_Bybor");
      // The labels count from 0 and the caption from 1: LabUrov(2) is level 3 and LabGame(4) is
      // game 5.
      game.click("LabUrov(2)");
      game.click("LabGame(4)");
      game.click("ComVybYes");
      QCOMPARE(game.window().caption(), u"ZELVO  уровень - 3    игра - 5"_s);
    }
    if (how == u"loaded") {
      SaveRec rec;
      rec.Name = u"Анна"_s;
      rec.Level = 4;
      rec.Game = 9;
      rec.GoodMoves = 29;
      rec.AllMoves = 50;
      // The rating agrees with the counters: 29 / 50 = 0.58.
      rec.Rating = 0.58;
      const RecordBytes bytes = ToBytes(rec);
      QFile file(u"dorvik.sav"_s);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QCOMPARE(file.write(bytes.data(), kRecordLength), qint64(kRecordLength));
      // Closing writes out what QFile still holds in its buffer, so the whole record is on disk
      // before the game reads it.
      file.close();
      game.click("L_Load");
      game.find<ui::ListBox>("ListLoad")->setListIndex(0);
      game.click("C_LoadYes");
      QCOMPARE(game.window().caption(), u"ZELVO  уровень - 4    игра - 9"_s);
    }
    const QString puzzle = CurPuzzle.text();
    const QString letters = game.board();
    // Counted here from the letters shown and the solution, not taken from InPlace, so the game's
    // own count is not used to check itself.
    int lettersInPlace = 0;
    for (int i = 0; i < kCells; ++i) {
      lettersInPlace += letters[i] == puzzle[i];
    }
    QCOMPARE(game.redCells().size(), lettersInPlace);

    // The counters are compared with their values before the move, since these differ by row: the
    // loaded game, for one, brings its own.
    const int good = GoodMoves;
    const int all = AllMoves;
    if (putBack) {
      game.clickCell(5);
      game.clickCell(5);
      QCOMPARE(GoodMoves, good);
      QCOMPARE(AllMoves, all);
    } else {
      // A letter out of place goes to where it belongs, from a cell where it is out of place too.
      int to = 0;
      while (letters[to] == puzzle[to]) {
        ++to;
      }
      int from = 0;
      // Such a cell exists on any unsolved board, because the board holds the same letters as the
      // solution. On level 1, game 1, cell 0 shows А and needs П, so to is 0. The first П that is
      // itself misplaced is in cell 7, where Р belongs, so from is 7, and the swap takes the count
      // from 8 to 9.
      while (letters[from] != puzzle[to] || letters[from] == puzzle[from]) {
        ++from;
      }
      game.clickCell(from);
      game.clickCell(to);
      // More than, not exactly one more: the letter that goes back to cell from may happen to
      // belong there too. Even then the move adds only 1 to GoodMoves.
      QVERIFY(InPlace > lettersInPlace);
      QCOMPARE(GoodMoves, good + 1);
      QCOMPARE(AllMoves, all + 1);
    }
    QCOMPARE(game.label("L_Och")->caption(), QString::number(GoodMoves));
  }

  // theFirstMoveOnANewBoard expects this same pick to change neither counter, so the 1 and 1 found
  // here are what the game starts with, not what the pick earned.
  void aPickPutBackRightAfterStartUp() {
    Game game;
    game.enterName(u"Иван"_s);
    game.clickCell(5);
    game.clickCell(5);
    QCOMPARE(GoodMoves, 1);
    QCOMPARE(AllMoves, 1);
    QCOMPARE(game.label("L_Och")->caption(), u"1"_s);
    const RatingCase& start = RatingCaseOf(1, 1);
    QCOMPARE(game.label("L_NRay")->caption(), QString::fromUtf16(start.text));
    QCOMPARE(game.bar(), LitBar(start.lit));
    QCOMPARE(PrevInPlace, qint16(kStartInPlace));
  }

  void aPickMarksTheCell() {
    Playing game;
    // The clicks in Playing have already cleared the flag, before any letter has changed its cell.
    QVERIFY(Unchanged == false);
    game.clickCell(6);
    QVERIFY(Picked);
    QCOMPARE(SelCell, qint16(6));
    QCOMPARE(game.cell(6)->appearance(), ui::k3D);
    for (int i = 0; i < kCells; ++i) {
      QCOMPARE(game.cell(i)->toolTipText(), u" Заменить букву"_s);
    }
    // Cell 6 of the start board holds И, and the spare cell takes over both its letter and its
    // picture while the pick lasts.
    QCOMPARE(game.shownLetter(kSpareCell), u"И"_s);
    QVERIFY(game.cell(kSpareCell)->picture() == game.cell(6)->picture());
    // The second click swaps И with the Р of cell 11 and ends the pick, so the cell's look and all
    // the tips go back.
    game.clickCell(11);
    QVERIFY(!Picked);
    QCOMPARE(game.cell(6)->appearance(), ui::kFlat);
    for (int i = 0; i < kCells; ++i) {
      QCOMPARE(game.cell(i)->toolTipText(), u" Выбрать букву"_s);
    }
  }

  // All rows start from the board given at kStartInPlace, with 8 letters in place. good and all
  // are what the swap adds to the counters, and inPlace is the count after it. Swapping a cell
  // with itself or with an equal letter costs no move.
  void swaps_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("good");
    QTest::addColumn<int>("all");
    QTest::addColumn<int>("inPlace");
    QTest::newRow("same cell twice") << 0 << 0 << 0 << 0 << 8;
    QTest::newRow("equal letters") << 0 << 2 << 0 << 0 << 8;
    // П comes to cell 0, where it belongs, but leaves cell 8, where it belonged too. The count
    // stays at 8, so the move is counted but is not a good one.
    QTest::newRow("one in, one out") << 0 << 8 << 0 << 1 << 8;
    QTest::newRow("one in") << 7 << 11 << 1 << 1 << 9;
    // Cell 0 needs П and cell 9 needs А, so both letters land in place and the count goes from 8
    // to 10. It is still one good move, not two.
    QTest::newRow("two in at once") << 0 << 9 << 1 << 1 << 10;
    // А leaves its place in cell 1, and neither П in cell 1 nor А in cell 7 is right, so the count
    // falls to 7.
    QTest::newRow("one out") << 1 << 7 << 0 << 1 << 7;
  }
  void swaps() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, good);
    QFETCH(int, all);
    QFETCH(int, inPlace);
    Playing game;
    const QString before = game.board();
    const int goodBefore = GoodMoves;
    const int allBefore = AllMoves;
    game.clickCell(first);
    game.clickCell(second);
    QString expected = before;
    std::swap(expected[first], expected[second]);
    QCOMPARE(game.board(), expected);
    // The letters shown and the game's own array must agree. The cast reads the array's 16
    // elements as UTF-16 characters.
    QCOMPARE(game.board(), QString(reinterpret_cast<const QChar*>(Board.data()), 16));
    QCOMPARE(GoodMoves - goodBefore, good);
    QCOMPARE(AllMoves - allBefore, all);
    QCOMPARE(InPlace, qint16(inPlace));
    // After a swap the two counts are equal again, whether it was good or not, so the next move is
    // scored against the board as it now stands.
    QCOMPARE(PrevInPlace, qint16(inPlace));
    QCOMPARE(game.label("L_Och")->caption(), QString::number(GoodMoves));
    QCOMPARE(game.label("L_NRay")->caption(), RatingText(RatingOf(GoodMoves, AllMoves)));
    const QString puzzle = CurPuzzle.text();
    for (int i = 0; i < kCells; ++i) {
      // The tile's colour follows from the letter: red in place, blue out of place. All the cells
      // are checked, so a swap that repainted a wrong cell would show.
      QVERIFY(game.board()[i] == puzzle[i] ? game.showsRedTile(i) : game.showsBlueTile(i));
    }
  }

  void solvedBoardAsksAndNoKeepsItInPlay() {
    Playing game;
    const auto swaps = game.solve(true);
    // One swap is still missing, so nothing has been asked yet. The list of boxes grows over the
    // whole test, which is why the counts below go 1, 2, 3.
    QVERIFY(game.boxes().empty());
    game.answer({ui::kNo});
    game.clickCell(swaps.last().first);
    game.clickCell(swaps.last().second);
    QCOMPARE(game.boxes().size(), std::size_t(1));
    QCOMPARE(game.boxes()[0].text, u"Следующая Игра ?"_s);
    QCOMPARE(game.boxes()[0].title, u" РЕШЕНО ВЕРНО !"_s);
    QCOMPARE(game.boxes()[0].buttons, ui::Buttons::YesNo);
    QCOMPARE(game.boxes()[0].icon, ui::Icon::Information);
    QCOMPARE(game.board(), CurPuzzle.text());
    QCOMPARE(game.window().caption(), u"ZELVO  уровень - 1    игра - 1"_s);
    // Two equal letters exchanged on the solved board ask again.
    game.answer({ui::kNo});
    // Both clicks fall on cell 0, so the board does not change, yet the second click finds it
    // solved and asks.
    game.clickCell(0);
    game.clickCell(0);
    QCOMPARE(game.boxes().size(), std::size_t(2));
    // Breaking the solution and restoring it asks again.
    game.clickCell(0);
    // The solution begins with ПА, so this swap gives АП and the board is no longer solved: the
    // number of boxes stays at 2. The same swap once more restores it.
    game.clickCell(1);
    QCOMPARE(game.boxes().size(), std::size_t(2));
    game.answer({ui::kYes});
    game.clickCell(0);
    game.clickCell(1);
    QCOMPARE(game.boxes().size(), std::size_t(3));
    QCOMPARE(game.window().caption(), u"ZELVO  уровень - 1    игра - 2"_s);
  }

  void advancingKeepsTheCounters_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("game");
    QTest::addColumn<QString>("next");
    QTest::newRow("within a level") << 3 << 7 << u"ZELVO  уровень - 3    игра - 8"_s;
    QTest::newRow("to the last game of a level") << 5 << 23 << u"ZELVO  уровень - 5    игра - 24"_s;
    // A level has 24 games, so after level 1, game 24 comes level 2, game 1.
    QTest::newRow("to the next level") << 1 << 24 << u"ZELVO  уровень - 2    игра - 1"_s;
  }
  void advancingKeepsTheCounters() {
    QFETCH(int, level);
    QFETCH(int, game);
    QFETCH(QString, next);
    Playing play;
    play.layOut(level, game);
    const auto swaps = play.solve(true);
    // Set only after solve, whose own swaps change the counters. The last swap is a good move and
    // makes them 30 and 40, and these must outlast the new board.
    GoodMoves = 29;
    AllMoves = 39;
    play.answer({ui::kYes});
    play.clickCell(swaps.last().first);
    play.clickCell(swaps.last().second);
    QCOMPARE(play.window().caption(), next);
    QCOMPARE(GoodMoves, 30);
    QCOMPARE(AllMoves, 40);
    const RatingCase& shown = RatingCaseOf(30, 40);
    QCOMPARE(play.label("L_NRay")->caption(), QString::fromUtf16(shown.text));
    QCOMPARE(play.bar(), LitBar(shown.lit));
    // A new board shows its solution's letters in sorted order: ПАПА УГАР ПАРИ СТАЯ is laid out as
    // АААА АГИП ППРР СТУЯ.
    QCOMPARE(play.board(), Sorted(CurPuzzle.text()));
    int lettersInPlace = 0;
    for (int i = 0; i < kCells; ++i) {
      lettersInPlace += play.board()[i] == CurPuzzle.text()[i];
    }
    // The new board's own count must replace the 16 of the board just solved, or no first move on
    // it could be a good one.
    QCOMPARE(PrevInPlace, qint16(lettersInPlace));
    QCOMPARE(play.redCells().size(), lettersInPlace);
  }

  void lastGameWithTheSaveableFlagOnFinishes() {
    Playing game;
    // Level 9, game 24 is the last one, with no next game to ask about.
    game.layOut(9, 24);
    const auto swaps = game.solve(true);
    game.answer({ui::kOk});
    game.clickCell(swaps.last().first);
    game.clickCell(swaps.last().second);
    QCOMPARE(game.boxes().size(), std::size_t(1));
    QCOMPARE(game.boxes()[0].text, u"Это была последняя Игра !"_s);
    QCOMPARE(game.boxes()[0].title, u" П О З Д Р А В Л Я Ю !"_s);
    QCOMPARE(game.boxes()[0].buttons, ui::Buttons::Ok);
    QCOMPARE(game.boxes()[0].icon, ui::Icon::Exclamation);
    // The save panel comes first; the program ends once it is answered and its outcome shown.
    QVERIFY(game.find<ui::Frame>("Fr_Save")->isVisible());
    QVERIFY(!game.ended());
    // This answer is for the message that C_SaveNo brings up. The program counts as ended only
    // after it.
    game.answer({ui::kOk});
    game.click("C_SaveNo");
    QVERIFY(game.ended());
    QCOMPARE(game.boxes().back().text, u"Игра не сохранена. Программа закрывается."_s);
  }

  void lastGameWithTheSaveableFlagOffAsks() {
    Playing game;
    game.layOut(9, 24);
    // With the flag off the last game is treated like any other: the usual question comes, and Yes
    // leads round to level 1, game 1.
    game.breakSeries();
    const auto swaps = game.solve(true);
    game.answer({ui::kYes});
    game.clickCell(swaps.last().first);
    game.clickCell(swaps.last().second);
    QCOMPARE(game.boxes()[0].text, u"Следующая Игра ?"_s);
    QVERIFY(!game.ended());
    QCOMPARE(game.window().caption(), u"ZELVO  уровень - 1    игра - 1"_s);
  }

  void aPendingPickEndsWhenABoardIsLaidOut() {
    Playing game;
    game.clickCell(6);
    QVERIFY(Picked);
    // Had the pick outlived the old board, the click on cell 0 below would swap it with cell 6
    // instead of picking it.
    game.layOut(2, 5);
    QVERIFY(!Picked);
    QCOMPARE(game.cell(6)->appearance(), ui::kFlat);
    for (int i = 0; i < kCells; ++i) {
      QCOMPARE(game.cell(i)->toolTipText(), u" Выбрать букву"_s);
    }
    // The next two clicks are a pick and a swap of the new board's own letters.
    game.clickCell(0);
    QVERIFY(Picked);
    game.clickCell(15);
    // The comparison is of sorted letters, as the swap changes only their order. A letter left
    // over from the old board would make the two differ.
    QCOMPARE(Sorted(game.board()), Sorted(CurPuzzle.text()));
  }

  // Cells count from 0, row by row. Cells 1 to 3 of the top row ask for their column, and 4, 8 and
  // 12 of the left column for their row. Cell 0 can mean either, and the rest cancel. The word is
  // the solution's, not what the board shows: column 0 of ПАПА, УГАР, ПАРИ, СТАЯ reads ПУПС.
  void hints_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QPoint>("pointer");  // where the pointer last moved over the cell
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("cost");
    QTest::newRow("cell 0, left half: column ПУПС") << 0 << OverLeftHalf() << u"игрушка"_s << 2;
    QTest::newRow("cell 0, right half: row ПАПА") << 0 << OverRightHalf() << u"родственник"_s << 2;
    QTest::newRow("cell 3: column АРИЯ") << 3 << OverLeftHalf() << u"оперная партия"_s << 2;
    QTest::newRow("cell 12: row СТАЯ") << 12 << OverLeftHalf() << u"группа животных"_s << 2;
    QTest::newRow("cell 4: row УГАР") << 4 << OverLeftHalf() << u"удушливый газ"_s << 2;
    QTest::newRow("cell 1: column АГАТ") << 1 << OverLeftHalf() << u"камень"_s << 2;
    QTest::newRow("cell 5 cancels") << 5 << OverLeftHalf() << u"Подсказка"_s << 0;
    QTest::newRow("cell 15 cancels") << 15 << OverLeftHalf() << u"Подсказка"_s << 0;
  }
  void hints() {
    QFETCH(int, cell);
    QFETCH(QPoint, pointer);
    QFETCH(QString, caption);
    QFETCH(int, cost);
    Playing game;
    const int allBefore = AllMoves;
    const int goodBefore = GoodMoves;
    const QString board = game.board();
    game.click("LabPod");
    QCOMPARE(HintMode, qint16(-1));
    // The move must come before the click, because it is the pointer's movement that sets whether
    // cell 0 means its row or its column.
    game.moveOver(game.cell(cell), pointer);
    game.click(game.cell(cell), pointer);
    QCOMPARE(game.label("LabPod")->caption(), caption);
    // A hint adds 2 to AllMoves and nothing to GoodMoves, so it lowers the rating without counting
    // as a good move. Cancelling is free.
    QCOMPARE(AllMoves - allBefore, cost);
    QCOMPARE(GoodMoves, goodBefore);
    // In the hint mode a click on a cell chooses a word and picks no letter, so the board stays as
    // it was.
    QCOMPARE(game.board(), board);
    QCOMPARE(HintMode, qint16(0));
    QCOMPARE(game.label("LabPod")->appearance(), ui::kFlat);
    QCOMPARE(game.label("LabPod")->toolTipText(), u" Подсказать значение слова "_s);
    for (int i = 0; i < kCells; ++i) {
      QCOMPARE(game.cell(i)->mousePointer(), 1);
      QCOMPARE(game.cell(i)->toolTipText(), u" Выбрать букву"_s);
    }
  }

  void firstHintAfterStartUp() {
    Game game;
    game.enterName(u"Иван"_s);
    game.click("LabPod");
    game.click(game.cell(3));
    // The counter starts at 1 and the hint adds 2.
    QCOMPARE(AllMoves, 3);
    QCOMPARE(game.label("L_Och")->caption(), u"1"_s);
    const RatingCase& shown = RatingCaseOf(1, 3);
    QCOMPARE(game.label("L_NRay")->caption(), QString::fromUtf16(shown.text));
    QCOMPARE(game.bar(), LitBar(shown.lit));
    // A hint changes the counters but is not play on the board, so the exit question gives no
    // warning after it, as exitQuestion also checks.
    QVERIFY(Unchanged);
  }

  // Column 1 of this puzzle is ОТЧЕ, the one word whose definition was once left empty.
  void theHintForOtcheShowsItsDefinition() {
    Playing game;
    game.layOut(6, 15);
    const int allBefore = AllMoves;
    game.click("LabPod");
    game.click(game.cell(1));
    // Checked first, so that the lines after it are surely about this word: Words and Meanings
    // share the index.
    QCOMPARE(Words[248].text(), u"ОТЧЕ"_s);
    QVERIFY(!Meanings[248].isEmpty());
    QCOMPARE(game.label("LabPod")->caption(), Meanings[248]);
    QCOMPARE(AllMoves - allBefore, 2);
  }

  void enteringTheHintMode() {
    Playing game;
    game.click("LabPod");
    QCOMPARE(game.label("LabPod")->caption(), u"В каких строках или столбцах?"_s);
    QCOMPARE(game.label("LabPod")->toolTipText(), u" Отменить подсказку "_s);
    QCOMPARE(game.label("LabPod")->appearance(), ui::k3D);
    // One number for each cell, row by row. The tips below show their sense: 7 goes with a column,
    // 9 with a row, 12 with cancelling, and 5 with cell 0 while it can still mean either.
    const int pointers[16] = {5, 7, 7, 7, 9, 12, 12, 12, 9, 12, 12, 12, 9, 12, 12, 12};
    for (int i = 0; i < kCells; ++i) {
      QCOMPARE(game.cell(i)->mousePointer(), pointers[i]);
    }
    QCOMPARE(game.cell(0)->toolTipText(), u" Эти строка или столбец ?"_s);
    QCOMPARE(game.cell(2)->toolTipText(), u" Этот столбец ?"_s);
    QCOMPARE(game.cell(8)->toolTipText(), u" Эта строка ?"_s);
    QCOMPARE(game.cell(9)->toolTipText(), u" Отменить подсказку "_s);
    // Any cell's movement sets the reading of cell 0.
    game.moveOver(game.cell(10), OverRightHalf());
    QCOMPARE(game.cell(0)->mousePointer(), 9);
    QCOMPARE(game.cell(0)->toolTipText(), u" Эта строка ?"_s);
    game.moveOver(game.cell(10), OverLeftHalf());
    QCOMPARE(game.cell(0)->mousePointer(), 7);
    QCOMPARE(game.cell(0)->toolTipText(), u" Этот столбец ?"_s);
    // A second click on the label leaves at no cost.
    const int allBefore = AllMoves;
    game.click("LabPod");
    QCOMPARE(HintMode, qint16(0));
    QCOMPARE(AllMoves, allBefore);
    QCOMPARE(game.label("LabPod")->caption(), u"Подсказка"_s);
    for (int i = 0; i < kCells; ++i) {
      // Here the tip ends in a space, unlike the one after a pick or a given hint. The comparison
      // is exact, so the two texts are not interchangeable.
      QCOMPARE(game.cell(i)->toolTipText(), u" Выбрать букву "_s);
      QCOMPARE(game.cell(i)->mousePointer(), 1);
    }
  }

  // The click on the label is ignored altogether: the mode stays off, and the pick is still there
  // to be finished.
  void noHintWhileALetterIsPicked() {
    Playing game;
    game.clickCell(6);
    game.click("LabPod");
    QCOMPARE(HintMode, qint16(0));
    QCOMPARE(game.label("LabPod")->caption(), u"Подсказка"_s);
    QVERIFY(Picked);
  }

  void theNextBoardClickClearsTheDefinition() {
    Playing game;
    game.click("LabPod");
    game.click(game.cell(12));
    QCOMPARE(game.label("LabPod")->caption(), u"группа животных"_s);
    // One click does both things: it puts the label's usual caption back and picks the letter
    // under it.
    game.clickCell(6);
    QCOMPARE(game.label("LabPod")->caption(), u"Подсказка"_s);
    QVERIFY(Picked);
  }

  void hoverCycle() {
    Playing game;
    // Each command, then the gap between it and the label below it, which is the window's own
    // background.
    const char* column[] = {"L_Bybor", "L_Save", "L_Load", "L_Rulez", "L_Tabl", "LabPod"};
    // The loop stops one short of the end, since each step needs the label below. LabPod, the
    // last, has its turn after the loop.
    for (int i = 0; i + 1 < int(std::size(column)); ++i) {
      ui::Label* command = game.label(column[i]);
      const QRect below = game.label(column[i + 1])->geometry();
      game.moveOver(command, command->rect().center());
      QCOMPARE(command->appearance(), ui::k3D);
      const QRect at = command->geometry();
      // Only the window's own background puts a label out, so the pointer is moved to the middle
      // of the gap, halfway between the label's bottom and the top of the next one.
      game.moveOver(&game.window(), QPoint(at.center().x(), (at.bottom() + below.top()) / 2));
      QCOMPARE(command->appearance(), ui::kFlat);
      QCOMPARE(command->foreColor(), game.label("LForeColor")->foreColor());
    }
    // Jumping from a label onto the board keeps it lit.
    game.moveOver("LabPod", game.label("LabPod")->rect().center());
    game.moveOver(game.cell(5));
    QCOMPARE(game.label("LabPod")->appearance(), ui::k3D);
    game.moveOver(&game.window(), Background(game));
    QCOMPARE(game.label("LabPod")->appearance(), ui::kFlat);
    // A disabled label never lights.
    game.label("L_Save")->setEnabled(false);
    game.moveOver("L_Save", game.label("L_Save")->rect().center());
    QCOMPARE(game.label("L_Save")->appearance(), ui::kFlat);
    // The hint mode's raised label turns flat over the background; the mode stays.
    game.click("LabPod");
    game.moveOver(&game.window(), Background(game));
    // The raised look and the mode are separate: only the look is lost here, and HintMode keeps
    // its -1.
    QCOMPARE(game.label("LabPod")->appearance(), ui::kFlat);
    QCOMPARE(HintMode, qint16(-1));
  }

  void rulesPanel() {
    Playing game;
    game.moveOver("L_Rulez", game.label("L_Rulez")->rect().center());
    game.click("L_Rulez");
    auto* panel = game.find<ui::Frame>("FrPlayer");
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->pos(), QPoint(ui::Px(60), 0));
    // The same panel also holds the name box and its button. When it opens for the rules, both
    // must stay out of sight, the second time as well.
    QVERIFY(!game.find<ui::TextBox>("T_Igr")->visible());
    QVERIFY(!game.find<ui::Button>("ComOK")->visible());
    for (int i = 0; i < 5; ++i) {
      QVERIFY(game.label(QStringLiteral("Label6(%1)").arg(i))->isVisible());
    }
    // The margin outside the five lines does nothing; a line closes the panel.
    game.click(panel, game.label("Label6(0)")->geometry().topLeft() / 2);
    QVERIFY(panel->isVisible());
    game.click("Label6(4)");
    QVERIFY(!panel->isVisible());
    // The pointer has not crossed the window's background since it lit the label, so closing the
    // panel leaves the label raised.
    QCOMPARE(game.label("L_Rulez")->appearance(), ui::k3D);
    game.click("L_Rulez");
    QVERIFY(panel->isVisible());
    QVERIFY(!game.find<ui::TextBox>("T_Igr")->visible());
    game.click("Label6(3)");
    QVERIFY(!panel->isVisible());
  }

  void exitQuestion_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("question");
    QTest::newRow("right after start-up") << u"start"_s << u"Выйти из игры ?"_s;
    QTest::newRow("after a board click") << u"click"_s << u"Выйти из игры  БЕЗ   СОХРАНЕНИЯ ?"_s;
    QTest::newRow("after hints only") << u"hint"_s << u"Выйти из игры ?"_s;
    // This row also clicks the board. With the flag off there is no game to save, so the warning
    // about leaving without saving is dropped.
    QTest::newRow("saveable flag off") << u"unsaveable"_s << u"Выйти из игры ?"_s;
  }
  void exitQuestion() {
    QFETCH(QString, before);
    QFETCH(QString, question);
    Game game;
    // The first row asks with the name not yet entered, so the question has to work at that point
    // too.
    if (before != u"start") {
      game.enterName(u"Иван"_s);
    }
    if (before == u"click" || before == u"unsaveable") {
      game.clickCell(6);
    }
    if (before == u"hint") {
      game.click("LabPod");
      game.click(game.cell(3));
    }
    if (before == u"unsaveable") {
      game.breakSeries();
    }
    game.answer({ui::kNo});
    // No keeps the window open, and requestClose reports that. The same request answered with Yes
    // then closes it.
    QVERIFY(!game.requestClose());
    QCOMPARE(game.boxes().back().text, question);
    QCOMPARE(game.boxes().back().title, u" ВНИМАНИЕ !"_s);
    QCOMPARE(game.boxes().back().icon, ui::Icon::Stop);
    QCOMPARE(game.boxes().back().buttons, ui::Buttons::YesNo);
    QVERIFY(game.window().isVisible());
    game.answer({ui::kYes});
    QVERIFY(game.requestClose());
    QVERIFY(!game.window().isVisible());
  }

  void answeringNoLeavesEverythingAsItWas() {
    Playing game;
    game.clickCell(6);
    const QString board = game.board();
    const int good = GoodMoves;
    const int all = AllMoves;
    game.answer({ui::kNo});
    QVERIFY(!game.requestClose());
    QCOMPARE(game.boxes().back().text, u"Выйти из игры  БЕЗ   СОХРАНЕНИЯ ?"_s);
    QCOMPARE(game.board(), board);
    QCOMPARE(GoodMoves, good);
    QCOMPARE(AllMoves, all);
    // The question must not end a pick that is under way. The click on cell 11 below can finish it
    // only if cell 6 is still remembered.
    QVERIFY(Picked);
    QCOMPARE(game.cell(6)->appearance(), ui::k3D);
    // The pick goes on where it was.
    game.clickCell(11);
    QVERIFY(!Picked);
    game.answer({ui::kNo});
    QVERIFY(!game.requestClose());
    QCOMPARE(game.boxes().back().text, u"Выйти из игры  БЕЗ   СОХРАНЕНИЯ ?"_s);
  }

  void aSaveSilencesTheWarningUntilTheNextMove() {
    Playing game;
    game.clickCell(0);
    // This swap puts two letters in place, so there is progress to lose, and the first question
    // warns of it.
    game.clickCell(9);
    game.answer({ui::kNo});
    QVERIFY(!game.requestClose());
    QCOMPARE(game.boxes().back().text, u"Выйти из игры  БЕЗ   СОХРАНЕНИЯ ?"_s);
    game.click("L_Save");
    game.click("C_SaveYes");
    QVERIFY(!game.find<ui::Frame>("Fr_Save")->isVisible());
    game.answer({ui::kNo});
    QVERIFY(!game.requestClose());
    // After the save the plain question is back, although the board is the same as before it.
    QCOMPARE(game.boxes().back().text, u"Выйти из игры ?"_s);
    // The next pick on the board is play that the save does not hold.
    game.clickCell(6);
    game.answer({ui::kNo});
    QVERIFY(!game.requestClose());
    QCOMPARE(game.boxes().back().text, u"Выйти из игры  БЕЗ   СОХРАНЕНИЯ ?"_s);
  }
};

// Supplies main, which creates the application object the widgets need and runs the slots. The
// class is declared in a source file, so the code moc makes for it has to be included below.
QTEST_MAIN(PlayTest)
#include "play_test.moc"
