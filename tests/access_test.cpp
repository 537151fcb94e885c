// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns of the game through Qt's accessibility interfaces: the roles,
// names and states it reads, the tables it walks, and the events and announcements it is told.

#include "tests/fixture.h"
#include "tests/keyboard.h"
#include "tests/records.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>

using namespace Qt::StringLiterals;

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
  auto* announcer = game.window().findChild<QWidget*>(u"Announcer"_s);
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
    QCOMPARE(Name(game.find<QWidget>("T_Igr")), u"Имя Игрока"_s);
    QCOMPARE(Name(game.find<QWidget>("LabUrov(2)")), u"Уровень 3"_s);
    QCOMPARE(Name(game.find<QWidget>("LabGame(16)")), u"Игра 17"_s);
    QCOMPARE(Name(game.find<QWidget>("C_SaveYes")), u"Да"_s);
    QCOMPARE(Description(game.find<QWidget>("L_Och")), u"Количество Ходов"_s);
  }

  // The window is the one frame, named by its caption; the panels are dialogs and groups, never
  // the role of a window, so that a screen reader follows the focus into them.
  void theWindowIsTheOneFrame() {
    Game game;
    // Every panel built, as its first showing builds it.
    game.find<QWidget>("C_SaveYes");
    QAccessibleInterface* window = Accessible(&game.window());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), u"ZELVO  уровень - 1    игра - 1"_s);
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
    QCOMPARE(Name(game.find<QWidget>("Frame2")), u"Уровень"_s);
    QCOMPARE(Description(game.find<QWidget>("FrPlayer")),
             u"Введите имя, не больше 8 знаков, и нажмите Enter"_s);
    // A name too long for the save file is told as soon as its warning shows.
    Type(game.find<QWidget>("T_Igr"), u"Константин"_s);
    QCOMPARE(Announced(game), u"Только 8 знаков!"_s);
    QCOMPARE(Name(game.label("Lab8zn")), u"Только 8 знаков!"_s);
    // So is a refused character, in words that say what a name can hold.
    Type(game.find<QWidget>("T_Igr"), u"Ł"_s);
    QCOMPARE(Announced(game),
             u"Только русские и латинские буквы, цифры и знаки! В поле имени: Константин."_s);
    QCOMPARE(Name(game.label("LabBukvy")), u"Только русские и латинские буквы, цифры и знаки!"_s);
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
    QCOMPARE(Description(game.find<QWidget>("T_Igr")), u"Имя Игрока"_s);
  }

  void commandsAreButtons() {
    Game game;
    game.enterName(u"Иван"_s);
    QAccessibleInterface* save = Accessible(game.label("L_Save"));
    QCOMPARE(save->role(), QAccessible::Button);
    QCOMPARE(save->text(QAccessible::Name), u"Сохранить"_s);
    QCOMPARE(save->text(QAccessible::Description), u"Отложить Игру"_s);
    QVERIFY(!save->state().disabled);
    game.label("L_Save")->setEnabled(false);
    QVERIFY(save->state().disabled);
    // The hint label keeps its command's name, and says the definition it shows after it, with
    // the place of its word.
    game.click("LabPod");
    game.clickCell(12);
    QCOMPARE(Name(game.label("LabPod")), u"Подсказка"_s);
    QCOMPARE(Description(game.label("LabPod")),
             u"Строка 4: группа животных. Подсказать значение слова"_s);
    game.clickCell(5);
    QCOMPARE(Description(game.label("LabPod")), u"Подсказать значение слова"_s);
  }

  // The numbers beside the board say what they mean; the bar is not read segment by segment.
  void countersSayWhatTheyMean() {
    Game game;
    game.enterName(u"Иван"_s);
    QCOMPARE(Name(game.label("LabPlayer")), u"Игрок: Иван"_s);
    QCOMPARE(Name(game.label("L_Och")), u"Верных ходов: 1"_s);
    QCOMPARE(Name(game.label("L_NRay")), u"Рейтинг: 1"_s);
    for (int i = 0; i < kBarSegments; ++i) {
      QVERIFY(Accessible(game.segment(i))->state().invisible);
    }
  }

  // The board is a table of four rows of four cells: its cells know their row and column.
  void theBoardIsATable() {
    Game game;
    game.enterName(u"Иван"_s);
    QAccessibleInterface* board = Accessible(game.find<QWidget>("Frame1"));
    QCOMPARE(board->role(), QAccessible::Table);
    QCOMPARE(board->text(QAccessible::Name), u"Поле"_s);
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

  // A cell read alone says its row, its column, its letter and whether it stands in its place. A
  // row read whole, as the focus comes to it from elsewhere, says the row with its first cell and
  // each other cell's column alone, and then which cell the focus stands on; what Space does
  // there is said as the focus comes to the board, and the name the game took once.
  void cellsTellTheirLetterAndPlace() {
    Game game;
    game.enterName(u"Иван"_s);
    QCOMPARE(Accessible(game.cell(0))->role(), QAccessible::Cell);
    QCOMPARE(Name(game.cell(0)), u"Строка 1, столбец 1: А, не на месте"_s);
    QCOMPARE(Name(game.cell(1)), u"столбец 2: А, на своем месте"_s);
    QCOMPARE(Description(game.cell(0)),
             u"Фокус в столбце 1: А. Выбрать букву. Имя игрока: Иван. Новое поле: на своих "
             u"местах 8 из 16 букв."_s);
    QCOMPARE(Name(game.cell(15)), u"Строка 4, столбец 4: Я, на своем месте"_s);

    Press(game, Qt::Key_Right);
    QCOMPARE(Name(game.cell(1)), u"Строка 1, столбец 2: А, на своем месте"_s);
    QCOMPARE(Description(game.cell(1)), QString());
    Press(game, Qt::Key_Down);
    QCOMPARE(Name(game.cell(4)), u"Строка 2, столбец 1: А, не на месте"_s);
    QCOMPARE(Name(game.cell(5)), u"столбец 2: Г, на своем месте"_s);
    QCOMPARE(Description(game.cell(5)), u"Фокус в столбце 2: Г."_s);
    // The cell read alone before is read with its row again once the focus is back in it.
    Press(game, Qt::Key_Up);
    QCOMPARE(Name(game.cell(1)), u"столбец 2: А, на своем месте"_s);

    // A screen reader's press picks, and the picked cell says so, in a row read whole too.
    Press(game.cell(0));
    QVERIFY(Picked);
    QCOMPARE(Name(game.cell(0)), u"Строка 1, столбец 1: А, не на месте, выбрана"_s);
    QCOMPARE(Name(game.cell(9)), u"Строка 3, столбец 2: П, не на месте"_s);

    // After the swap with cell 9, whose row the click brought the focus to, both letters stand
    // in their places.
    game.clickCell(9);
    QCOMPARE(Name(game.cell(0)), u"Строка 1, столбец 1: П, на своем месте"_s);
    QCOMPARE(Name(game.cell(9)), u"столбец 2: А, на своем месте"_s);
  }

  // What Space does on a cell is said as the focus comes to one where it is not what was said
  // last: a pick, a swap, and on the picked cell the pick's end, which Space then says.
  void whatSpaceDoesIsSaidAsItChanges() {
    Game game;
    game.enterName(u"Иван"_s);
    QStringList said;
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Space, Qt::Key_Right, Qt::Key_Right,
                              Qt::Key_Left, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up}) {
      Press(game, key);
      said << Description(Focused());
    }
    QCOMPARE(said, QStringList({u""_s, u""_s, u"Заменить букву."_s, u""_s, u""_s,
                                u"Отменить выбор."_s, u"Фокус в столбце 2: Г. Заменить букву."_s,
                                u"Фокус в столбце 2: А. Отменить выбор."_s}));
    QCOMPARE(Announced(game), u"Выбрана буква А"_s);
    Press(game, Qt::Key_Space);
    QVERIFY(!Picked);
    QCOMPARE(Announced(game),
             u"Выбор буквы А отменен. На своих местах 8 из 16 букв. Верных ходов 1, рейтинг 1."_s);
  }

  // A pick and a swap each announce their result, once the board shows it; only the cells whose
  // letters changed are renamed. (How few events a swap sends the reader test counts on a real
  // accessibility bus, which the offscreen tests have not.)
  void aSwapIsAnnounced() {
    Game game;
    game.enterName(u"Иван"_s);
    game.cell(0)->setFocus();
    QTest::keyClick(game.cell(0), Qt::Key_Space);
    QCOMPARE(Announced(game), u"Выбрана буква А"_s);
    game.cell(9)->setFocus();
    QTest::keyClick(game.cell(9), Qt::Key_Space);
    QCOMPARE(Announced(game),
             u"Строка 1, столбец 1: П, на своем месте; Строка 3, столбец 2: А, "
             u"на своем месте. На своих местах 10 из 16 букв. Верных ходов 2, "
             u"рейтинг 1."_s);
    // The announcer is never shown and never takes the focus or a click.
    auto* announcer = game.window().findChild<QWidget*>(u"Announcer"_s);
    QVERIFY(announcer->isHidden());
    QCOMPARE(Accessible(announcer)->role(), QAccessible::Notification);
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
  }

  // The hint mode, which word cell 0 asks for, the meaning and a cancel are announced.
  void hintsAreAnnounced() {
    Game game;
    game.enterName(u"Иван"_s);
    game.click("LabPod");
    QVERIFY(Announced(game).startsWith(u"В каких строках или столбцах?"_s));
    // Cell 0 reached from the right asks for its row, and says so as it takes the focus; Left
    // turns it to its column.
    game.cell(1)->setFocus();
    QTest::keyClick(&game.window(), Qt::Key_Left);
    QCOMPARE(Description(game.cell(0)), u"Эта строка ?"_s);
    QVERIFY(Announced(game).startsWith(u"В каких строках или столбцах?"_s));
    QTest::keyClick(&game.window(), Qt::Key_Left);
    QCOMPARE(Announced(game), u"Этот столбец ?"_s);
    // A meaning is said with its word's place; the same word asked again costs again, and is
    // said to have been asked.
    game.clickCell(12);
    QCOMPARE(Announced(game), u"Строка 4: группа животных. Верных ходов 1, рейтинг 0.33."_s);
    game.click("LabPod");
    game.clickCell(12);
    QCOMPARE(Announced(game),
             u"Строка 4: группа животных. Это слово уже подсказано в этой игре, подсказка снова "
             u"стоит 2 хода. Верных ходов 1, рейтинг 0.2."_s);
    // Leaving the hint mode, by the label or by a cell that heads no word.
    game.click("LabPod");
    game.click("LabPod");
    QCOMPARE(Announced(game), u"Подсказка отменена."_s);
    game.click("LabPod");
    QVERIFY(Announced(game).startsWith(u"В каких строках или столбцах?"_s));
    game.clickCell(5);
    QCOMPARE(Announced(game), u"Подсказка отменена."_s);
  }

  // Each panel says its title and what it asks in plain words; a caption spelled out letter by
  // letter keeps its look and is named in words.
  void panelsSayTheirQuestionInWords() {
    Game game;
    game.enterName(u"Иван"_s);
    game.click("L_Save");
    QCOMPARE(Name(game.label("Label4")), u"Сохранить?"_s);
    QCOMPARE(game.label("Label4")->caption(), u"С о х р а н и т ь ?"_s);
    QCOMPARE(Description(game.find<QWidget>("Fr_Save")),
             u"Запись под именем - Иван Сохранить? Иван, уровень 1, игра 1, верных ходов 1, "
             u"рейтинг 1"_s);
    // The panel's notice and question are its label, not text to read again.
    for (const char* words : {"Label5", "Label4"}) {
      const auto labels = Accessible(game.label(words))->relations(QAccessible::Labelled);
      QCOMPARE(labels.size(), 1);
      QCOMPARE(labels[0].first, Accessible(game.find<QWidget>("Fr_Save")));
    }
    game.click("C_SaveYes");

    // Saved again under the same name: the row it will write over and the one it will write.
    WriteRecords({Rec(u"Иван"_s, 3, 2, 5, 10)});
    game.click("L_Save");
    QCOMPARE(Name(game.label("Label4")), u"Переписать?"_s);
    QVERIFY(Description(game.find<QWidget>("Fr_Save"))
                .endsWith(u"Переписать? Записано: Иван, уровень 3, игра 2, верных ходов 5, "
                          u"рейтинг 0.5. Будет записано: Иван, уровень 1, игра 1, верных ходов 1, "
                          u"рейтинг 1."_s));
    game.click("C_SaveNo");

    // The load panel says how many games it offers and each game as the arrows reach it.
    game.click("L_Load");
    QCOMPARE(Name(game.label("LabChto")), u"Что загрузить?"_s);
    QCOMPARE(Description(game.find<QWidget>("Fr_Load")), u"Что загрузить? Сохраненных игр: 1."_s);
    auto* list = game.find<ui::ListBox>("ListLoad")->view();
    QCOMPARE(Accessible(list)->child(0)->text(QAccessible::Name),
             u"Иван, уровень 3, игра 2. Ничего не выбрано: пробел выберет эту игру."_s);
    game.click("C_LoadNo");
  }

  // The selection panel's numbers say which is picked and which cannot be chosen.
  void selectionNumbersArePickedChoices() {
    Game game;
    game.enterName(u"Иван"_s);
    game.click("L_Bybor");
    QAccessibleInterface* level = Accessible(game.label("LabUrov(0)"));
    QCOMPARE(level->role(), QAccessible::RadioButton);
    QVERIFY(level->state().checked);
    QVERIFY(!Accessible(game.label("LabUrov(1)"))->state().checked);
    game.click("LabUrov(1)");
    QVERIFY(!level->state().checked);
    QVERIFY(Accessible(game.label("LabUrov(1)"))->state().checked);
    // The game started from the panel is told by its title and its letters in place, and that
    // saving is off now; it cannot be chosen again.
    game.click("ComVybYes");
    QCOMPARE(Announced(game),
             u"ZELVO  уровень - 2    игра - 1. Новое поле: на своих местах 7 из 16 букв. "
             u"Сохранение выключено: игра выбрана не по порядку. Сохранить можно будет, загрузив "
             u"сохраненную игру."_s);
    game.click("L_Bybor");
    QVERIFY(Accessible(game.label("LabGame(0)"))->state().disabled);
    QVERIFY(!Accessible(game.label("LabGame(1)"))->state().disabled);
  }

  // The records table is a table with column headers, of the rows shown only; its title and
  // the rules are text to read, not buttons.
  void recordsAreATableAndRulesAreText() {
    Game game;
    game.enterName(u"Иван"_s);
    // The save panel, built first, lends the table none of the headers it shares the columns with.
    game.click("L_Save");
    game.click("C_SaveNo");
    game.click("L_Tabl");
    QAccessibleInterface* panel = Accessible(game.find<QWidget>("Fr_Tabl"));
    QAccessibleInterface* table = nullptr;
    for (int i = 0; i < panel->childCount(); ++i) {
      if (panel->child(i)->role() == QAccessible::Table) {
        table = panel->child(i);
      }
    }
    QVERIFY(table);
    QCOMPARE(Description(game.find<QWidget>("Fr_Tabl")),
             u"Текущая игра, затем сохраненные игры по числу верных ходов"_s);
    QCOMPARE(table->text(QAccessible::Name), u"Таблица рекордов"_s);
    QCOMPARE(table->tableInterface()->rowCount(), 1);
    QCOMPARE(table->tableInterface()->columnCount(), 5);
    QCOMPARE(table->tableInterface()->columnDescription(1), u"Уровень"_s);
    QCOMPARE(table->tableInterface()->cellAt(0, 0), Accessible(game.label("LabIma(0)")));
    QAccessibleInterface* name = Accessible(game.label("LabIma(0)"));
    QCOMPARE(name->text(QAccessible::Name), u"Иван"_s);
    QCOMPARE(name->parent(), table);
    QCOMPARE(table->indexOfChild(name), table->tableInterface()->columnCount());
    QCOMPARE(name->tableCellInterface()->columnHeaderCells().value(0),
             Accessible(game.label("Label2(9)")));
    QCOMPARE(Accessible(game.label("Label2(9)"))->role(), QAccessible::ColumnHeader);
    QCOMPARE(Accessible(game.label("Label10"))->role(), QAccessible::StaticText);
    QVERIFY(Accessible(game.label("Label10"))->actionInterface()->actionNames().isEmpty());
    game.click("Label10");

    game.click("L_Rulez");
    QCOMPARE(Name(game.find<QWidget>("FrPlayer")), u"Правила игры"_s);
    for (int i = 0; i < 5; ++i) {
      QCOMPARE(Accessible(game.label(QStringLiteral("Label6(%1)").arg(i)))->role(),
               QAccessible::StaticText);
    }
  }

  // An empty name is refused aloud; the name the game took is said once the board is there.
  void theNameTakenIsSaid() {
    Game game;
    QTest::keyClick(game.find<QWidget>("T_Igr"), Qt::Key_Return);
    QCOMPARE(Announced(game),
             u"Имя не введено: наберите имя, не больше 8 знаков, и нажмите Enter."_s);
    game.enterName(u"  Константин "_s);
    // The first board's letters in place are said after it, as every later board's are.
    QVERIFY(Description(game.cell(0))
                .endsWith(u"Имя игрока: Констант, взяты первые 8 знаков. Новое поле: на своих "
                          u"местах 8 из 16 букв."_s));
    // It is said once: the next time the focus comes to the cell it says no more of it.
    Press(game, Qt::Key_Right);
    Press(game, Qt::Key_Left);
    QCOMPARE(Description(game.cell(0)), QString());
  }

  // The board's edges are said, and the key S tells the counters, while no panel covers the
  // board; in the name box S is a letter.
  void edgesAndCountersAreSaid() {
    Game game;
    Type(game.find<QWidget>("T_Igr"), u"Sasha"_s);
    QCOMPARE(game.find<ui::TextBox>("T_Igr")->text(), u"Sasha"_s);
    QTest::keyClick(game.find<QWidget>("T_Igr"), Qt::Key_Return);
    Press(game, Qt::Key_Up);
    QCOMPARE(Announced(game), u"Край поля."_s);
    // Home, End and the page keys go to the ends of a row or a column; where the focus stands
    // there already, they say the edge.
    Press(game, Qt::Key_S);
    Press(game, Qt::Key_Home);
    QCOMPARE(Announced(game), u"Край поля."_s);
    Press(game, Qt::Key_End);
    QCOMPARE(FocusName(), u"I_Slo(3)"_s);
    Press(game, Qt::Key_PageDown);
    QCOMPARE(FocusName(), u"I_Slo(15)"_s);
    Press(game, Qt::Key_S);
    Press(game, Qt::Key_PageDown);
    QCOMPARE(Announced(game), u"Край поля."_s);
    Press(game, Qt::Key_PageUp);
    Press(game, Qt::Key_Home);
    QCOMPARE(FocusName(), u"I_Slo(0)"_s);
    Press(game, Qt::Key_S);
    const QString counters =
        u"Игрок Sasha. Уровень 1, игра 1. На своих местах 8 из 16 букв. Верных ходов 1, "
        u"рейтинг 1."_s;
    QCOMPARE(Announced(game), counters);
    game.click("L_Rulez");
    Press(game, Qt::Key_Left);
    Press(game, Qt::Key_S);
    QVERIFY(game.find<QWidget>("FrPlayer")->isVisible());
    QCOMPARE(Announced(game), counters);
  }

  // The key S tells, after the counters, a letter picked and its cell, the hint mode and saving
  // off, each while it holds.
  void theStatusTellsWhatElseHolds() {
    Game game;
    game.enterName(u"Иван"_s);
    const QString counters =
        u"Игрок Иван. Уровень 1, игра 1. На своих местах 8 из 16 букв. Верных ходов 1, "
        u"рейтинг 1."_s;
    game.clickCell(6);
    Press(game, Qt::Key_S);
    QCOMPARE(Announced(game), counters + u" Выбрана буква И: строка 2, столбец 3."_s);
    game.clickCell(6);
    game.click("LabPod");
    Press(game, Qt::Key_S);
    QCOMPARE(Announced(game),
             counters +
                 u" Режим подсказки включен. Клетка верхней строки подскажет столбец, "
                 u"клетка левого столбца - строку; Escape отменит подсказку."_s);
    game.click("LabPod");
    game.breakSeries();
    Press(game, Qt::Key_S);
    QCOMPARE(Announced(game),
             counters +
                 u" Сохранение выключено: игра выбрана не по порядку. Сохранить можно "
                 u"будет, загрузив сохраненную игру."_s);
  }

  // A refused character is said with what the box holds after it, or that it is empty.
  void aRefusalSaysWhatTheBoxHolds() {
    Game game;
    auto* box = game.find<ui::TextBox>("T_Igr");
    Type(box, u"Ł"_s);
    QCOMPARE(Announced(game),
             u"Только русские и латинские буквы, цифры и знаки! Поле имени пусто."_s);
    QGuiApplication::clipboard()->setText(u"Ив\tан"_s);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Announced(game),
             u"Только русские и латинские буквы, цифры и знаки! В поле имени: Иван."_s);
  }

  // A save says under which name and into which record it went, a new one or the one written
  // over; "Нет" and Escape say that nothing was saved.
  void aSaveSaysWhatItDid() {
    Game game;
    WriteRecords({Rec(u"Анна"_s, 2, 5, 7, 10)});
    game.enterName(u"Иван"_s);
    game.label("L_Save")->setFocus();
    game.click("L_Save");
    QCOMPARE(Description(game.find<QWidget>("C_SaveYes")), QString());
    game.click("C_SaveYes");
    QCOMPARE(Announced(game), u"Игра сохранена под именем Иван, новой записью 2."_s);
    game.click("L_Save");
    game.click("C_SaveYes");
    QCOMPARE(Announced(game), u"Игра сохранена под именем Иван поверх записи 2."_s);
    game.click("L_Save");
    game.click("C_SaveNo");
    QCOMPARE(Announced(game), u"Игра не сохранена."_s);
    game.click("L_Save");
    Press(game, Qt::Key_Escape);
    QVERIFY(!game.find<QWidget>("Fr_Save")->isVisible());
    QCOMPARE(Announced(game), u"Игра не сохранена."_s);
    QVERIFY(!game.ended());
  }

  // After the last game of the series the congratulation's title is said as its word; the save
  // panel says, before it is answered, that either answer ends the program, and the outcome is
  // shown, and read, before the program ends.
  void theSeriesEndSaysWhatEachAnswerDoes_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("Да") << true
                        << u"Игра сохранена под именем Иван, новой записью 1. Программа "
                           u"закрывается."_s;
    QTest::newRow("Нет") << false << u"Игра не сохранена. Программа закрывается."_s;
  }
  void theSeriesEndSaysWhatEachAnswerDoes() {
    QFETCH(bool, yes);
    QFETCH(QString, outcome);
    Game game;
    game.enterName(u"Иван"_s);
    game.layOut(9, 24);
    const auto swaps = game.solve(true);
    game.answer({ui::kOk});
    game.clickCell(swaps.last().first);
    game.clickCell(swaps.last().second);
    QCOMPARE(game.boxes().back().title, u" П О З Д Р А В Л Я Ю !"_s);
    QCOMPARE(game.boxes().back().spokenTitle, u"Поздравляю!"_s);
    QVERIFY(Description(game.find<QWidget>("Fr_Save"))
                .endsWith(u". Серия окончена: Да сохранит игру и закроет программу, Нет закроет "
                          u"программу без сохранения."_s));
    QCOMPARE(Description(game.find<QWidget>("C_SaveYes")), u"Сохранить игру и закрыть программу"_s);
    QCOMPARE(Description(game.find<QWidget>("C_SaveNo")), u"Закрыть программу без сохранения"_s);
    QVERIFY(!game.ended());
    game.answer({ui::kOk});
    game.click(yes ? "C_SaveYes" : "C_SaveNo");
    QVERIFY(game.ended());
    QCOMPARE(game.boxes().back().text, outcome);
    QCOMPARE(game.boxes().back().title, u" КОНЕЦ СЕРИИ"_s);
    QCOMPARE(game.boxes().back().buttons, ui::Buttons::Ok);
  }

  // The load list says, of the entry the keys stand on, that nothing is picked until one is, as
  // "Да" then loads nothing; its ends are said, as the board's are.
  void theLoadListSaysNothingIsPicked() {
    Game game;
    WriteRecords({Rec(u"Анна"_s, 2, 5, 7, 10), Rec(u"Борис"_s, 3, 1, 12, 20)});
    game.enterName(u"Иван"_s);
    Press(game, Qt::Key_O, Qt::ControlModifier);
    auto* list = game.find<ui::ListBox>("ListLoad");
    QVERIFY(list->view()->hasFocus());
    QAccessibleInterface* entries = Accessible(list->view());
    QCOMPARE(entries->child(0)->text(QAccessible::Name),
             u"Анна, уровень 2, игра 5. Ничего не выбрано: пробел выберет эту игру."_s);
    QCOMPARE(entries->child(1)->text(QAccessible::Name),
             u"Борис, уровень 3, игра 1. Ничего не выбрано: пробел выберет эту игру."_s);
    Press(game, Qt::Key_Up);
    QCOMPARE(Announced(game), u"Край списка."_s);
    QCOMPARE(list->listIndex(), -1);
    game.click("C_LoadYes");
    QCOMPARE(Announced(game), u"Игра не выбрана: выберите ее в списке."_s);
    list->view()->setFocus();
    Press(game, Qt::Key_Space);
    QCOMPARE(list->listIndex(), 0);
    QCOMPARE(entries->child(0)->text(QAccessible::Name), u"Анна, уровень 2, игра 5"_s);
    QCOMPARE(entries->child(1)->text(QAccessible::Name), u"Борис, уровень 3, игра 1"_s);
    Press(game, Qt::Key_Down);
    QCOMPARE(list->listIndex(), 1);
    QCOMPARE(Announced(game), u"Игра не выбрана: выберите ее в списке."_s);
    Press(game, Qt::Key_Down);
    QCOMPARE(Announced(game), u"Край списка."_s);
    QCOMPARE(list->listIndex(), 1);
    // Opened again, the list asks again: its entries are new, as a screen reader is told when
    // one listens, and say what the first ones said.
    Press(game, Qt::Key_Escape);
    Press(game, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(list->view()->item(1)->data(Qt::AccessibleTextRole).toString(),
             u"Борис, уровень 3, игра 1. Ничего не выбрано: пробел выберет эту игру."_s);
  }

  // A solved board kept in play is said to be solved; the next board says its letters in place,
  // and the next after the last game of the series that the series begins again.
  void aSolvedBoardAndTheNextAreSaid() {
    Game game;
    game.enterName(u"Иван"_s);
    game.answer({ui::kNo});
    game.solve();
    const QString solved =
        u"Поле решено: все 16 букв на своих местах. Обмены засчитываются и "
        u"дальше, и решенное поле снова спросит о следующей игре."_s;
    QCOMPARE(Announced(game), solved);
    game.answer({ui::kYes});
    game.clickCell(0);
    game.clickCell(2);
    QCOMPARE(CurGame, qint16(2));
    const QString next = u"Новое поле: на своих местах 8 из 16 букв."_s;
    QCOMPARE(Announced(game), next);

    game.layOut(9, 24);
    game.breakSeries();
    game.answer({ui::kYes});
    game.solve();
    QCOMPARE(CurLevel, qint16(1));
    const QString again =
        u"Это была последняя игра серии, дальше снова уровень 1, игра 1. Новое поле: на своих "
        u"местах 8 из 16 букв."_s;
    QCOMPARE(Announced(game), again);
  }

  // The selection panel says what is picked, what cannot be chosen and why "Выбрать " does
  // nothing; the game started from it turns saving off, which Ctrl+S then says.
  void theSelectionSaysWhatCannotBeChosen() {
    Game game;
    game.enterName(u"Иван"_s);
    game.click("L_Bybor");
    game.click("LabGame(1)");
    QCOMPARE(Announced(game), u"Выбрано: уровень 1, игра 2."_s);
    game.click("ComVybYes");
    game.label("L_Bybor")->setFocus();
    Press(game, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!game.find<QWidget>("Fr_Save")->isVisible());
    QCOMPARE(Announced(game),
             u"Сохранить нельзя: игра выбрана не по порядку. Сохранить можно будет, загрузив "
             u"сохраненную игру."_s);

    game.click("L_Bybor");
    QCOMPARE(Name(game.label("LabUrGam")),
             u"Выбрано :  Уровень - 1,  Игра - 2. Эта игра уже выбиралась, выбрать ее снова "
             u"нельзя: выберите другую."_s);
    game.click("ComVybYes");
    QVERIFY(game.find<QWidget>("FrVybor")->isVisible());
    QCOMPARE(Announced(game),
             u"Игра 2 уровня 1 уже выбиралась, выбрать ее снова нельзя: "
             u"выберите другую игру или уровень."_s);
    // The arrows say the game they passed over with the one they reach, and a level the games of
    // it chosen before; the note goes with the focus.
    game.label("LabGame(0)")->setFocus();
    Press(game, Qt::Key_Right);
    QCOMPARE(FocusName(), u"LabGame(2)"_s);
    QCOMPARE(Description(game.label("LabGame(2)")), u"Пропущена игра 2: она уже выбиралась."_s);
    Press(game, Qt::Key_Left);
    Press(game, Qt::Key_Left);
    QCOMPARE(Description(game.label("LabGame(2)")), QString());
    QCOMPARE(FocusName(), u"LabUrov(2)"_s);
    Press(game, Qt::Key_Left);
    Press(game, Qt::Key_Left);
    QCOMPARE(Description(game.label("LabUrov(0)")), u"На этом уровне уже выбирались игры: 2."_s);
    // The edges of the numbers are said, and the games beyond the last number that cannot be
    // picked; the note of how the focus came to its number goes, as it answers no later key.
    for (const Qt::Key edge : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Home}) {
      QVERIFY(Announced(game) != u"Край номеров."_s);
      Press(game, edge);
      QCOMPARE(FocusName(), u"LabUrov(0)"_s);
      QCOMPARE(Announced(game), u"Край номеров."_s);
      QCOMPARE(Description(game.label("LabUrov(0)")), QString());
      game.click("LabUrov(0)");
      game.label("LabUrov(0)")->setFocus();
    }
    game.label("LabGame(23)")->setFocus();
    Press(game, Qt::Key_Right);
    QCOMPARE(Announced(game), u"Край номеров."_s);
    game.label("LabGame(16)")->setFocus();
    Press(game, Qt::Key_Down);
    QCOMPARE(Announced(game), u"Край номеров."_s);
    game.label("LabGame(9)")->setFocus();
    Press(game, Qt::Key_Up);
    QCOMPARE(FocusName(), u"LabGame(9)"_s);
    QCOMPARE(Announced(game), u"Край номеров: дальше только игра 2, она уже выбиралась."_s);
    // Under the panel Ctrl+S says nothing, though saving is off.
    const QString before = Announced(game);
    Press(game, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Announced(game), before);
  }

  // "Да" before a pick says why nothing happens; a loaded game says who plays now, its counters,
  // its new board and that saving is on again.
  void aLoadSaysWhoPlaysNow() {
    Game game;
    game.enterName(u"Иван"_s);
    game.click("L_Load");
    game.click("C_LoadYes");
    QCOMPARE(Announced(game), u"Сохраненных игр нет, загружать нечего."_s);
    game.click("C_LoadNo");
    WriteRecords({Rec(u"Анна"_s, 2, 5, 7, 10)});
    game.breakSeries();
    game.click("L_Load");
    game.click("C_LoadYes");
    QCOMPARE(Announced(game), u"Игра не выбрана: выберите ее в списке."_s);
    game.find<ui::ListBox>("ListLoad")->setListIndex(0);
    game.click("C_LoadYes");
    QCOMPARE(Announced(game),
             u"ZELVO  уровень - 2    игра - 5. Играет Анна, и игра сохранится под этим именем. "
             u"Верных ходов 7, рейтинг 0.7. Новое поле: на своих местах 4 из 16 букв. "
             u"Сохранение снова включено."_s);
  }

  // Ctrl+H puts the focus on the records' heading. A row read whole says each cell under its
  // column's name, the current game and the best saved one by name, and then which cell has the
  // focus; along a row a cell says its value alone. The arrows go over the rows shown.
  void recordsAreReadUnderTheirColumns() {
    Game game;
    WriteRecords({Rec(u"Анна"_s, 2, 5, 7, 10), Rec(u"Борис"_s, 3, 1, 12, 20)});
    game.enterName(u"Иван"_s);
    Press(game, Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(FocusName(), u"Label10"_s);
    Press(game, Qt::Key_Tab);
    QCOMPARE(Name(game.label("LabIma(0)")), u"Текущая игра. Имя Игрока: Иван"_s);
    QCOMPARE(Name(game.label("LabUro(0)")), u"Уровень: 1"_s);
    QCOMPARE(Name(game.label("LabRay(0)")), u"Рейтинг: 1"_s);
    QCOMPARE(Description(game.label("LabIma(0)")), u"Фокус в столбце Имя Игрока: Иван."_s);
    Press(game, Qt::Key_Tab);
    QCOMPARE(Name(game.label("LabUro(0)")), u"1"_s);
    QCOMPARE(Description(game.label("LabUro(0)")), QString());
    Press(game, Qt::Key_Down);
    QCOMPARE(FocusName(), u"LabUro(1)"_s);
    QCOMPARE(Name(game.label("LabIma(1)")), u"Лучшая сохраненная игра. Имя Игрока: Борис"_s);
    QCOMPARE(Description(game.label("LabUro(1)")), u"Фокус в столбце Уровень: 3."_s);
    Press(game, Qt::Key_Down);
    QCOMPARE(Name(game.label("LabIma(2)")), u"Имя Игрока: Анна"_s);
    Press(game, Qt::Key_Down);
    QCOMPARE(FocusName(), u"LabUro(2)"_s);
    QCOMPARE(Announced(game), u"Край таблицы."_s);
    Press(game, Qt::Key_Right);
    Press(game, Qt::Key_Up);
    QCOMPARE(FocusName(), u"LabGam(1)"_s);
    // Left to the names and up to the current game; the table's left, top and right edges keep
    // the focus where it stands.
    Press(game, Qt::Key_Left);
    Press(game, Qt::Key_Left);
    QCOMPARE(FocusName(), u"LabIma(1)"_s);
    Press(game, Qt::Key_Up);
    QCOMPARE(FocusName(), u"LabIma(0)"_s);
    for (const Qt::Key edge : {Qt::Key_Left, Qt::Key_Up}) {
      Press(game, edge);
      QCOMPARE(FocusName(), u"LabIma(0)"_s);
    }
    game.label("LabRay(1)")->setFocus();
    Press(game, Qt::Key_Right);
    QCOMPARE(FocusName(), u"LabRay(1)"_s);
    // The heading is no cell: the arrows leave the focus on it.
    game.label("Label10")->setFocus();
    Press(game, Qt::Key_Down);
    QCOMPARE(FocusName(), u"Label10"_s);
  }

  // The save panel's column headers share the records table's click handler, which does nothing
  // there: a screen reader is offered them as text to read, with nothing to press, while the
  // records table's headers are its column headers and the commands stay buttons.
  void theSavePanelsHeadersAreNoButtons() {
    Game game;
    game.enterName(u"Иван"_s);
    const auto headersAreText = [&] {
      for (int i = 0; i < 5; ++i) {
        QAccessibleInterface* header = Accessible(game.label(QStringLiteral("Label2(%1)").arg(i)));
        QVERIFY2(header->role() != QAccessible::Button,
                 qPrintable(header->text(QAccessible::Name)));
        QCOMPARE(header->role(), QAccessible::StaticText);
        QVERIFY2(header->actionInterface()->actionNames().isEmpty(),
                 qPrintable(header->text(QAccessible::Name)));
      }
    };
    game.click("L_Save");
    headersAreText();
    QCOMPARE(Name(game.label("Label2(0)")), u"Имя Игрока"_s);
    game.click("C_SaveNo");
    QCOMPARE(Accessible(game.label("L_Save"))->role(), QAccessible::Button);
    game.click("L_Tabl");
    QCOMPARE(Accessible(game.label("Label2(5)"))->role(), QAccessible::ColumnHeader);
    game.click("Label10");
    game.click("L_Save");
    headersAreText();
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
    game.enterName(u"Иван"_s);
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
