// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the game on plain data, without a window: the start layout of every puzzle, picks
// and swaps, a move's score and what follows it, the rating and its bar, the next game of the
// series, the head cells with their words, and the dictionary lookup.

#include "content/tables.h"
#include "game/ModZelvo.h"
#include "game/board.h"
#include "game/hints.h"
#include "game/rating.h"
#include "game/series.h"
#include "game/turn.h"
#include "tests/compare.h"
#include "tests/rating_cases.h"

#include <QLocale>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

// Checks the game's rules as plain function calls: a puzzle is laid out, clicks and counters go
// in, and the returned board, turn, score or rating is compared with fixed expectations. The three
// tables declared below are filled once before the first test and then only read, while each test
// builds its own board, play or game state, so the tests do not depend on one another's order.
// Most tests take their cases from a function of the same name ending in _data, and the enums
// registered here can be columns of those tables.
Q_DECLARE_METATYPE(Head)
Q_DECLARE_METATYPE(AfterSwap)
Q_DECLARE_METATYPE(TurnKind)

namespace {

// Indexed by level and then game, both counted from 1, so puzzles[1][1] is the first game.
PuzzleTable puzzles;
WordTable words;
MeaningTable meanings;

// The cast needs the board to hold its letters as adjacent 16-bit units. The default count stops
// after the sixteen cells and so leaves out the spare cell, which repeats a letter and would spoil
// a comparison with the puzzle. QString copies the letters, so the result outlives the board.
QString Letters(const BoardLetters& board, int count = kCells) {
  return QString(reinterpret_cast<const QChar*>(board.data()), count);
}

// Goes through the text type's assignment from a QString, so that a test can write its puzzle as a
// literal of sixteen letters, row by row.
PuzzleText Puzzle(const QString& text) {
  PuzzleText puzzle;
  puzzle = text;
  return puzzle;
}

WordText Word(const QString& text) {
  WordText word;
  word = text;
  return word;
}

// Level 1, game 1, the rows ПАПА УГАР ПАРИ СТАЯ.
const QString kFirstPuzzle = u"ПАПАУГАРПАРИСТАЯ"_s;

// A click on the hint label, among the clicks on cells of a turn table.
constexpr int kHintLabel = -1;

// Level 1, game 1 as it starts: laid out, one good move of one, nothing played.
Play FirstGameAtStart(const PuzzleText& puzzle) {
  // The counters are set before LayOut, which keeps them and fills in the board and its count of
  // letters in place, 8 for the first puzzle. They start at one of one, so every total expected in
  // the turn tests includes that first move.
  Play play;
  play.GoodMoves = 1;
  play.AllMoves = 1;
  play.Unchanged = true;
  return LayOut(play, puzzle);
}

// Plays the clicks one after another and gives the last turn on a cell.
Turned PlayClicks(Play& play, const QList<int>& clicks, const TurnSetting& setting) {
  // Play is changed in place while the returned turn stays that of the last cell click. After a
  // trailing click on the hint label the two differ, so callers read counters and hint mode from
  // play and only kind, score and next from the result. With no cell clicked the result is a
  // default Turned.
  Turned last;
  for (const int click : clicks) {
    if (click == kHintLabel) {
      play = ClickHintLabel(play);
      continue;
    }
    // ClickCell leaves its argument alone and returns the new state, so the result has to be
    // stored back or the next click would start from the old board.
    last = ClickCell(play, click, setting);
    play = last.after;
  }
  return last;
}

}  // namespace

class RulesTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before any other slot, including the _data ones, so the tables are filled by
  // the time a test reads them. The Russian default locale gives the decimal comma that the
  // expected rating texts contain, as in 0,5.
  void initTestCase() {
    FillBase(puzzles, words, meanings);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  }

  void theFirstPuzzlesLayout() {
    const PuzzleText puzzle = Puzzle(kFirstPuzzle);
    const BoardLetters board = StartLayout(puzzle);
    QCOMPARE(Letters(board), u"АААААГИПППРРСТУЯ"_s);
    QList<int> cellsInPlace;
    for (int i = 0; i < kCells; ++i) {
      if (StandsInPlace(board, puzzle, i)) {
        cellsInPlace << i;
      }
    }
    QCOMPARE(cellsInPlace, (QList<int>{1, 3, 5, 8, 10, 12, 13, 15}));
    QCOMPARE(CountInPlace(board, puzzle), qint16(8));
  }

  // Every built-in puzzle starts sorted, never solved, with its own letters, and the spare cell
  // holds one of them.
  void everyLayout_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("game");
    // One row for each built-in puzzle, so that a failure names its level and game.
    for (int level = 1; level <= kLevels; ++level) {
      for (int game = 1; game <= kGamesPerLevel; ++game) {
        QTest::addRow("level %d, game %d", level, game) << level << game;
      }
    }
  }
  void everyLayout() {
    QFETCH(int, level);
    QFETCH(int, game);
    const PuzzleText& puzzle = puzzles[level][game];
    const BoardLetters board = StartLayout(puzzle);
    // The expected board is worked out here by an independent sort, which also proves that no
    // letter is lost or added.
    QString sorted = puzzle.text();
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(Letters(board), sorted);
    QVERIFY(sorted.contains(QChar(board[kSpareCell])));
    int matching = 0;
    for (int i = 0; i < kCells; ++i) {
      // A comparison adds 1 when true, so this recounts the letters in place without CountInPlace
      // and can confirm its answer.
      matching += board[i] == puzzle.at(i);
    }
    QCOMPARE(CountInPlace(board, puzzle), qint16(matching));
    // A layout with all letters in place would begin as a solved game, with no swap left to make.
    QVERIFY(matching < kCells);
  }

  void picksAndSwaps_data() {
    QTest::addColumn<int>("picked");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("same");
    QTest::addColumn<int>("inPlace");
    QTest::newRow("the same cell twice") << 5 << 5 << u"АААААГИПППРРСТУЯ"_s << true << 8;
    QTest::newRow("equal letters") << 0 << 2 << u"АААААГИПППРРСТУЯ"_s << true << 8;
    QTest::newRow("one in, one out") << 0 << 8 << u"ПААААГИПАПРРСТУЯ"_s << false << 8;
    QTest::newRow("one in") << 7 << 11 << u"АААААГИРППРПСТУЯ"_s << false << 9;
    QTest::newRow("two in at once") << 0 << 9 << u"ПААААГИППАРРСТУЯ"_s << false << 10;
    QTest::newRow("one out") << 1 << 7 << u"АПАААГИАППРРСТУЯ"_s << false << 7;
  }
  void picksAndSwaps() {
    QFETCH(int, picked);
    QFETCH(int, clicked);
    QFETCH(QString, after);
    QFETCH(bool, same);
    QFETCH(int, inPlace);
    const PuzzleText puzzle = Puzzle(kFirstPuzzle);
    BoardLetters board = StartLayout(puzzle);
    PickLetter(board, picked);
    QCOMPARE(board[kSpareCell], board[picked]);
    QCOMPARE(SwapLetters(board, picked, clicked), same);
    QCOMPARE(Letters(board), after);
    QCOMPARE(CountInPlace(board, puzzle), qint16(inPlace));
  }

  void scoring_data() {
    QTest::addColumn<int>("inPlace");
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("same");
    QTest::addColumn<int>("good");
    QTest::addColumn<int>("all");
    QTest::newRow("one more in place") << 9 << 8 << false << 1 << 1;
    // The good move depends only on the count having risen, not on how far: 10 against 8 still
    // gives one.
    QTest::newRow("two more count once") << 10 << 8 << false << 1 << 1;
    QTest::newRow("as many as before") << 8 << 8 << false << 0 << 1;
    QTest::newRow("fewer") << 7 << 8 << false << 0 << 1;
    QTest::newRow("equal letters") << 8 << 8 << true << 0 << 0;
    // The two parts of a score are independent. Equal letters keep the move out of all moves, but
    // a count above the earlier one still earns a good move, so 8 against 0 gives 1 and 0.
    QTest::newRow("equal letters against a lower count") << 8 << 0 << true << 1 << 0;
    QTest::newRow("the last letter in") << 16 << 15 << false << 1 << 1;
    QTest::newRow("equal letters on a solved board") << 16 << 16 << true << 0 << 0;
  }
  void scoring() {
    QFETCH(int, inPlace);
    QFETCH(int, before);
    QFETCH(bool, same);
    QFETCH(int, good);
    QFETCH(int, all);
    QCOMPARE(ScoreOf(qint16(inPlace), qint16(before), same), (MoveScore{good, all}));
  }

  void whatFollowsASwap_data() {
    QTest::addColumn<int>("inPlace");
    QTest::addColumn<bool>("saveable");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("game");
    QTest::addColumn<AfterSwap>("next");
    QTest::newRow("not solved") << 15 << true << 1 << 1 << AfterSwap::Play;
    // An unsolved board is decided first: with 15 in place the play goes on, whatever the game
    // number or saveable flag.
    QTest::newRow("not solved, the last game") << 15 << true << 9 << 24 << AfterSwap::Play;
    QTest::newRow("solved") << 16 << true << 1 << 1 << AfterSwap::AskNextGame;
    QTest::newRow("solved, the last of a level") << 16 << true << 1 << 24 << AfterSwap::AskNextGame;
    QTest::newRow("solved, game 23 of level 9") << 16 << true << 9 << 23 << AfterSwap::AskNextGame;
    // Finishing the series takes three things together: all sixteen letters in place, level 9 game
    // 24, and a saveable play. The next row drops only the last and gets the ordinary question.
    QTest::newRow("the last game, saveable") << 16 << true << 9 << 24 << AfterSwap::FinishSeries;
    QTest::newRow("the last game, not saveable")
        << 16 << false << 9 << 24 << AfterSwap::AskNextGame;
  }
  void whatFollowsASwap() {
    QFETCH(int, inPlace);
    QFETCH(bool, saveable);
    QFETCH(int, level);
    QFETCH(int, game);
    QFETCH(AfterSwap, next);
    QCOMPARE(WhatFollows(qint16(inPlace), saveable, qint16(level), qint16(game)), next);
  }

  // Turns on level 1, game 1 from its start, eight letters in place: what each click turns out to
  // be and what the counters, the letters in place, the pick and the hint mode hold after it.
  void turns_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<TurnKind>("kind");
    QTest::addColumn<int>("good");
    QTest::addColumn<int>("all");
    QTest::addColumn<int>("prevInPlace");
    QTest::addColumn<bool>("unchanged");
    QTest::addColumn<bool>("picked");
    QTest::addColumn<bool>("hintMode");
    // A pick already clears Unchanged, though no letter has moved and no counter has changed.
    QTest::newRow("a pick") << QList<int>{5} << TurnKind::Pick << 1 << 1 << 8 << false << true
                            << false;
    // The second click is still a swap and ends the pick, but equal letters add nothing, so the
    // counters stay at one of one.
    QTest::newRow("the same cell twice")
        << QList<int>{5, 5} << TurnKind::Swap << 1 << 1 << 8 << false << false << false;
    QTest::newRow("equal letters")
        << QList<int>{0, 2} << TurnKind::Swap << 1 << 1 << 8 << false << false << false;
    QTest::newRow("one in") << QList<int>{7, 11} << TurnKind::Swap << 2 << 2 << 9 << false << false
                            << false;
    QTest::newRow("one in, one out")
        << QList<int>{0, 8} << TurnKind::Swap << 1 << 2 << 8 << false << false << false;
    QTest::newRow("two in at once")
        << QList<int>{0, 9} << TurnKind::Swap << 2 << 2 << 10 << false << false << false;
    QTest::newRow("one out") << QList<int>{1, 7} << TurnKind::Swap << 1 << 2 << 7 << false << false
                             << false;
    // The second pair undoes the first. The first swap goes from 8 to 9 and gives two of two; the
    // second falls back to 8 and adds only to all moves, giving two of three. Scored against the
    // starting 8 it would look like no change, so the expected 8 also shows that PrevInPlace
    // follows each swap.
    QTest::newRow("two swaps, the second scored against the first")
        << QList<int>{7, 11, 7, 11} << TurnKind::Swap << 2 << 3 << 8 << false << false << false;
    // A hint adds two to all moves and none to good moves, so one of one becomes one of three. It
    // leaves Unchanged set and switches the hint mode off again.
    QTest::newRow("a hint on a column")
        << QList<int>{kHintLabel, 3} << TurnKind::Hint << 1 << 3 << 8 << true << false << false;
    QTest::newRow("a hint on a row")
        << QList<int>{kHintLabel, 12} << TurnKind::Hint << 1 << 3 << 8 << true << false << false;
    // The label is clicked before each hint because one hint uses up the mode. The cost is added
    // twice: 1 + 2 + 2 = 5.
    QTest::newRow("two hints") << QList<int>{kHintLabel, 12, kHintLabel, 4} << TurnKind::Hint << 1
                               << 5 << 8 << true << false << false;
    // Cell 5 heads neither a row nor a column, so the click costs nothing, yet it still ends the
    // hint mode.
    QTest::newRow("no word under the cell")
        << QList<int>{kHintLabel, 5} << TurnKind::NoHint << 1 << 1 << 8 << true << false << false;
    // The label does nothing while a letter is picked. The last turn on a cell is therefore still
    // the pick, and the hint mode stays off.
    QTest::newRow("the hint label while a letter is picked")
        << QList<int>{5, kHintLabel} << TurnKind::Pick << 1 << 1 << 8 << false << true << false;
    // A second click on the label switches the mode off, so the click on cell 5 is a pick and not
    // a search for a word.
    QTest::newRow("the hint label twice, then a pick")
        << QList<int>{kHintLabel, kHintLabel, 5} << TurnKind::Pick << 1 << 1 << 8 << false << true
        << false;
    // The hint brings all moves to 3 and the swap to 4, while the swap alone earns the good move.
    // The count before the hint is still the one the swap is scored against.
    QTest::newRow("a hint, then a swap") << QList<int>{kHintLabel, 3, 7, 11} << TurnKind::Swap << 2
                                         << 4 << 9 << false << false << false;
  }
  void turns() {
    QFETCH(QList<int>, clicks);
    QFETCH(TurnKind, kind);
    QFETCH(int, good);
    QFETCH(int, all);
    QFETCH(int, prevInPlace);
    QFETCH(bool, unchanged);
    QFETCH(bool, picked);
    QFETCH(bool, hintMode);
    const PuzzleText puzzle = Puzzle(kFirstPuzzle);
    Play play = FirstGameAtStart(puzzle);
    // The setting describes a saveable play of level 1, game 1; these turns never solve the board,
    // so it does not affect the results.
    const Turned last = PlayClicks(play, clicks, {puzzle, words, true, {1, 1}});
    QCOMPARE(last.kind, kind);
    QCOMPARE(play.GoodMoves, good);
    QCOMPARE(play.AllMoves, all);
    QCOMPARE(int(play.PrevInPlace), prevInPlace);
    QCOMPARE(play.Unchanged, unchanged);
    QCOMPARE(play.Picked, picked);
    QCOMPARE(play.HintMode == kHintOn, hintMode);
  }

  // A hint asks for the word its cell heads: cell 0 for its column until the pointer or the keys
  // choose its row; the word's entry comes with it, and a word the dictionary lacks costs the same.
  void hintsAskForTheirWords() {
    const PuzzleText puzzle = Puzzle(kFirstPuzzle);
    const TurnSetting setting{puzzle, words, true, {1, 1}};
    Play play = ClickHintLabel(FirstGameAtStart(puzzle));
    QCOMPARE(play.CellZero, Head::ColumnOrRow);
    Turned turn = ClickCell(play, 0, setting);
    QCOMPARE(turn.after.HintWord.text(), u"ПУПС"_s);
    QCOMPARE(turn.entry, 290);
    play.CellZero = Head::Row;
    turn = ClickCell(play, 0, setting);
    QCOMPARE(turn.after.HintWord.text(), u"ПАПА"_s);
    QCOMPARE(turn.entry, 257);
    QCOMPARE(turn.score, (MoveScore{0, kHintCost}));
    // A dictionary without the word: nothing to show, two moves all the same.
    const WordTable none{};
    turn = ClickCell(play, 3, {puzzle, none, true, {1, 1}});
    QCOMPARE(turn.kind, TurnKind::Hint);
    QCOMPARE(turn.entry, 0);
    QCOMPARE(turn.after.AllMoves, 1 + kHintCost);
    // The board and the pick are untouched by a hint.
    QCOMPARE(turn.after.Board, play.Board);
  }

  // A hint knows its word's place, and whether the word was asked for on this board before; cell
  // 0 asks for two words, its column's and its row's, and a new board has asked for none.
  void hintsKnowTheirPlaceAndTheirRepeats() {
    const PuzzleText puzzle = Puzzle(kFirstPuzzle);
    const TurnSetting setting{puzzle, words, true, {1, 1}};
    Play play = ClickHintLabel(FirstGameAtStart(puzzle));
    Turned turn = ClickCell(play, 2, setting);
    QCOMPARE(turn.place, (WordPlace{false, 2}));
    QVERIFY(!turn.askedBefore);
    turn = ClickCell(ClickHintLabel(turn.after), 2, setting);
    QVERIFY(turn.askedBefore);
    QCOMPARE(turn.after.AllMoves, 1 + 2 * kHintCost);
    // Cell 0 asks for its column and for its row: two places, neither asked before.
    play = ClickHintLabel(turn.after);
    turn = ClickCell(play, 0, setting);
    QCOMPARE(turn.place, (WordPlace{false, 0}));
    QVERIFY(!turn.askedBefore);
    play = ClickHintLabel(turn.after);
    play.CellZero = Head::Row;
    turn = ClickCell(play, 0, setting);
    QCOMPARE(turn.place, (WordPlace{true, 0}));
    QVERIFY(!turn.askedBefore);
    QCOMPARE(ClickCell(ClickHintLabel(turn.after), 8, setting).place, (WordPlace{true, 2}));
    QVERIFY(!ClickCell(ClickHintLabel(LayOut(turn.after, puzzle)), 2, setting).askedBefore);
  }

  // Each of the board's eight words counts as asked again only after that very word: every head
  // asked for after every head, the first on a new board.
  void eachWordIsAskedAgainOnlyAfterItself() {
    const PuzzleText puzzle = Puzzle(kFirstPuzzle);
    const TurnSetting setting{puzzle, words, true, {1, 1}};
    // Each head cell, with the reading cell 0 asks with: its column, or its row.
    const std::pair<int, Head> heads[] = {{0, Head::Column}, {0, Head::Row},    {1, Head::Column},
                                          {2, Head::Column}, {3, Head::Column}, {4, Head::Column},
                                          {8, Head::Column}, {12, Head::Column}};
    for (const auto& [firstCell, firstReading] : heads) {
      for (const auto& [secondCell, secondReading] : heads) {
        Play play = ClickHintLabel(FirstGameAtStart(puzzle));
        play.CellZero = firstReading;
        const Turned first = ClickCell(play, firstCell, setting);
        play = ClickHintLabel(first.after);
        play.CellZero = secondReading;
        const Turned second = ClickCell(play, secondCell, setting);
        QVERIFY2(
            second.askedBefore == (first.place == second.place),
            qPrintable(QStringLiteral("cell %1, then cell %2").arg(firstCell).arg(secondCell)));
      }
    }
  }

  // The swap that solves the board says what follows it, from the game and the series.
  void theSolvingSwap_data() {
    QTest::addColumn<bool>("saveable");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("game");
    QTest::addColumn<AfterSwap>("next");
    // The rows change only the flag and the game number. The board is the first puzzle's in each,
    // because what follows a solved board does not depend on its letters.
    QTest::newRow("a game of the series") << true << 1 << 1 << AfterSwap::AskNextGame;
    QTest::newRow("the last game") << true << 9 << 24 << AfterSwap::FinishSeries;
    QTest::newRow("the last game, chosen") << false << 9 << 24 << AfterSwap::AskNextGame;
  }
  void theSolvingSwap() {
    QFETCH(bool, saveable);
    QFETCH(int, level);
    QFETCH(int, game);
    QFETCH(AfterSwap, next);
    const PuzzleText puzzle = Puzzle(kFirstPuzzle);
    Play play = FirstGameAtStart(puzzle);
    // The solved board with its А in cell 1 and У in cell 4 exchanged.
    for (int i = 0; i < kCells; ++i) {
      // Only the sixteen cells are overwritten. The spare cell keeps its old letter until the
      // first click picks a new one.
      play.Board[i] = puzzle.at(i);
    }
    // У now stands in cell 1 and А in cell 4, both wrong, which leaves 14 in place.
    std::swap(play.Board[1], play.Board[4]);
    // The count from the sorted layout no longer fits a board written by hand, so it is set to
    // match. The swap then goes from 14 to 16 and earns one good move, not two.
    play.PrevInPlace = 14;
    const Turned last =
        PlayClicks(play, {1, 4}, {puzzle, words, saveable, {qint16(level), qint16(game)}});
    QCOMPARE(play.InPlace, qint16(kCells));
    QCOMPARE(last.score, (MoveScore{1, 1}));
    QCOMPARE(last.next, next);
  }

  // A chosen game, the next game of the series and a new board: the pick ends, the counters run
  // on, and the first swap on the new board is scored against the letters it lays out in place.
  void newGames() {
    // Works on a whole GameState with tables of its own, since these functions take level, game,
    // puzzle and play from one state.
    ModZelvo::GameState state;
    FillBase(state.Puzzles, state.Words, state.Meanings);
    state.CurLevel = 1;
    state.CurGame = 1;
    state.Played.GoodMoves = 7;
    state.Played.AllMoves = 9;
    // The level and game must be set first, as the board is laid out from them. Seven of nine are
    // unequal counters, so a reset or a mix-up would show.
    ModZelvo::NewBoard(state);
    // Leaves a letter picked on purpose, so that the checks below can tell whether a new board
    // ends the pick.
    state.Played = ClickCell(state.Played, 7, {state.CurPuzzle, state.Words, true, {1, 1}}).after;
    QVERIFY(state.Played.Picked);

    state.SelLevel = 3;
    state.SelGame = 17;
    // Choosing moves to the selected game, marks it and makes the play unsaveable; the puzzle and
    // board are checked only after NewBoard has followed it.
    QVERIFY(ModZelvo::ChooseGame(state));
    ModZelvo::NewBoard(state);
    QCOMPARE(state.CurLevel, qint16(3));
    QCOMPARE(state.CurGame, qint16(17));
    QCOMPARE(state.Chosen[3][17], ModZelvo::kChosenMark);
    QVERIFY(!state.Saveable);
    QCOMPARE(state.CurPuzzle, puzzles[3][17]);
    QCOMPARE(state.Played.Board, StartLayout(puzzles[3][17]));
    // The first swap is scored against this count, so one left over from the old board would earn
    // or lose a good move wrongly.
    QCOMPARE(state.Played.PrevInPlace, CountInPlace(state.Played.Board, puzzles[3][17]));
    QVERIFY(!state.Played.Picked);
    QCOMPARE(state.Played.GoodMoves, 7);
    QCOMPARE(state.Played.AllMoves, 9);
    // A game once chosen is not chosen again.
    const ModZelvo::GameState before = state;
    // The selection is still level 3, game 17, now marked, so the call refuses and must leave
    // level and play as they were.
    QVERIFY(!ModZelvo::ChooseGame(state));
    QCOMPARE(state.CurLevel, before.CurLevel);
    QCOMPARE(state.Played, before.Played);

    // From the end of a level the advance goes to game 1 of the next one.
    state.CurLevel = 1;
    state.CurGame = 24;
    ModZelvo::AdvanceGame(state);
    QCOMPARE(state.CurLevel, qint16(2));
    QCOMPARE(state.CurGame, qint16(1));
  }

  // Every game of the series can be chosen once, the last level's as well: choosing it makes it
  // the game in play and marks it, and leaves the rest of the state as it was.
  void everyGameCanBeChosenOnce() {
    ModZelvo::GameState state;
    state.CurPuzzle = Puzzle(kFirstPuzzle);
    state.Played = FirstGameAtStart(state.CurPuzzle);
    for (qint16 level = 1; level <= kLevels; ++level) {
      for (qint16 game = 1; game <= kGamesPerLevel; ++game) {
        state.SelLevel = level;
        state.SelGame = game;
        const ModZelvo::GameState before = state;
        QVERIFY(ModZelvo::ChooseGame(state));
        QCOMPARE(state.CurLevel, level);
        QCOMPARE(state.CurGame, game);
        QCOMPARE(state.CurPuzzle, before.CurPuzzle);
        QCOMPARE(state.Played, before.Played);
        QVERIFY(!ModZelvo::ChooseGame(state));
        QCOMPARE(state.CurGame, game);
      }
    }
    for (qint16 level = 1; level <= kLevels; ++level) {
      for (qint16 game = 1; game <= kGamesPerLevel; ++game) {
        QCOMPARE(state.Chosen[level][game], ModZelvo::kChosenMark);
      }
    }
  }

  // A pick, and a click in the hint mode on a cell that heads no word, add nothing to the counters
  // and find no word in the dictionary.
  void aPickAndACancelledHintAddNothing() {
    const PuzzleText puzzle = Puzzle(kFirstPuzzle);
    const Play play = FirstGameAtStart(puzzle);
    const TurnSetting setting{puzzle, words, true, {1, 1}};
    const Turned pick = ClickCell(play, 5, setting);
    QCOMPARE(pick.kind, TurnKind::Pick);
    QCOMPARE(pick.score, (MoveScore{0, 0}));
    QCOMPARE(pick.entry, 0);
    const Turned cancelled = ClickCell(ClickHintLabel(play), 5, setting);
    QCOMPARE(cancelled.kind, TurnKind::NoHint);
    QCOMPARE(cancelled.score, (MoveScore{0, 0}));
    QCOMPARE(cancelled.entry, 0);
  }

  void rating_data() { AddRatingRows(); }
  void rating() {
    QFETCH(int, good);
    QFETCH(int, all);
    QFETCH(int, hundredths);
    QFETCH(QString, text);
    QFETCH(int, lit);
    QCOMPARE(RatingHundredths(good, all), hundredths);
    // The stored rating is the whole hundredths divided by 100, so one of three is exactly 0.33 as
    // a double and not 0.333.
    QCOMPARE(RatingOf(good, all), hundredths / 100.0);
    QCOMPARE(RatingText(RatingOf(good, all)), text);
    // Reading a rating back stops at 2000 hundredths. 12345 of 1 therefore gives 2000 here,
    // although its text still shows the full number.
    QCOMPARE(HundredthsIn(RatingOf(good, all)), std::min(hundredths, 2000));
    QCOMPARE(LitSegments(HundredthsIn(RatingOf(good, all))), lit);
  }

  // Whatever the counters, the rating is the exact count of whole hundredths, rounded down.
  void everyRatingIsExact() {
    // Tries the pairs in plain loops, as a table row for each would be tens of thousands. Ratings
    // reach at most 2, far below the 2000 limit, so the value read back must equal k without a
    // cap.
    for (int all = 1; all <= 300; ++all) {
      for (int good = 0; good <= 2 * all; ++good) {
        const int k = RatingHundredths(good, all);
        // The two bounds together define rounding down without dividing. For 1 of 3, k is 33: 33 *
        // 3 = 99 is within 100, and 34 * 3 = 102 is beyond it.
        QVERIFY2(k * all <= 100 * good && (k + 1) * all > 100 * good,
                 qPrintable(QStringLiteral("%1 of %2").arg(good).arg(all)));
        QCOMPARE(HundredthsIn(RatingOf(good, all)), k);
      }
    }
  }

  // Every rating the game can keep, 0 to 20 in hundredths, shows as its hundredths do: no more
  // decimals than two, none for a whole rating, the trailing zero dropped.
  void everyKeptRatingShowsItsHundredths() {
    for (int k = 0; k <= 2000; ++k) {
      QString shown = QString::number(k / 100);
      if (k % 100 != 0) {
        shown += u',' + QStringLiteral("%1").arg(k % 100, 2, 10, QChar(u'0'));
        if (shown.endsWith(u'0')) {
          shown.chop(1);
        }
      }
      QCOMPARE(RatingText(k / 100.0), shown);
    }
  }

  void barSegments_data() {
    QTest::addColumn<int>("hundredths");
    QTest::addColumn<int>("lit");
    QTest::newRow("none") << 0 << 0;
    // Each segment stands for five whole hundredths, so 4 lights none, 5 lights one and 57 lights
    // eleven (57 / 5 = 11, remainder dropped). The result stays between 0 and 20.
    QTest::newRow("just short of one") << 4 << 0;
    QTest::newRow("one") << 5 << 1;
    QTest::newRow("eleven") << 57 << 11;
    QTest::newRow("nineteen") << 99 << 19;
    QTest::newRow("all") << 100 << 20;
    QTest::newRow("no more than all") << 3276700 << 20;
    QTest::newRow("below none") << -5 << 0;
  }
  void barSegments() {
    QFETCH(int, hundredths);
    QFETCH(int, lit);
    QCOMPARE(LitSegments(hundredths), lit);
  }

  void hundredthsInAKeptRating_data() {
    QTest::addColumn<double>("rating");
    QTest::addColumn<int>("hundredths");
    // 0.29 has no exact double, and 0.29 * 100 comes out just under 29, so plain truncation would
    // give 28. The row for 0,57 has the same trap.
    QTest::newRow("0,29") << 0.29 << 29;
    QTest::newRow("0,57") << 0.57 << 57;
    QTest::newRow("1") << 1.0 << 100;
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("below 0") << -1.0 << 0;
    // Converting a NaN, an infinity or 1e300 to int is undefined in C++, so these rows fix the
    // answers: 0 for no number, 2000 for anything too large.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    QTest::newRow("endless") << std::numeric_limits<double>::infinity() << 2000;
    QTest::newRow("huge") << 1e300 << 2000;
  }
  void hundredthsInAKeptRating() {
    QFETCH(double, rating);
    QFETCH(int, hundredths);
    QCOMPARE(HundredthsIn(rating), hundredths);
  }

  void nextGame_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("game");
    QTest::addColumn<int>("nextLevel");
    QTest::addColumn<int>("nextGame");
    QTest::newRow("the first") << 1 << 1 << 1 << 2;
    QTest::newRow("within a level") << 3 << 7 << 3 << 8;
    QTest::newRow("game 23 to 24") << 1 << 23 << 1 << 24;
    QTest::newRow("a level's end") << 1 << 24 << 2 << 1;
    QTest::newRow("into the last level") << 8 << 24 << 9 << 1;
    QTest::newRow("game 23 of the last level") << 9 << 23 << 9 << 24;
    // NextGameOf itself has no end and wraps to level 1, game 1; stopping after the last game is a
    // matter for IsLastGame and WhatFollows.
    QTest::newRow("the last game, round again") << 9 << 24 << 1 << 1;
  }
  void nextGame() {
    QFETCH(int, level);
    QFETCH(int, game);
    QFETCH(int, nextLevel);
    QFETCH(int, nextGame);
    const GameNumber next = NextGameOf({qint16(level), qint16(game)});
    QCOMPARE(next, (GameNumber{qint16(nextLevel), qint16(nextGame)}));
    // Checked on every row, so game 24 of other levels and game 23 of level 9 are shown not to be
    // the last.
    QCOMPARE(IsLastGame({qint16(level), qint16(game)}), level == 9 && game == 24);
  }

  // The heads on level 1, game 1 and the words they ask for; the other nine cells ask for none,
  // and neither does the spare cell.
  void heads_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<bool>("row");  // what cell 0 was set to read
    QTest::addColumn<Head>("head");
    QTest::addColumn<QString>("word");
    QTest::newRow("cell 0 as its column") << 0 << false << Head::ColumnOrRow << u"ПУПС"_s;
    QTest::newRow("cell 0 as its row") << 0 << true << Head::ColumnOrRow << u"ПАПА"_s;
    QTest::newRow("cell 1") << 1 << true << Head::Column << u"АГАТ"_s;
    QTest::newRow("cell 2") << 2 << false << Head::Column << u"ПАРА"_s;
    QTest::newRow("cell 3") << 3 << true << Head::Column << u"АРИЯ"_s;
    QTest::newRow("cell 4") << 4 << false << Head::Row << u"УГАР"_s;
    QTest::newRow("cell 8") << 8 << true << Head::Row << u"ПАРИ"_s;
    QTest::newRow("cell 12") << 12 << false << Head::Row << u"СТАЯ"_s;
    for (int cell : {5, 6, 7, 9, 10, 11, 13, 14, 15}) {
      QTest::addRow("cell %d", cell) << cell << true << Head::None << QString();
    }
    QTest::newRow("the hidden spare cell") << kSpareCell << true << Head::None << QString();
  }
  void heads() {
    QFETCH(int, cell);
    QFETCH(bool, row);
    QFETCH(Head, head);
    QFETCH(QString, word);
    QCOMPARE(HeadOf(cell), head);
    const auto asked = HintWordOf(Puzzle(kFirstPuzzle), cell, row);
    QCOMPARE(asked.has_value(), !word.isEmpty());
    if (asked) {
      QCOMPARE(asked->text(), word);
      QVERIFY(FindWord(words, *asked) > 0);
    }
  }

  void cellZeroReading_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<Head>("reading");
    QTest::newRow("left of the cell") << -1 << Head::ColumnOrRow;
    QTest::newRow("left edge") << 0 << Head::Column;
    // The cell spans 0 to 720 with both edges included. The middle, 360, still belongs to the
    // column, and outside the cell the reading goes back to undecided.
    QTest::newRow("end of the left half") << 360 << Head::Column;
    QTest::newRow("start of the right half") << 361 << Head::Row;
    QTest::newRow("right edge") << 720 << Head::Row;
    QTest::newRow("right of the cell") << 721 << Head::ColumnOrRow;
  }
  void cellZeroReading() {
    QFETCH(int, x);
    QFETCH(Head, reading);
    QCOMPARE(CellZeroReading(x), reading);
  }

  void dictionaryLookup_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("entry");
    QTest::newRow("the first") << u"АВТО"_s << 1;
    QTest::newRow("ПУПС") << u"ПУПС"_s << 290;
    QTest::newRow("ОТЧЕ") << u"ОТЧЕ"_s << 248;
    QTest::newRow("the last") << u"ЯЩУР"_s << 519;
    QTest::newRow("no word") << u"ЪЪЪЪ"_s << 0;
    QTest::newRow("lower case") << u"авто"_s << 0;
  }
  void dictionaryLookup() {
    QFETCH(QString, word);
    QFETCH(int, entry);
    QCOMPARE(FindWord(words, Word(word)), entry);
    QCOMPARE(FindWord(words, WordText{}), 0);
  }

  // Every head of every built-in puzzle asks for a word that the dictionary holds.
  void everyHeadFindsItsWord() {
    for (int level = 1; level <= kLevels; ++level) {
      for (int game = 1; game <= kGamesPerLevel; ++game) {
        // These are the four cells of the top row and the first cells of the other rows; cell 0
        // heads both, and trying both flags covers its two words.
        for (int cell : {0, 1, 2, 3, 4, 8, 12}) {
          for (bool row : {false, true}) {
            const auto asked = HintWordOf(puzzles[level][game], cell, row);
            // Ends the test if no word came back, so that the dereference below always has one.
            QVERIFY(asked);
            QVERIFY2(FindWord(words, *asked) > 0,
                     qPrintable(QStringLiteral("level %1, game %2, cell %3: %4")
                                    .arg(level)
                                    .arg(game)
                                    .arg(cell)
                                    .arg(asked->text())));
          }
        }
      }
    }
  }
};

// Supplies a main with a QCoreApplication and no GUI, which is enough for rules on plain data. The
// moc output is included after it because the class is declared in a source file and must be
// complete first.
QTEST_GUILESS_MAIN(RulesTest)
#include "rules_test.moc"
