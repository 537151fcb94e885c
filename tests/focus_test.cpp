// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the keyboard focus goes when panels open and close, and what stays out of reach of the
// mouse and the keys while a panel covers the board.

#include "tests/fixture.h"
#include "tests/keyboard.h"

#include <QLocale>

using namespace Qt::StringLiterals;

using namespace ModZelvo;

namespace {

// A panel shown as its command shows it, a control inside it that holds the focus, and the
// control whose click closes it.
struct Shown {
  ui::Frame* panel;
  QWidget* inside;
  QWidget* closer;
};

Shown Show(Game& game, const QString& which) {
  auto panel = [&](const char* name) { return game.find<ui::Frame>(QString::fromLatin1(name)); };
  auto control = [&](const char* name) { return game.find<QWidget>(QString::fromLatin1(name)); };
  if (which == u"name") {
    return {panel("FrPlayer"), control("T_Igr"), control("ComOK")};
  }
  game.enterName(u"Иван"_s);
  if (which == u"selection") {
    game.click("L_Bybor");
    return {panel("FrVybor"), control("ComVybYes"), control("ComVybNo")};
  }
  if (which == u"save") {
    game.click("L_Save");
    return {panel("Fr_Save"), control("C_SaveYes"), control("C_SaveYes")};
  }
  if (which == u"load") {
    game.click("L_Load");
    return {panel("Fr_Load"), control("ListLoad"), control("C_LoadNo")};
  }
  if (which == u"records") {
    game.click("L_Tabl");
    return {panel("Fr_Tabl"), control("Label10"), control("LabIma(0)")};
  }
  game.click("L_Rulez");
  return {panel("FrPlayer"), control("Label6(4)"), control("Label6(4)")};
}

const char* const kPanels[] = {"name", "selection", "save", "load", "records", "rules"};

}  // namespace

class FocusTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

  // A panel closed by its own control takes the focus with it, back to the control that held it
  // before: the board's first cell after the name, the command label that opened any other.
  // What is typed then reaches no hidden control.
  void aHiddenPanelTakesNoKeys_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("returnsTo");
    const char* const opener[] = {"I_Slo(0)", "L_Bybor", "L_Save", "L_Load", "L_Tabl", "L_Rulez"};
    for (int i = 0; i < 6; ++i) {
      QTest::newRow(kPanels[i]) << QString::fromLatin1(kPanels[i])
                                << QString::fromLatin1(opener[i]);
    }
  }
  void aHiddenPanelTakesNoKeys() {
    QFETCH(QString, which);
    QFETCH(QString, returnsTo);
    Game game;
    QVERIFY(QTest::qWaitForWindowActive(&game.window()));
    const Shown shown = Show(game, which);
    QVERIFY(shown.panel->isVisible());
    shown.inside->setFocus();
    QVERIFY(shown.inside->hasFocus());
    if (which == u"name") {
      TypeKeys(game, u"Иван"_s);
      Press(game, Qt::Key_Return);
    } else {
      game.click(shown.closer);
    }
    QVERIFY(!shown.panel->isVisible());
    QCOMPARE(FocusName(), returnsTo);

    TypeKeys(game, u"Петр"_s);
    QCOMPARE(PlayerName.text(), u"Иван    "_s);
    QCOMPARE(game.label("LabPlayer")->caption(), u"Иван"_s);
    QVERIFY(game.boxes().empty());
  }

  // Space after "Да" of the save panel presses the command label that opened it, not the hidden
  // button again, which would find the file closed and say it is busy.
  void spaceAfterSavingPressesNoHiddenButton() {
    Game game;
    QVERIFY(QTest::qWaitForWindowActive(&game.window()));
    game.enterName(u"Иван"_s);
    game.click("L_Save");
    game.click("C_SaveYes");
    QCOMPARE(FocusName(), u"L_Save"_s);
    Press(game, Qt::Key_Space);
    QVERIFY(game.boxes().empty());
    QVERIFY(game.find<QWidget>("Fr_Save")->isVisible());
    QCOMPARE(FocusName(), u"C_SaveYes"_s);
  }

  // While any panel is shown, every point of the board and of the six command labels belongs to
  // the panel or to the cover under it.
  void noPointUnderAPanelTakesAClick_data() {
    QTest::addColumn<QString>("which");
    for (const char* which : kPanels) {
      QTest::newRow(which) << QString::fromLatin1(which);
    }
  }
  void noPointUnderAPanelTakesAClick() {
    QFETCH(QString, which);
    Game game;
    const Shown shown = Show(game, which);
    auto* cover = game.window().findChild<QWidget*>(u"PanelCover"_s);
    int reached = 0;
    for (const char* name :
         {"Frame1", "L_Bybor", "L_Save", "L_Load", "L_Rulez", "L_Tabl", "LabPod"}) {
      const QRect area = game.find<QWidget>(QString::fromLatin1(name))->geometry();
      for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
          QWidget* at = game.window().childAt(x, y);
          if (at != cover && at != shown.panel && !shown.panel->isAncestorOf(at)) {
            if (reached++ == 0) {
              qWarning("%s at %d, %d", qPrintable(at ? at->objectName() : u"nothing"_s), x, y);
            }
          }
        }
      }
    }
    QCOMPARE(reached, 0);
  }

  // The strip of the hint label that the save panel does not paint over takes no click.
  void aClickBelowTheSavePanelStartsNoHint() {
    Game game;
    game.enterName(u"Иван"_s);
    game.click("L_Save");
    ui::Label* hint = game.label("LabPod");
    const QRect strip = hint->geometry();
    QVERIFY(game.find<QWidget>("Fr_Save")->geometry().bottom() < strip.bottom());
    game.click(&game.window(), QPoint(strip.center().x(), strip.bottom() - 1));
    QCOMPARE(HintMode, qint16(0));
    QCOMPARE(hint->caption(), u"Подсказка"_s);
    QVERIFY(game.find<QWidget>("Fr_Save")->isVisible());
    game.click("C_SaveNo");
    // Without a panel the same place reaches the hint label again.
    game.click(&game.window(), QPoint(strip.center().x(), strip.bottom() - 1));
    QCOMPARE(HintMode, qint16(-1));
  }
};

QTEST_MAIN(FocusTest)
#include "focus_test.moc"
