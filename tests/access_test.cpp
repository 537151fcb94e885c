// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns of the game through Qt's accessibility interfaces.

#include "tests/fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

using namespace ModZelvo;

namespace {

QAccessibleInterface* Accessible(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  if (!face) {
    qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
  }
  return face;
}

QString Name(QWidget* widget) {
  return Accessible(widget)->text(QAccessible::Name);
}

}  // namespace

class AccessTest : public QObject {
  Q_OBJECT

 private slots:
  void everyControlAPlayerUsesHasAName() {
    Game game;
    QStringList controls = {"T_Igr",    "ComOK",     "L_Bybor",  "L_Save",    "L_Load",
                            "L_Rulez",  "L_Tabl",    "LabPod",   "ComVybYes", "ComVybNo",
                            "ListLoad", "C_LoadYes", "C_LoadNo", "C_SaveYes", "C_SaveNo",
                            "L_Och",    "L_NRay"};
    for (int i = 0; i < kCells; ++i) {
      controls << QStringLiteral("I_Slo(%1)").arg(i);
    }
    for (int i = 0; i < kLevels; ++i) {
      controls << QStringLiteral("LabUrov(%1)").arg(i);
    }
    for (int i = 0; i < kGamesPerLevel; ++i) {
      controls << QStringLiteral("LabGame(%1)").arg(i);
    }
    for (const QString& name : controls) {
      QVERIFY2(!Name(game.find<QWidget>(name)).trimmed().isEmpty(), qPrintable(name));
    }
    QCOMPARE(Name(game.find<QWidget>("T_Igr")), u"Имя Игрока"_qs);
    QCOMPARE(Name(game.find<QWidget>("LabUrov(2)")), u"Уровень 3"_qs);
    QCOMPARE(Name(game.find<QWidget>("LabGame(16)")), u"Игра 17"_qs);
    QCOMPARE(Name(game.find<QWidget>("C_SaveYes")), u"Да"_qs);
    QCOMPARE(Accessible(game.find<QWidget>("L_Och"))->text(QAccessible::Description),
             u"Количество Ходов"_qs);
  }

  void commandsAreButtons() {
    Game game;
    game.enterName(u"Иван"_qs);
    QAccessibleInterface* save = Accessible(game.label("L_Save"));
    QCOMPARE(save->role(), QAccessible::Button);
    QCOMPARE(save->text(QAccessible::Name), u"Сохранить"_qs);
    QCOMPARE(save->text(QAccessible::Description), u"Отложить Игру"_qs);
    QVERIFY(!save->state().disabled);
    game.label("L_Save")->setEnabled(false);
    QVERIFY(save->state().disabled);
    // The hint label reads out the definition it shows.
    game.click("LabPod");
    game.clickCell(12);
    QCOMPARE(Name(game.label("LabPod")), u"группа животных"_qs);
  }

  void cellsTellTheirLetterAndPlace() {
    Game game;
    game.enterName(u"Иван"_qs);
    QCOMPARE(Name(game.cell(0)), u"Строка 1, столбец 1: А, не на месте"_qs);
    QCOMPARE(Name(game.cell(1)), u"Строка 1, столбец 2: А, на своем месте"_qs);
    QCOMPARE(Name(game.cell(15)), u"Строка 4, столбец 4: Я, на своем месте"_qs);
    QCOMPARE(Accessible(game.cell(0))->role(), QAccessible::Button);
    QCOMPARE(Accessible(game.cell(0))->text(QAccessible::Description), u"Выбрать букву"_qs);

    // A screen reader's press picks, and the picked cell says so.
    Accessible(game.cell(0))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(Picked);
    QCOMPARE(Name(game.cell(0)), u"Строка 1, столбец 1: А, не на месте, выбрана"_qs);
    QCOMPARE(Accessible(game.cell(5))->text(QAccessible::Description), u"Заменить букву"_qs);

    // After the swap with cell 9 both letters stand in their places.
    game.clickCell(9);
    QCOMPARE(Name(game.cell(0)), u"Строка 1, столбец 1: П, на своем месте"_qs);
    QCOMPARE(Name(game.cell(9)), u"Строка 3, столбец 2: А, на своем месте"_qs);
  }

  // A screen reader's press acts only where a click at the control's centre would reach it.
  void aPressReachesOnlyWhatAClickWould() {
    Game game;
    auto press = [&](const char* name) {
      Accessible(game.find<QWidget>(QString::fromLatin1(name)))
          ->actionInterface()
          ->doAction(QAccessibleActionInterface::pressAction());
    };
    // Under the name panel.
    press("I_Slo(5)");
    QVERIFY(!Picked);
    press("LabPod");
    QCOMPARE(HintMode, qint16(0));
    game.enterName(u"Иван"_qs);
    // Under the selection panel.
    game.click("L_Bybor");
    press("L_Rulez");
    QVERIFY(!game.find<QWidget>("FrPlayer")->isVisible());
    press("I_Slo(0)");
    QVERIFY(!Picked);
    // Under the save panel, whose strip over the hint label is covered too.
    game.click("ComVybNo");
    game.click("L_Save");
    press("LabPod");
    QCOMPARE(HintMode, qint16(0));
    game.click("C_SaveNo");
    // In the open the same presses act.
    press("I_Slo(5)");
    QVERIFY(Picked);
    press("I_Slo(5)");
    press("L_Rulez");
    QVERIFY(game.find<QWidget>("FrPlayer")->isVisible());
    // And a label of a hidden panel takes no press.
    game.click("Label6(4)");
    press("Label6(0)");
    press("LabGame(3)");
    QCOMPARE(SelGame, qint16(1));
  }
};

QTEST_MAIN(AccessTest)
#include "access_test.moc"
