// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns of the game through Qt's accessibility interfaces: the roles,
// names and states it reads, the tables it walks, and the events and announcements it is told.

#include "tests/fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QListWidget>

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

QString Description(QWidget* widget) {
  return Accessible(widget)->text(QAccessible::Description);
}

void Press(QWidget* widget) {
  Accessible(widget)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The game's last announcement, as a screen reader reads it when told that it shows.
QString Announced(Game& game) {
  auto* announcer = game.window().findChild<QWidget*>(u"Announcer"_qs);
  return announcer ? Name(announcer) : QString();
}

// The interfaces under one, depth first.
void Walk(QAccessibleInterface* face, QList<QAccessibleInterface*>& all) {
  all << face;
  for (int i = 0; i < face->childCount(); ++i) {
    if (QAccessibleInterface* child = face->child(i)) {
      Walk(child, all);
    }
  }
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
    QCOMPARE(Description(game.find<QWidget>("L_Och")), u"Количество Ходов"_qs);
  }

  // The window is the one frame, named by its caption; the panels are dialogs and groups, never
  // the role of a window, so that a screen reader follows the focus into them.
  void theWindowIsTheOneFrame() {
    Game game;
    // Every panel built, as its first showing builds it.
    game.find<QWidget>("C_SaveYes");
    QAccessibleInterface* window = Accessible(&game.window());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), u"ZELVO  уровень - 1    игра - 1"_qs);
    QList<QAccessibleInterface*> all;
    Walk(window, all);
    for (QAccessibleInterface* face : all.mid(1)) {
      QVERIFY2(face->role() != QAccessible::Window && face->role() != QAccessible::Border,
               qPrintable(face->text(QAccessible::Name)));
    }
    const QList<std::pair<const char*, const char*>> dialogs = {{"FrPlayer", "Имя игрока"},
                                                                {"FrVybor", "Выбор игры"},
                                                                {"Fr_Save", "Запись"},
                                                                {"Fr_Load", "Чтение"},
                                                                {"Fr_Tabl", "Рекорды"}};
    for (const auto& [panel, name] : dialogs) {
      QAccessibleInterface* face = Accessible(game.find<QWidget>(panel));
      QCOMPARE(face->role(), QAccessible::Dialog);
      QCOMPARE(face->text(QAccessible::Name), QString::fromUtf8(name));
    }
    QCOMPARE(Accessible(game.find<QWidget>("Frame2"))->role(), QAccessible::Grouping);
    QCOMPARE(Name(game.find<QWidget>("Frame2")), u"Уровень"_qs);
    QCOMPARE(Description(game.find<QWidget>("FrPlayer")),
             u"Введите имя, не больше 8 знаков, и нажмите Enter"_qs);
    // A name too long for the save file is told as soon as its warning shows.
    Type(game.find<QWidget>("T_Igr"), u"Константин"_qs);
    QCOMPARE(Announced(game), u"Только 8 знаков!"_qs);
    QCOMPARE(Name(game.label("Lab8zn")), u"Только 8 знаков!"_qs);
    // So is a refused character, in words that say what a name can hold.
    Type(game.find<QWidget>("T_Igr"), u"Ł"_qs);
    QCOMPARE(Announced(game), u"Только русские и латинские буквы, цифры и знаки!"_qs);
    QCOMPARE(Name(game.label("LabBukvy")), u"Только русские и латинские буквы, цифры и знаки!"_qs);
  }

  // No name or description a screen reader reads holds markup or the blanks that pad a shown
  // text.
  void noMarkupInAnyNameOrDescription() {
    Game game;
    game.find<QWidget>("C_SaveYes");
    QList<QAccessibleInterface*> all;
    Walk(Accessible(&game.window()), all);
    QVERIFY(all.size() > 100);
    for (QAccessibleInterface* face : all) {
      for (const QString& text :
           {face->text(QAccessible::Name), face->text(QAccessible::Description)}) {
        QVERIFY2(!text.contains(u'<') && text == text.trimmed(), qPrintable(text));
      }
    }
    QCOMPARE(Description(game.find<QWidget>("T_Igr")), u"Имя Игрока"_qs);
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

  // The numbers beside the board say what they mean; the bar is not read segment by segment.
  void countersSayWhatTheyMean() {
    Game game;
    game.enterName(u"Иван"_qs);
    QCOMPARE(Name(game.label("LabPlayer")), u"Игрок: Иван"_qs);
    QCOMPARE(Name(game.label("L_Och")), u"Верных ходов: 1"_qs);
    QCOMPARE(Name(game.label("L_NRay")), u"Рейтинг: 1"_qs);
    for (int i = 0; i < kBarSegments; ++i) {
      QVERIFY(Accessible(game.segment(i))->state().invisible);
    }
  }

  // The board is a table of four rows of four cells: its cells know their row and column.
  void theBoardIsATable() {
    Game game;
    game.enterName(u"Иван"_qs);
    QAccessibleInterface* board = Accessible(game.find<QWidget>("Frame1"));
    QCOMPARE(board->role(), QAccessible::Table);
    QCOMPARE(board->text(QAccessible::Name), u"Поле"_qs);
    QAccessibleTableInterface* table = board->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->columnCount(), 4);
    QCOMPARE(table->cellAt(1, 2), Accessible(game.cell(6)));
    QAccessibleTableCellInterface* cell = Accessible(game.cell(6))->tableCellInterface();
    QVERIFY(cell);
    QCOMPARE(cell->rowIndex(), 1);
    QCOMPARE(cell->columnIndex(), 2);
    QCOMPARE(cell->table(), board);
    QCOMPARE(Accessible(game.cell(6))->parent(), board);
  }

  void cellsTellTheirLetterAndPlace() {
    Game game;
    game.enterName(u"Иван"_qs);
    QCOMPARE(Name(game.cell(0)), u"Строка 1, столбец 1: А, не на месте"_qs);
    QCOMPARE(Name(game.cell(1)), u"Строка 1, столбец 2: А, на своем месте"_qs);
    QCOMPARE(Name(game.cell(15)), u"Строка 4, столбец 4: Я, на своем месте"_qs);
    QCOMPARE(Accessible(game.cell(0))->role(), QAccessible::Cell);
    QCOMPARE(Description(game.cell(0)), u"Выбрать букву"_qs);

    // A screen reader's press picks, and the picked cell says so.
    Press(game.cell(0));
    QVERIFY(Picked);
    QCOMPARE(Name(game.cell(0)), u"Строка 1, столбец 1: А, не на месте, выбрана"_qs);
    QCOMPARE(Description(game.cell(5)), u"Заменить букву"_qs);

    // After the swap with cell 9 both letters stand in their places.
    game.clickCell(9);
    QCOMPARE(Name(game.cell(0)), u"Строка 1, столбец 1: П, на своем месте"_qs);
    QCOMPARE(Name(game.cell(9)), u"Строка 3, столбец 2: А, на своем месте"_qs);
  }

  // A pick and a swap each announce their result, once the board shows it; only the cells whose
  // letters changed are renamed. (How few events a swap sends the reader test counts on a real
  // accessibility bus, which the offscreen tests have not.)
  void aSwapIsAnnounced() {
    Game game;
    game.enterName(u"Иван"_qs);
    game.cell(0)->setFocus();
    QTest::keyClick(game.cell(0), Qt::Key_Space);
    QCOMPARE(Announced(game), u"Выбрана буква А"_qs);
    game.cell(9)->setFocus();
    QTest::keyClick(game.cell(9), Qt::Key_Space);
    QCOMPARE(Announced(game),
             u"Строка 1, столбец 1: П, на своем месте; Строка 3, столбец 2: А, "
             u"на своем месте. На своих местах 10 из 16 букв. Верных ходов 2, "
             u"рейтинг 1."_qs);
    // The announcer is never shown and never takes the focus or a click.
    auto* announcer = game.window().findChild<QWidget*>(u"Announcer"_qs);
    QVERIFY(announcer->isHidden());
    QCOMPARE(Accessible(announcer)->role(), QAccessible::Notification);
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
  }

  // The hint mode, which word cell 0 asks for, the meaning and a cancel are announced.
  void hintsAreAnnounced() {
    Game game;
    game.enterName(u"Иван"_qs);
    game.click("LabPod");
    QVERIFY(Announced(game).startsWith(u"В каких строках или столбцах?"_qs));
    // Cell 0 reached from the right asks for its row; Left turns it to its column.
    game.cell(1)->setFocus();
    QTest::keyClick(&game.window(), Qt::Key_Left);
    QCOMPARE(Announced(game), u"Эта строка ?"_qs);
    QTest::keyClick(&game.window(), Qt::Key_Left);
    QCOMPARE(Announced(game), u"Этот столбец ?"_qs);
    game.clickCell(12);
    QCOMPARE(Announced(game), u"группа животных. Верных ходов 1, рейтинг 0.33."_qs);
    // Leaving the hint mode, by the label or by a cell that heads no word.
    game.click("LabPod");
    game.click("LabPod");
    QCOMPARE(Announced(game), u"Подсказка отменена."_qs);
    game.click("LabPod");
    QVERIFY(Announced(game).startsWith(u"В каких строках или столбцах?"_qs));
    game.clickCell(5);
    QCOMPARE(Announced(game), u"Подсказка отменена."_qs);
  }

  // Each panel says its title and what it asks in plain words; a caption spelled out letter by
  // letter keeps its look and is named in words.
  void panelsSayTheirQuestionInWords() {
    Game game;
    game.enterName(u"Иван"_qs);
    game.click("L_Save");
    QCOMPARE(Name(game.label("Label4")), u"Сохранить?"_qs);
    QCOMPARE(game.label("Label4")->caption(), u"С о х р а н и т ь ?"_qs);
    QCOMPARE(Description(game.find<QWidget>("Fr_Save")),
             u"Запись под именем - Иван Сохранить? Иван, уровень 1, игра 1, верных ходов 1, "
             u"рейтинг 1"_qs);
    // The panel's notice and question are its label, not text to read again.
    const auto labels = Accessible(game.label("Label4"))->relations(QAccessible::Labelled);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels[0].first, Accessible(game.find<QWidget>("Fr_Save")));
    game.click("C_SaveYes");

    // Saved again under the same name: the row it will write over and the one it will write.
    game.click("L_Save");
    QCOMPARE(Name(game.label("Label4")), u"Переписать?"_qs);
    QVERIFY(Description(game.find<QWidget>("Fr_Save"))
                .endsWith(u"Переписать? Записано: Иван, уровень 1, игра 1, верных ходов 1, "
                          u"рейтинг 1. Будет записано: Иван, уровень 1, игра 1, верных ходов 1, "
                          u"рейтинг 1."_qs));
    game.click("C_SaveNo");

    // The load panel says how many games it offers and each game as the arrows reach it.
    game.click("L_Load");
    QCOMPARE(Name(game.label("LabChto")), u"Что загрузить?"_qs);
    QCOMPARE(Description(game.find<QWidget>("Fr_Load")), u"Что загрузить? Сохраненных игр: 1."_qs);
    auto* list = game.find<ui::ListBox>("ListLoad")->view();
    QCOMPARE(Accessible(list)->child(0)->text(QAccessible::Name), u"Иван, уровень 1, игра 1"_qs);
    game.click("C_LoadNo");
  }

  // The selection panel's numbers say which is picked and which cannot be chosen.
  void selectionNumbersArePickedChoices() {
    Game game;
    game.enterName(u"Иван"_qs);
    game.click("L_Bybor");
    QAccessibleInterface* level = Accessible(game.label("LabUrov(0)"));
    QCOMPARE(level->role(), QAccessible::RadioButton);
    QVERIFY(level->state().checked);
    QVERIFY(!Accessible(game.label("LabUrov(1)"))->state().checked);
    game.click("LabUrov(1)");
    QVERIFY(!level->state().checked);
    QVERIFY(Accessible(game.label("LabUrov(1)"))->state().checked);
    // The game started from the panel is told by its title; it cannot be chosen again.
    game.click("ComVybYes");
    QCOMPARE(Announced(game), u"ZELVO  уровень - 2    игра - 1"_qs);
    game.click("L_Bybor");
    QVERIFY(Accessible(game.label("LabGame(0)"))->state().disabled);
    QVERIFY(!Accessible(game.label("LabGame(1)"))->state().disabled);
  }

  // The records table is a table with column headers, of the rows shown only; its title and
  // the rules are text to read, not buttons.
  void recordsAreATableAndRulesAreText() {
    Game game;
    game.enterName(u"Иван"_qs);
    game.click("L_Tabl");
    QAccessibleInterface* panel = Accessible(game.find<QWidget>("Fr_Tabl"));
    QAccessibleInterface* table = nullptr;
    for (int i = 0; i < panel->childCount(); ++i) {
      if (panel->child(i)->role() == QAccessible::Table) {
        table = panel->child(i);
      }
    }
    QVERIFY(table);
    QCOMPARE(table->text(QAccessible::Name), u"Таблица рекордов"_qs);
    QCOMPARE(table->tableInterface()->rowCount(), 1);
    QCOMPARE(table->tableInterface()->columnCount(), 5);
    QCOMPARE(table->tableInterface()->columnDescription(1), u"Уровень"_qs);
    QCOMPARE(table->tableInterface()->cellAt(0, 0), Accessible(game.label("LabIma(0)")));
    QAccessibleInterface* name = Accessible(game.label("LabIma(0)"));
    QCOMPARE(name->text(QAccessible::Name), u"Иван"_qs);
    QCOMPARE(name->parent(), table);
    QCOMPARE(table->indexOfChild(name), table->tableInterface()->columnCount());
    QCOMPARE(name->tableCellInterface()->columnHeaderCells().value(0),
             Accessible(game.label("Label2(9)")));
    QCOMPARE(Accessible(game.label("Label2(9)"))->role(), QAccessible::ColumnHeader);
    QCOMPARE(Accessible(game.label("Label10"))->role(), QAccessible::StaticText);
    QVERIFY(Accessible(game.label("Label10"))->actionInterface()->actionNames().isEmpty());
    game.click("Label10");

    game.click("L_Rulez");
    QCOMPARE(Name(game.find<QWidget>("FrPlayer")), u"Правила игры"_qs);
    for (int i = 0; i < 5; ++i) {
      QCOMPARE(Accessible(game.label(QStringLiteral("Label6(%1)").arg(i)))->role(),
               QAccessible::StaticText);
    }
  }

  // The save panel's column headers share the records table's click handler, which does nothing
  // there: a screen reader is offered them as text to read, with nothing to press, while the
  // records table's headers are its column headers and the commands stay buttons.
  void theSavePanelsHeadersAreNoButtons() {
    Game game;
    game.enterName(u"Иван"_qs);
    game.click("L_Save");
    for (int i = 0; i < 5; ++i) {
      QAccessibleInterface* header = Accessible(game.label(QStringLiteral("Label2(%1)").arg(i)));
      QVERIFY2(header->role() != QAccessible::Button, qPrintable(header->text(QAccessible::Name)));
      QCOMPARE(header->role(), QAccessible::StaticText);
      QVERIFY2(header->actionInterface()->actionNames().isEmpty(),
               qPrintable(header->text(QAccessible::Name)));
    }
    QCOMPARE(Name(game.label("Label2(0)")), u"Имя Игрока"_qs);
    game.click("C_SaveNo");
    QCOMPARE(Accessible(game.label("L_Save"))->role(), QAccessible::Button);
    game.click("L_Tabl");
    QCOMPARE(Accessible(game.label("Label2(5)"))->role(), QAccessible::ColumnHeader);
  }

  // A screen reader's press acts only where a click at the control's centre would reach it.
  void aPressReachesOnlyWhatAClickWould() {
    Game game;
    auto press = [&](const char* name) { Press(game.find<QWidget>(QString::fromLatin1(name))); };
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
    press("LabGame(3)");
    QCOMPARE(SelGame, qint16(1));
  }
};

QTEST_MAIN(AccessTest)
#include "access_test.moc"
