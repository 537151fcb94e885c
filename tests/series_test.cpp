// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole series, played from start-up through board clicks: every puzzle solved from its start
// layout, the question asked exactly when the sixteenth letter falls into place, Yes leading to
// the next game with the counters kept, and the congratulation and the end after the last game.

#include "tests/fixture.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

using namespace ModZelvo;

class SeriesTest : public QObject {
  Q_OBJECT

 private slots:
  void playTheWholeSeries() {
    Game game;
    game.enterName(u"Иван"_s);
    for (int level = 1; level <= kLevels; ++level) {
      for (int g = 1; g <= kGamesPerLevel; ++g) {
        const QString where = QStringLiteral("level %1, game %2").arg(level).arg(g);
        QCOMPARE(game.window().caption(),
                 QStringLiteral("ZELVO  уровень - %1    игра - %2").arg(level).arg(g));
        QVERIFY2(game.board() == Sorted(Puzzles[level][g].text()), qPrintable(where));

        const auto swaps = game.solve(true);
        QVERIFY2(game.boxes().size() == std::size_t((level - 1) * kGamesPerLevel + g - 1),
                 qPrintable(where));
        QVERIFY2(InPlace < 16 || swaps.size() == 1, qPrintable(where));

        const int good = GoodMoves;
        const int all = AllMoves;
        const bool last = level == kLevels && g == kGamesPerLevel;
        game.answer({last ? ui::kOk : ui::kYes});
        game.clickCell(swaps.last().first);
        game.clickCell(swaps.last().second);
        QCOMPARE(InPlace, qint16(16));
        QVERIFY2(game.boxes().size() == std::size_t((level - 1) * kGamesPerLevel + g),
                 qPrintable(where));
        QCOMPARE(game.boxes().back().text,
                 last ? u"Это была последняя Игра !"_s : u"Следующая Игра ?"_s);
        // Every swap of the solution raised the count of letters in place.
        QCOMPARE(GoodMoves, good + 1);
        QCOMPARE(AllMoves, all + 1);
        QCOMPARE(game.find<ui::Frame>(u"Fr_Save"_s)->isVisible(), last);
      }
    }
    // The finished series is saved, and then the program ends.
    QVERIFY(!game.ended());
    game.answer({ui::kOk});
    game.click(game.find<ui::Button>(u"C_SaveYes"_s));
    QVERIFY(game.ended());
    QCOMPARE(QFileInfo(u"dorvik.sav"_s).size(), 24);
    QCOMPARE(GoodMoves - 1, AllMoves - 1);
  }
};

QTEST_MAIN(SeriesTest)
#include "series_test.moc"
