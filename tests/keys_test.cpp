// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole game by keyboard, offscreen: keys sent through the window system as a player types
// them, from a given state, and where the focus stands and what the game shows afterwards.

#include "tests/fixture.h"
#include "tests/keyboard.h"
#include "window/design.h"
#include "window/room.h"

#include <QKeySequence>
#include <QListWidget>
#include <QLocale>
#include <QToolTip>

using namespace Qt::StringLiterals;

using namespace ModZelvo;

namespace {

// Keys by their names, blank-separated: "Right Right Shift+Tab Space".
void PressAll(Game& game, const QString& keys) {
  for (const QString& name : keys.split(u' ', Qt::SkipEmptyParts)) {
    const QKeyCombination key = QKeySequence::fromString(name)[0];
    QVERIFY2(key.key() != Qt::Key_unknown, qPrintable(name));
    Press(game, key.key(), key.keyboardModifiers());
  }
}

// The states a table row starts from: the name panel of start-up, the name entered, the game
// saved under it (the focus back on L_Save), or a game started from the selection panel, which
// disables L_Save.
void Reach(Game& game, const QString& state) {
  if (state == u"start") {
    return;
  }
  game.enterName(u"Иван"_s);
  if (state == u"saved") {
    game.click("L_Save");
    game.click("C_SaveYes");
  }
  if (state == u"chosen") {
    game.click("L_Bybor");
    game.click("LabGame(1)");
    game.click("ComVybYes");
    game.click("I_Slo(2)");  // a pick by the mouse, which puts the focus back on the board
  }
}

// What the game shows: the panel of the room shown, the pick, the hint mode, the counters, the
// game, the board and the hint label.
QString Shows(Game& game) {
  const Room* room = game.shownRoom();
  const QString panel = room ? room->frame->objectName() : u"-"_s;
  return QStringLiteral("%1 pick=%2 hint=%3 moves=%4/%5 game=%6.%7 %8 %9")
      .arg(panel, Picked ? QString::number(SelCell) : u"-"_s, QString::number(HintMode))
      .arg(GoodMoves)
      .arg(AllMoves)
      .arg(CurLevel)
      .arg(CurGame)
      .arg(game.board(), game.label("LabPod")->caption());
}

// The focused control by its design name; inside the load list, the list.
QString FocusedControl() {
  QWidget* focused = Focused();
  while (focused && focused->objectName().isEmpty()) {
    focused = focused->parentWidget();
  }
  return focused ? focused->objectName() : u"(none)"_s;
}

const QString kStart = u"АААААГИПППРРСТУЯ"_s;

// The offscreen platform cannot raise the tooltip's window, and says so each time one shows.
QtMessageHandler toolkit_messages = nullptr;
void QuietTooltips(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (!text.contains(u"does not support raise()"_s)) {
    toolkit_messages(type, context, text);
  }
}
const QString kAsk = u"В каких строках или столбцах?"_s;

}  // namespace

class KeysTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    toolkit_messages = qInstallMessageHandler(QuietTooltips);
  }

  // Where Tab, Shift+Tab and the arrows take the focus.
  void focusMoves_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focus");
    auto row = [](const char* tag, const char* state, const char* keys, const char* focus) {
      QTest::newRow(tag) << QString::fromLatin1(state) << QString::fromLatin1(keys)
                         << QString::fromLatin1(focus);
    };
    row("the name box first", "start", "", "T_Igr");
    row("name box to OK", "start", "Tab", "ComOK");
    row("round the name panel", "start", "Tab Tab", "T_Igr");
    row("back round the name panel", "start", "Shift+Tab", "ComOK");
    row("cell 0 after the name", "named", "", "I_Slo(0)");
    row("one cell right", "named", "Right", "I_Slo(1)");
    row("stops at the right edge", "named", "Right Right Right Right", "I_Slo(3)");
    row("stops at the bottom", "named", "Down Down Down Down Right", "I_Slo(13)");
    row("stops at the left and top", "named", "Down Right Left Left Up Up", "I_Slo(0)");
    row("Home to the row's first cell", "named", "Down Right Right Home", "I_Slo(4)");
    row("End to the row's last cell", "named", "Down End", "I_Slo(7)");
    row("PageDown to the column's foot", "named", "Right PgDown", "I_Slo(13)");
    row("PageUp to the column's head", "named", "Right PgDown PgUp", "I_Slo(1)");
    row("Home at the row's start stays", "named", "Down Home Home", "I_Slo(4)");
    row("board to the first command", "named", "Tab", "L_Bybor");
    row("the commands in order", "named", "Tab Tab Tab Tab", "L_Rulez");
    row("the last command", "named", "Tab Tab Tab Tab Tab Tab", "LabPod");
    row("round to the board", "named", "Tab Tab Tab Tab Tab Tab Tab", "I_Slo(0)");
    row("back to the hint label", "named", "Shift+Tab", "LabPod");
    row("back to the cell left", "named", "Down Right Tab Shift+Tab", "I_Slo(5)");
    row("arrows leave the commands alone", "named", "Tab Down Right", "L_Bybor");
    row("a disabled command is skipped", "chosen", "Tab Tab", "L_Load");
    row("and backwards", "chosen", "Tab Tab Shift+Tab", "L_Bybor");
    row("selection: the picked level", "named", "Tab Space", "LabUrov(0)");
    row("selection: levels by arrows", "named", "Tab Space Right Down", "LabUrov(4)");
    row("selection: on into the games", "named", "Tab Space Right Right Right", "LabGame(0)");
    row("selection: games by arrows", "named", "Tab Space Tab Right Down Down Down", "LabGame(17)");
    row("selection: back to the levels", "named", "Tab Space Tab Left", "LabUrov(2)");
    row("selection: End over the games", "named", "Tab Space Tab End", "LabGame(7)");
    row("selection: Home keeps to the games", "named", "Tab Space Tab Right Right Home",
        "LabGame(0)");
    row("selection: Home keeps to the levels", "named", "Tab Space Right Right Home", "LabUrov(0)");
    row("selection: PageDown to the foot", "named", "Tab Space Tab Right PgDown", "LabGame(17)");
    row("selection: the stops", "named", "Tab Space Tab Tab", "ComVybYes");
    row("selection: round", "named", "Tab Space Tab Tab Tab Tab", "LabUrov(0)");
    row("selection: back round", "named", "Tab Space Shift+Tab", "ComVybNo");
    row("selection: Escape returns", "named", "Tab Space Tab Escape", "L_Bybor");
    row("save: Да first", "named", "Tab Tab Space", "C_SaveYes");
    row("save: then Нет", "named", "Tab Tab Space Tab", "C_SaveNo");
    row("save: round", "named", "Tab Tab Space Tab Tab", "C_SaveYes");
    row("save: Escape returns", "named", "Tab Tab Space Escape", "L_Save");
    row("load: the list first", "named", "Tab Tab Tab Space", "ListLoad");
    row("load: the buttons", "named", "Tab Tab Tab Space Tab Tab", "C_LoadNo");
    row("load: Escape returns", "named", "Tab Tab Tab Space Escape", "L_Load");
    row("rules: the first line", "named", "Tab Tab Tab Tab Space", "Label6(0)");
    row("rules: the lines", "named", "Tab Tab Tab Tab Space Tab Tab Tab Tab", "Label6(4)");
    row("rules: Space returns", "named", "Tab Tab Tab Tab Space Tab Space", "L_Rulez");
    row("records: the heading", "named", "Shift+Tab Shift+Tab Space", "Label10");
    row("records: the current game", "named", "Shift+Tab Shift+Tab Space Tab Tab", "LabUro(0)");
    row("records: End along a row", "named", "Shift+Tab Shift+Tab Space Tab End", "LabRay(0)");
    row("records: Home back along it", "named", "Shift+Tab Shift+Tab Space Tab End Home",
        "LabIma(0)");
    row("records: Enter returns", "named", "Shift+Tab Shift+Tab Space Return", "L_Tabl");
    row("records: Escape returns", "named", "Shift+Tab Shift+Tab Space Escape", "L_Tabl");
  }
  void focusMoves() {
    QFETCH(QString, state);
    QFETCH(QString, keys);
    QFETCH(QString, focus);
    Game game;
    QVERIFY(QTest::qWaitForWindowActive(&game.window()));
    Reach(game, state);
    PressAll(game, keys);
    QCOMPARE(FocusedControl(), focus);
  }

  // What keys do: each the very thing a click on the focused control does.
  void keysAct_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shows");
    auto row = [](const char* tag, const char* state, const char* keys, const QString& shows) {
      QTest::newRow(tag) << QString::fromLatin1(state) << QString::fromLatin1(keys) << shows;
    };
    const QString start = u"- pick=- hint=0 moves=1/1 game=1.1 "_s + kStart + u" Подсказка"_s;
    row("nothing", "named", "", start);
    row("Escape without a panel", "named", "Escape", start);
    row("Escape at the name", "start", "Escape", u"FrPlayer"_s + start.mid(1));
    row("Space picks", "named", "Space",
        u"- pick=0 hint=0 moves=1/1 game=1.1 "_s + kStart + u" Подсказка"_s);
    row("Enter picks", "named", "Down Return",
        u"- pick=4 hint=0 moves=1/1 game=1.1 "_s + kStart + u" Подсказка"_s);
    row("a swap", "named", "Space Down Down Right Space",
        u"- pick=- hint=0 moves=2/2 game=1.1 ПААААГИППАРРСТУЯ Подсказка"_s);
    row("the hint mode", "named", "Shift+Tab Space",
        u"- pick=- hint=-1 moves=1/1 game=1.1 "_s + kStart + u' ' + kAsk);
    row("Escape leaves the hint mode", "named", "Shift+Tab Space Escape", start);
    row("cell 0 asks for its column", "named", "Shift+Tab Space Tab Space",
        u"- pick=- hint=0 moves=1/3 game=1.1 "_s + kStart + u" игрушка"_s);
    row("its right half for its row", "named", "Shift+Tab Space Tab Right Space",
        u"- pick=- hint=0 moves=1/3 game=1.1 "_s + kStart + u" родственник"_s);
    row("and back to the column", "named", "Shift+Tab Space Tab Right Left Space",
        u"- pick=- hint=0 moves=1/3 game=1.1 "_s + kStart + u" игрушка"_s);
    row("from cell 1 the row", "named", "Right Shift+Tab Space Tab Left Space",
        u"- pick=- hint=0 moves=1/3 game=1.1 "_s + kStart + u" родственник"_s);
    row("a column head", "named", "Shift+Tab Space Tab Right Right Right Right Space",
        u"- pick=- hint=0 moves=1/3 game=1.1 "_s + kStart + u" оперная партия"_s);
    row("a row head", "named", "Shift+Tab Space Tab Down Down Down Space",
        u"- pick=- hint=0 moves=1/3 game=1.1 "_s + kStart + u" группа животных"_s);
    row("no head cancels", "named", "Shift+Tab Space Tab Down Right Space", start);
    row("no hint while a letter is picked", "named", "Space Shift+Tab Space",
        u"- pick=0 hint=0 moves=1/1 game=1.1 "_s + kStart + u" Подсказка"_s);
    row("the selection panel", "named", "Tab Space", u"FrVybor"_s + start.mid(1));
    row("Escape cancels the selection", "named", "Tab Space Down Space Escape", start);
    row("a game picked and started", "named", "Tab Space Down Space Tab Right Space Tab Space",
        u"- pick=- hint=0 moves=1/1 game=4.2 "_s + Sorted(Puzzles[4][2].text()) + u" Подсказка"_s);
    row("the save panel", "named", "Tab Tab Space", u"Fr_Save"_s + start.mid(1));
    row("Нет by Enter", "named", "Tab Tab Space Tab Return", start);
    row("Escape as Нет of the save panel", "named", "Tab Tab Space Escape", start);
    row("the load panel", "named", "Tab Tab Tab Space", u"Fr_Load"_s + start.mid(1));
    row("Да with nothing picked", "named", "Tab Tab Tab Space Tab Space",
        u"Fr_Load"_s + start.mid(1));
    row("Escape as Нет of the load panel", "named", "Tab Tab Tab Space Escape", start);
    // The panel forgets a pick each time it opens: Да in it opened again waits for a new one.
    row("Да in the panel opened again", "saved", "Tab Space Space Escape Space Tab Space",
        u"Fr_Load"_s + start.mid(1));
    row("a pick in the panel opened again", "saved", "Tab Space Space Escape Space Space Tab Space",
        start);
    row("the rules", "named", "Tab Tab Tab Tab Space", u"FrPlayer"_s + start.mid(1));
    row("the rules closed", "named", "Tab Tab Tab Tab Space Escape", start);
    row("the rules closed on their white box", "named", "Tab Tab Tab Tab Space Tab Tab Tab Space",
        start);
    row("the records", "named", "Shift+Tab Shift+Tab Space", u"Fr_Tabl"_s + start.mid(1));
    row("the records closed", "named", "Shift+Tab Shift+Tab Space Space", start);
  }
  void keysAct() {
    QFETCH(QString, state);
    QFETCH(QString, keys);
    QFETCH(QString, shows);
    Game game;
    QVERIFY(QTest::qWaitForWindowActive(&game.window()));
    Reach(game, state);
    PressAll(game, keys);
    QCOMPARE(Shows(game), shows);
  }

  // A mouse button pressed on a control and held while keys open a panel over it: its release
  // acts on nothing, neither on the control under the panel nor on one of a panel closed and
  // shown again meanwhile; the keys alone decide what shows.
  void aPressFromBeforeAPanelActsOnNothing_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shows");
    auto row = [](const char* tag, const char* before, const char* pressed, const char* keys,
                  const QString& shows) {
      QTest::newRow(tag) << QString::fromLatin1(before) << QString::fromLatin1(pressed)
                         << QString::fromLatin1(keys) << shows;
    };
    const QString selection = u"FrVybor pick=- hint=0 moves=1/1 game=1.1 "_s + kStart;
    row("a cell under the selection panel", "", "I_Slo(5)", "Tab Space",
        selection + u" Подсказка"_s);
    row("a second cell: no swap", "I_Slo(5)", "I_Slo(8)", "Tab Space",
        u"FrVybor pick=5 hint=0 moves=1/1 game=1.1 "_s + kStart + u" Подсказка"_s);
    row("Сохранить under the selection panel", "", "L_Save", "Shift+Tab Space",
        selection + u" Подсказка"_s);
    row("the records shown again", "L_Tabl", "LabIma(0)", "Escape Space",
        u"Fr_Tabl pick=- hint=0 moves=1/1 game=1.1 "_s + kStart + u" Подсказка"_s);
  }
  void aPressFromBeforeAPanelActsOnNothing() {
    QFETCH(QString, before);
    QFETCH(QString, pressed);
    QFETCH(QString, keys);
    QFETCH(QString, shows);
    Game game;
    QVERIFY(QTest::qWaitForWindowActive(&game.window()));
    game.enterName(u"Иван"_s);
    if (!before.isEmpty()) {
      game.click(before);
    }
    auto* control = game.find<QWidget>(pressed);
    const QPoint at = control->rect().center();
    QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, at);
    PressAll(game, keys);
    QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(Shows(game), shows);
  }

  // The keys a desktop's games share: each does what a click on its command label does, and only
  // while that label could be clicked; Escape keeps its meaning.
  void theDesktopsKeys_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QString>("focus");
    auto row = [](const char* tag, const char* state, const char* keys, const QString& shows,
                  const char* focus) {
      QTest::newRow(tag) << QString::fromLatin1(state) << QString::fromLatin1(keys) << shows
                         << QString::fromLatin1(focus);
    };
    const QString start = u"- pick=- hint=0 moves=1/1 game=1.1 "_s + kStart + u" Подсказка"_s;
    const QString hint = u"- pick=- hint=-1 moves=1/1 game=1.1 "_s + kStart + u' ' + kAsk;
    row("F1 the rules", "named", "F1", u"FrPlayer"_s + start.mid(1), "Label6(0)");
    row("Ctrl+S the save panel", "named", "Ctrl+S", u"Fr_Save"_s + start.mid(1), "C_SaveYes");
    row("Ctrl+O the load panel", "named", "Ctrl+O", u"Fr_Load"_s + start.mid(1), "ListLoad");
    row("Ctrl+H the records", "named", "Ctrl+H", u"Fr_Tabl"_s + start.mid(1), "Label10");
    row("H the hint mode", "named", "H", hint, "I_Slo(0)");
    row("H again leaves it", "named", "H H", start, "I_Slo(0)");
    row("Escape leaves it", "named", "H Escape", start, "I_Slo(0)");
    row("Escape after Ctrl+S", "named", "Ctrl+S Escape", start, "I_Slo(0)");
    row("from a command", "named", "Tab Tab Ctrl+H Escape", start, "L_Save");
    row("Ctrl+S with nothing to save", "chosen", "Ctrl+S",
        u"- pick=2 hint=0 moves=1/1 game=1.2 "_s + Sorted(Puzzles[1][2].text()) + u" Подсказка"_s,
        "I_Slo(2)");
    row("none under a panel", "named", "Tab Space Ctrl+S Ctrl+O Ctrl+H F1 H",
        u"FrVybor"_s + start.mid(1), "LabUrov(0)");
    row("none at the name", "start", "F1 Ctrl+S Ctrl+O Ctrl+H", u"FrPlayer"_s + start.mid(1),
        "T_Igr");
  }
  void theDesktopsKeys() {
    QFETCH(QString, state);
    QFETCH(QString, keys);
    QFETCH(QString, shows);
    QFETCH(QString, focus);
    Game game;
    QVERIFY(QTest::qWaitForWindowActive(&game.window()));
    Reach(game, state);
    PressAll(game, keys);
    QCOMPARE(Shows(game), shows);
    QCOMPARE(FocusedControl(), focus);
    QCOMPARE(game.find<QWidget>(u"T_Igr"_s)->isVisible(), state == u"start");
  }

  // A room whose record gives a key and what it does, but no command label, may act by its key
  // while no room covers the board: not while the name is asked, nor under another room or its
  // own; a room's key with a command label clicks the label.
  void aKeyWithoutACommandActsOverTheBareBoard() {
    Game game;
    ui::Frame* panel = design::MakeRoomPanel(&game.window(), u"FrNew"_s, {0, 4200, 4755, 3855});
    int opened = 0;
    const Room& added =
        ZelvoTestAccess::AddRoom(game.zelvo(), {.frame = panel,
                                                .cancel = [panel] { panel->hide(); },
                                                .key = QKeySequence(Qt::Key_F2),
                                                .keyAct =
                                                    [panel, &opened] {
                                                      ++opened;
                                                      design::ShowOverBoard(panel);
                                                    }});
    QVERIFY(!panel->visible());
    QVERIFY(!added.keyAllowed());
    game.enterName(u"Иван"_s);
    QVERIFY(added.keyAllowed());
    game.click("L_Tabl");
    QVERIFY(!added.keyAllowed());
    Press(game, Qt::Key_Escape);
    QVERIFY(added.keyAllowed());
    added.keyAct();
    QCOMPARE(opened, 1);
    QCOMPARE(game.shownRoom(), &added);
    QVERIFY(!added.keyAllowed());
    for (const Room& room : game.rooms()) {
      QVERIFY(room.key.isEmpty() || (room.keyAllowed && room.keyAct));
    }
  }

  // In the name box H is a letter like any other.
  void theNameBoxTakesH() {
    Game game;
    QVERIFY(QTest::qWaitForWindowActive(&game.window()));
    TypeKeys(game, u"Hh"_s);
    QCOMPARE(game.find<ui::TextBox>(u"T_Igr"_s)->text(), u"Hh"_s);
    QCOMPARE(HintMode, qint16(0));
  }

  // Ctrl+Q asks the exit question as a close request of the window does, wherever the focus
  // stands, a panel shown or not: Нет keeps the game, Да ends it.
  void ctrlQAsksToLeave() {
    Game game;
    QVERIFY(QTest::qWaitForWindowActive(&game.window()));
    game.answer({ui::kNo, ui::kNo, ui::kYes});
    Press(game, Qt::Key_Q, Qt::ControlModifier);
    game.enterName(u"Иван"_s);
    PressAll(game, u"Tab Space Ctrl+Q Escape Ctrl+Q"_s);
    QCOMPARE(game.boxes().size(), std::size_t(3));
    for (const ui::MsgBoxRequest& box : game.boxes()) {
      QCOMPARE(box.text, u"Выйти из игры ?"_s);
      QCOMPARE(box.title, u" ВНИМАНИЕ !"_s);
    }
    QVERIFY(!game.window().isVisible());
  }

  // A saved game picked in the load list by the arrows and loaded by keys alone.
  void loadingByKeys() {
    Game game;
    QVERIFY(QTest::qWaitForWindowActive(&game.window()));
    game.enterName(u"Анна"_s);
    PressAll(game, u"Tab Tab Space Space"_s);  // Анна saved at level 1, game 1
    game.layOut(3, 7);
    PlayerName = u"Петр"_s;
    PressAll(game, u"Space Space"_s);  // Петр saved at level 3, game 7
    PressAll(game, u"Tab Space"_s);    // the load panel
    QCOMPARE(FocusedControl(), u"ListLoad"_s);
    QCOMPARE(game.label("LabChto")->caption(), u"Ч т о   з а г р у з и т ь ?"_s);
    PressAll(game, u"Down"_s);
    QCOMPARE(game.label("LabChto")->caption(), u"Петр"_s);
    PressAll(game, u"Up Tab Space"_s);
    QCOMPARE(game.window().caption(), u"ZELVO  уровень - 1    игра - 1"_s);
    QCOMPARE(PlayerName.text(), u"Анна    "_s);
    QCOMPARE(FocusedControl(), u"L_Load"_s);
  }

  // With one saved game, the load panel opened by keys puts the list's current entry on that game,
  // which is not picked yet: it looks as it does without the focus, but for the current entry's
  // own mark along its edge, and Да does nothing. Space picks it, and it looks picked.
  void theLoadListShowsAPickOnlyWhenMade() {
    Game game;
    QVERIFY(QTest::qWaitForWindowActive(&game.window()));
    game.enterName(u"Анна"_s);
    PressAll(game, u"Tab Tab Space Space"_s);  // Анна saved
    PressAll(game, u"Tab Space Tab"_s);        // the load panel, the focus on Да
    auto* list = game.find<ui::ListBox>(u"ListLoad"_s);
    QListWidget* view = list->view();
    const QRect row = view->visualItemRect(view->item(0));
    const QRect inside = row.adjusted(1, 1, -1, -1);
    const QImage unfocused = view->viewport()->grab(row).toImage();
    PressAll(game, u"Shift+Tab"_s);
    QCOMPARE(FocusedControl(), u"ListLoad"_s);
    QCOMPARE(list->listIndex(), -1);
    const QImage current = view->viewport()->grab(row).toImage();
    QVERIFY2(current != unfocused, "the current entry shows no mark of its own");
    const QRect within = inside.translated(-row.topLeft());
    QCOMPARE(current.copy(within), unfocused.copy(within));
    PressAll(game, u"Tab Space"_s);
    QCOMPARE(Shows(game).section(u' ', 0, 0), u"Fr_Load"_s);

    PressAll(game, u"Shift+Tab Space"_s);
    QCOMPARE(list->listIndex(), 0);
    const QColor highlight = view->palette().color(QPalette::Active, QPalette::Highlight);
    QCOMPARE(view->viewport()->grab(row).toImage().pixelColor(row.width() - 3, row.height() / 2),
             highlight);
  }

  // The focus mark shows only once a key has moved the focus; a focused command label then
  // shows it over its edge, while its Appearance and all inside the mark stay as they were.
  void theFocusMarkFollowsTheKeys() {
    Game game;
    QVERIFY(QTest::qWaitForWindowActive(&game.window()));
    game.enterName(u"Иван"_s);
    ui::Label* command = game.label("L_Bybor");
    const QImage normal = command->grab().toImage();

    PressAll(game, u"Tab"_s);
    QVERIFY(command->focusMarked());
    QCOMPARE(command->appearance(), ui::kFlat);
    const QImage focused = command->grab().toImage();
    QVERIFY(focused != normal);
    const QRect inside = focused.rect().adjusted(2, 2, -2, -2);
    QCOMPARE(focused.copy(inside), normal.copy(inside));
    PressAll(game, u"Shift+Tab Right"_s);
    QVERIFY(game.cell(1)->focusMarked());

    // A mouse click puts the mark away, though the clicked cell holds the focus.
    game.clickCell(2);
    QCOMPARE(FocusedControl(), u"I_Slo(2)"_s);
    QVERIFY(!game.cell(2)->focusMarked());
    game.click("L_Bybor");
    game.click("ComVybNo");
    QCOMPARE(FocusedControl(), u"L_Bybor"_s);
    QVERIFY(!command->focusMarked());
    QCOMPARE(command->grab().toImage(), normal);
  }

  // In the hint mode a cell reached by the keys shows at once the tooltip of what it asks.
  void theHintModeShowsWhatAKeyAsks_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("tip");
    QTest::newRow("cell 0, its column") << u"Tab"_s << u" Этот столбец ?"_s;
    QTest::newRow("cell 0, its row") << u"Tab Right"_s << u" Эта строка ?"_s;
    QTest::newRow("a column head") << u"Tab Right Right"_s << u" Этот столбец ?"_s;
    QTest::newRow("a row head") << u"Tab Down"_s << u" Эта строка ?"_s;
    QTest::newRow("no head") << u"Tab Down Right"_s << u" Отменить подсказку "_s;
  }
  void theHintModeShowsWhatAKeyAsks() {
    QFETCH(QString, keys);
    QFETCH(QString, tip);
    Game game;
    QVERIFY(QTest::qWaitForWindowActive(&game.window()));
    game.enterName(u"Иван"_s);
    PressAll(game, u"Shift+Tab Space"_s);
    PressAll(game, keys);
    auto* cell = dynamic_cast<ui::Image*>(Focused());
    QVERIFY(cell);
    QCOMPARE(cell->toolTipText(), tip);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), cell->toolTip());
  }

  // That tooltip goes at once with the next key, when its cell loses the focus to a click or to
  // another window, and when the hint mode ends or cell 0's reading changes under the pointer;
  // it never stays, not even for the moment the toolkit lets a tooltip linger, to say what a key
  // no longer asks.
  void aKeysTooltipGoesWithWhatItSaid_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("then");
    QTest::newRow("Space gives the hint") << u"Space"_s << QString();
    QTest::newRow("a key that moves nothing") << u"Up"_s << QString();
    QTest::newRow("the focus taken by a click") << QString() << u"click LabPod"_s;
    QTest::newRow("the reading changed by the pointer") << QString() << u"move I_Slo(3)"_s;
    QTest::newRow("the focus taken by another window") << QString() << u"another window"_s;
  }
  void aKeysTooltipGoesWithWhatItSaid() {
    QFETCH(QString, keys);
    QFETCH(QString, then);
    Game game;
    QWidget other;
    QVERIFY(QTest::qWaitForWindowActive(&game.window()));
    game.enterName(u"Иван"_s);
    PressAll(game, u"Shift+Tab Space Tab Right"_s);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), game.cell(0)->toolTip());
    PressAll(game, keys);
    if (then.startsWith(u"click"_s)) {
      game.click(then.section(u' ', 1));
    } else if (then.startsWith(u"move"_s)) {
      game.moveOver(then.section(u' ', 1));
      QCOMPARE(game.cell(0)->toolTipText(), u" Этот столбец ?"_s);
    } else if (then == u"another window") {
      other.show();
      other.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    QVERIFY(!QToolTip::isVisible());
  }
};

QTEST_MAIN(KeysTest)
#include "keys_test.moc"
