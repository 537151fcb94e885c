// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The selection panel through its real labels and buttons.

#include "tests/fixture.h"

#include "tests/rating_cases.h"
#include "window/design.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

using namespace ModZelvo;

namespace {

// Drives the level and game panel of a running game by clicks and reads the result back from label
// colours, captions and the ModZelvo globals. Opening the panel shows the current choice, clicks
// on levels and games only move the picks, and confirming starts the picked game and marks it in
// Chosen. Tests therefore open before they pick, and pick before they confirm or cancel. Counters
// and rating have to survive all of this, while the board and a half-made swap do not survive a
// start.
struct Selecting : Game {
  Selecting() { enterName(u"Иван"_s); }

  ui::Frame* panel() { return find<ui::Frame>(u"FrVybor"_s); }
  // Tests count levels and games from 1 but the control names count from 0, so level 3 is
  // LabUrov(2).
  ui::Label* level(int n) { return label(QStringLiteral("LabUrov(%1)").arg(n - 1)); }
  ui::Label* gameLabel(int n) { return label(QStringLiteral("LabGame(%1)").arg(n - 1)); }
  QString pick() { return label(u"LabUrGam"_s)->caption(); }

  void open() { click(u"L_Bybor"_s); }
  void confirm() { click(u"ComVybYes"_s); }
  void cancel() { click(u"ComVybNo"_s); }
  // Opens the panel, picks a level and a game, and confirms.
  void start(int lv, int g) {
    open();
    click(level(lv));
    click(gameLabel(g));
    confirm();
  }

  // The pick has no flag to read here; a white background stands for it, and unpicked labels have
  // white text instead.
  bool levelPicked(int n) { return level(n)->backColor() == design::kWhite; }
  bool gamePicked(int n) { return gameLabel(n)->backColor() == design::kWhite; }
};

}  // namespace

class SelectionTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

  void firstOpening() {
    Selecting s;
    // The hover comes before the click because the last check expects the label's 3D look to
    // outlast the opening.
    s.moveOver(u"L_Bybor"_s, s.label(u"L_Bybor"_s)->rect().center());
    s.open();
    QVERIFY(s.panel()->isVisible());
    QCOMPARE(s.panel()->pos(), QPoint(ui::Px(60), 0));
    QCOMPARE(s.pick(), u"Выбрано :  Уровень - 1,  Игра - 1"_s);
    for (int n = 1; n <= kLevels; ++n) {
      QCOMPARE(s.levelPicked(n), n == 1);
      QCOMPARE(s.level(n)->foreColor(), n == 1 ? design::kDarkRed : design::kWhite);
    }
    for (int n = 1; n <= kGamesPerLevel; ++n) {
      QCOMPARE(s.gamePicked(n), n == 1);
      QCOMPARE(s.gameLabel(n)->foreColor(), n == 1 ? design::kDarkBlue : design::kWhite);
      QVERIFY(s.gameLabel(n)->isEnabled());
    }
    // The label that opened the panel stays lit under it.
    QCOMPARE(s.label(u"L_Bybor"_s)->appearance(), ui::k3D);
  }

  void startingTheCurrentGameAgain() {
    Selecting s;
    // This swap disturbs the start layout, so the board check below can tell a real restart from a
    // panel that merely closed.
    s.clickCell(0);
    s.clickCell(9);
    const int good = GoodMoves;
    const int all = AllMoves;
    const double rating = Rating;
    s.open();
    s.confirm();
    QVERIFY(!s.panel()->isVisible());
    QCOMPARE(s.board(), Sorted(Puzzles[1][1].text()));
    QCOMPARE(s.window().caption(), u"ZELVO  уровень - 1    игра - 1"_s);
    // A mark is -1 and no mark is 0. The qint16 cast is needed because QCOMPARE wants both sides
    // of one type.
    QCOMPARE(Chosen[1][1], qint16(-1));
    QVERIFY(!s.label(u"L_Save"_s)->isEnabled());
    QCOMPARE(GoodMoves, good);
    QCOMPARE(AllMoves, all);
    QCOMPARE(Rating, rating);
    QCOMPARE(s.label(u"L_Och"_s)->caption(), QString::number(good));
    QCOMPARE(s.label(u"LabPlayer"_s)->caption(), u"Иван    "_s);
    QCOMPARE(s.label(u"L_Bybor"_s)->appearance(), ui::kFlat);
  }

  void aStartedGameCannotBeStartedAgain() {
    Selecting s;
    s.start(3, 17);
    QCOMPARE(s.window().caption(), u"ZELVO  уровень - 3    игра - 17"_s);
    s.open();
    QVERIFY(s.levelPicked(3));
    QVERIFY(s.gamePicked(17));
    QVERIFY(!s.gameLabel(17)->isEnabled());
    QCOMPARE(s.pick(), u"Выбрано :  Уровень - 3,  Игра - 17"_s);
    // A disabled label takes no click, and confirming the marked game does nothing.
    s.click(s.gameLabel(17));
    s.confirm();
    QVERIFY(s.panel()->isVisible());
    QCOMPARE(s.window().caption(), u"ZELVO  уровень - 3    игра - 17"_s);
    s.click(s.gameLabel(18));
    s.confirm();
    QCOMPARE(s.window().caption(), u"ZELVO  уровень - 3    игра - 18"_s);
  }

  // Marks belong to a level and game together: 17 is taken on level 5 but free on level 2, so a
  // level click must refresh which games are enabled without moving the pick.
  void aLevelChangeKeepsThePickedGame() {
    Selecting s;
    s.start(5, 17);
    s.open();
    s.click(s.level(2));
    QVERIFY(s.gamePicked(17));
    QVERIFY(s.gameLabel(17)->isEnabled());
    QCOMPARE(s.pick(), u"Выбрано :  Уровень - 2,  Игра - 17"_s);
    // Back on level 5 the pick stays on game 17, now disabled, and confirming does nothing.
    s.click(s.level(5));
    QVERIFY(s.gamePicked(17));
    QVERIFY(!s.gameLabel(17)->isEnabled());
    QVERIFY(s.levelPicked(5));
    QVERIFY(!s.levelPicked(2));
    s.confirm();
    QVERIFY(s.panel()->isVisible());
  }

  void aLevelWithEveryGameMarked() {
    Selecting s;
    // Each game is still unmarked when its turn comes, so every confirm goes through and closes
    // the panel for the next start.
    for (int g = 1; g <= kGamesPerLevel; ++g) {
      s.start(4, g);
    }
    s.open();
    s.click(s.level(4));
    for (int g = 1; g <= kGamesPerLevel; ++g) {
      QVERIFY(!s.gameLabel(g)->isEnabled());
    }
    s.confirm();
    QVERIFY(s.panel()->isVisible());
    s.click(s.level(6));
    QVERIFY(s.gameLabel(24)->isEnabled());
  }

  void cancelChangesNothing() {
    Selecting s;
    s.clickCell(7);
    s.clickCell(11);
    const QString board = s.board();
    const int good = GoodMoves;
    const int all = AllMoves;
    s.open();
    s.click(s.level(7));
    s.click(s.gameLabel(3));
    s.cancel();
    QVERIFY(!s.panel()->isVisible());
    QCOMPARE(s.board(), board);
    QCOMPARE(s.window().caption(), u"ZELVO  уровень - 1    игра - 1"_s);
    QCOMPARE(GoodMoves, good);
    QCOMPARE(AllMoves, all);
    // Confirming a game turns this label off, so finding it enabled shows that cancel ran no part
    // of a start.
    QVERIFY(s.label(u"L_Save"_s)->isEnabled());
    // Level 7, game 3 was picked but not confirmed, so it must stay unmarked.
    QCOMPARE(Chosen[7][3], qint16(0));
  }

  void theSaveableFlagStaysOffAcrossAdvancing() {
    Selecting s;
    s.start(2, 3);
    const auto swaps = s.solve(true);
    // The answer has to be set before the last swap, because the question comes up inside the
    // click that completes the puzzle.
    s.answer({ui::kYes});
    s.clickCell(swaps.last().first);
    s.clickCell(swaps.last().second);
    QCOMPARE(s.window().caption(), u"ZELVO  уровень - 2    игра - 4"_s);
    QVERIFY(!s.label(u"L_Save"_s)->isEnabled());
    // A game reached by advancing is not marked.
    s.open();
    QVERIFY(s.gameLabel(4)->isEnabled());
  }

  // Reached by choice, level 9, game 24 does not end the series: the usual question appears and
  // Yes leads to level 1, game 1.
  void theLastGameAfterAChoiceAsksForTheNext() {
    Selecting s;
    s.start(9, 24);
    const auto swaps = s.solve(true);
    s.answer({ui::kYes});
    s.clickCell(swaps.last().first);
    s.clickCell(swaps.last().second);
    QCOMPARE(s.boxes().back().text, u"Следующая Игра ?"_s);
    QVERIFY(!s.ended());
    QCOMPARE(s.window().caption(), u"ZELVO  уровень - 1    игра - 1"_s);
  }

  void theBarShowsTheRatingAtOnce() {
    Selecting s;
    // Two hints after start-up: rating 1 of 5.
    const RatingCase& shown = RatingCaseOf(1, 5);
    s.click(u"LabPod"_s);
    s.clickCell(3);
    s.click(u"LabPod"_s);
    s.clickCell(12);
    QCOMPARE(s.label(u"L_NRay"_s)->caption(), QString::fromUtf16(shown.text));
    // A start makes no move, so the rating text and the bar must be right as soon as the panel
    // closes.
    s.start(2, 2);
    QCOMPARE(s.label(u"L_NRay"_s)->caption(), QString::fromUtf16(shown.text));
    QCOMPARE(s.bar(), LitBar(shown.lit));
  }

  void aPickedLetterIsDropped() {
    Selecting s;
    s.clickCell(6);
    QVERIFY(Picked);
    s.start(1, 5);
    // A pick left over from the old board would turn the first click on the new one into the
    // second half of a swap.
    QVERIFY(!Picked);
    QCOMPARE(s.cell(6)->appearance(), ui::kFlat);
    for (int i = 0; i < kCells; ++i) {
      QCOMPARE(s.cell(i)->toolTipText(), u" Выбрать букву"_s);
    }
    s.clickCell(2);
    s.clickCell(14);
    // Sorting both sides ignores positions and checks only that the swap neither lost nor doubled
    // a letter.
    QCOMPARE(Sorted(s.board()), Sorted(CurPuzzle.text()));
  }

  void theHintModeOutlivesAChoice() {
    Selecting s;
    s.click(u"LabPod"_s);
    s.start(1, 2);
    QCOMPARE(HintMode, qint16(-1));
    s.clickCell(12);
    // Row 3 of level 1, game 2 is РАТЬ.
    const auto* ratj = std::find_if(&Words[1], &Words[kDictionarySize + 1],
                                    [](const WordText& w) { return w.text() == u"РАТЬ"; });
    QCOMPARE(s.label(u"LabPod"_s)->caption(), Meanings[ratj - &Words[0]]);
    // Without this, an empty meaning would match an empty caption and the test would prove
    // nothing.
    QVERIFY(!Meanings[ratj - &Words[0]].isEmpty());
  }
};

QTEST_MAIN(SelectionTest)
#include "selection_test.moc"
