// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game spends on the two things a player waits for after start-up: a swap on the board,
// from the clicks through the scoring to the repainted window, and the filling of the puzzle base
// and the dictionary. Runs the real window on the offscreen platform.

#include "tests/fixture.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Counts the paints of the watched widgets, to show that the repaint is inside what was timed.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
    }
    return QObject::eventFilter(watched, event);
  }
};

// The number of letters already in their places.
int InPlace(const QString& board, const QString& puzzle) {
  int n = 0;
  for (int i = 0; i < kCells; ++i) {
    n += board[i] == puzzle[i] ? 1 : 0;
  }
  return n;
}

}  // namespace

class BoardBench : public QObject {
  Q_OBJECT

 private slots:
  // One iteration is one swap: the pick click, the swap click and the repaint they cause. The
  // next iteration swaps the two letters back, so the board goes through the same two layouts.
  void boardClick() {
    Game game;
    game.enterName(QStringLiteral("ИГРОК"));
    QVERIFY(!game.find<ui::Frame>(QStringLiteral("FrPlayer"))->isVisible());

    const QString start = game.board();
    const QString puzzle = ModZelvo::CurPuzzle.text();
    // Two cells with different letters whose swap leaves the game unsolved either way, so that
    // no question of the next game stops the loop.
    int a = 0;
    int b = -1;
    for (int j = 1; j < kCells && b < 0; ++j) {
      QString swapped = start;
      std::swap(swapped[a], swapped[j]);
      if (start[a] != start[j] && InPlace(swapped, puzzle) < kCells) {
        b = j;
      }
    }
    QVERIFY2(b > 0, "no two cells to swap");
    QString swapped = start;
    std::swap(swapped[a], swapped[b]);

    PaintCounter counter;
    game.cell(a)->installEventFilter(&counter);
    game.cell(b)->installEventFilter(&counter);
    QCoreApplication::processEvents();
    counter.paints = 0;

    bool there = true;
    int swaps = 0;
    QBENCHMARK {
      game.clickCell(there ? a : b);
      game.clickCell(there ? b : a);
      QCoreApplication::processEvents();
      there = !there;
      ++swaps;
    }

    QCOMPARE(game.board(), swaps % 2 == 0 ? start : swapped);
    QVERIFY2(counter.paints >= swaps, "the swapped cells were not repainted on every swap");
    QVERIFY(game.boxes().empty());
  }

  // Each panel of saved games opened and closed again, on an empty save file and on the longest
  // one the game uses, 32767 records of loadable games under as many names: every panel works
  // with 999 of them, which the load panel lists, the records table sorts and the save panel
  // searches for the player's name. The two files side by side show what the file's length costs
  // an opening.
  void panelOpening_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("close");
    QTest::addColumn<int>("records");
    const QList<std::pair<QString, QString>> panels = {
        {u"L_Load"_s, u"C_LoadNo"_s}, {u"L_Tabl"_s, u"Fr_Tabl"_s}, {u"L_Save"_s, u"C_SaveNo"_s}};
    for (const auto& [command, close] : panels) {
      for (const int records : {0, 32767}) {
        QTest::addRow("%s, %d records", qPrintable(command), records)
            << command << close << records;
      }
    }
  }
  void panelOpening() {
    QFETCH(QString, command);
    QFETCH(QString, close);
    QFETCH(int, records);
    Game game;
    game.enterName(QStringLiteral("ИГРОК"));
    QByteArray bytes;
    for (int n = 1; n <= records; ++n) {
      SaveRec rec;
      rec.Name = QStringLiteral("И%1").arg(n);
      rec.Level = rec.Game = rec.GoodMoves = rec.AllMoves = 1;
      rec.Rating = 1;
      const RecordBytes one = ToBytes(rec);
      bytes += QByteArray(one.data(), kRecordLength);
    }
    QFile file(QStringLiteral("dorvik.sav"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    QBENCHMARK {
      game.click(command);
      game.click(close);
    }
    QVERIFY(game.boxes().empty());
  }

  // The window's filling of the puzzle base and the dictionary, which start-up runs once.
  void ustBaza() {
    Game game;
    game.enterName(QStringLiteral("ИГРОК"));
    const QString first = ModZelvo::Puzzles[1][1].text();
    QBENCHMARK {
      game.window().UstBaza();
    }
    QCOMPARE(ModZelvo::Puzzles[1][1].text(), first);
    QVERIFY(!ModZelvo::Meanings[1].isEmpty());
  }
};

int main(int argc, char** argv) {
  // A benchmark run by hand must not open windows on the desktop.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  BoardBench bench;
  return QTest::qExec(&bench, argc, argv);
}

#include "board_bench.moc"
