// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as the game opens it: the start-up state, the board set-up of every puzzle, the
// rating display, the name entry, and every control at its place.

#include "tests/fixture.h"

#include "game/rating.h"
#include "tests/layout.h"
#include "tests/rating_cases.h"
#include "tests/records.h"
#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/room.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

using namespace ModZelvo;

namespace {

// Where a label's letters stand: the pixels that differ from its background.
QRect Letters(ui::Label* label) {
  const QImage shown = label->grab().toImage();
  const QRgb back = label->backColor().rgb();
  QRect ink;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) != back) {
        ink |= QRect(x, y, 1, 1);
      }
    }
  }
  return ink;
}

}  // namespace

namespace {

// Holds the window's controls to a file of the tests, line by line: every control that has an
// entry of the file's kind (a label for the looks, any for the layout) has the line of its name,
// as the file writes it, and the file names no control the window lacks.
void HoldToFile(const QList<QWidget*>& controls, QMap<QString, QString> expected,
                const QString& file, const std::function<QString(const QWidget*)>& entryOf) {
  QVERIFY2(!expected.isEmpty(), qPrintable(file + u" names no control"_s));
  for (const QWidget* control : controls) {
    const QString entry = entryOf(control);
    if (entry.isEmpty()) {
      continue;
    }
    const QString name = control->objectName();
    const auto line = expected.constFind(name);
    QVERIFY2(line != expected.cend(), qPrintable(name + u" is in the window, not in "_s + file));
    QVERIFY2(*line == entry, qPrintable(name + u" in the window: "_s + entry + u"; in "_s + file +
                                        u": "_s + *line));
    expected.erase(line);
  }
  QVERIFY2(expected.isEmpty(), qPrintable(file + u" names controls the window does not have: "_s +
                                          expected.keys().join(u", "_s)));
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Captions such as 0,71 depend on the decimal separator of the default locale, so it is fixed
  // here and not taken from the machine.
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

  void startUp() {
    Game game;
    QCOMPARE(game.window().caption(), u"ZELVO  уровень - 1    игра - 1"_s);
    QCOMPARE(game.label("L_Och")->caption(), u"1"_s);
    const RatingCase& start = RatingCaseOf(1, 1);
    QCOMPARE(game.label("L_NRay")->caption(), QString::fromUtf16(start.text));
    QCOMPARE(game.bar(), LitBar(start.lit));
    QCOMPARE(game.label("LabPlayer")->caption(), QString());
    QCOMPARE(GoodMoves, 1);
    QCOMPARE(AllMoves, 1);
    // The first move is scored against the eight letters the start layout put in place.
    QCOMPARE(PrevInPlace, qint16(8));
    QVERIFY(Unchanged);

    // The name panel covers the board and the six command labels, with the focus in its box; its
    // place is in tests/layout.tsv.
    auto* panel = game.find<ui::Frame>("FrPlayer");
    QVERIFY(panel->isVisible());
    for (const char* covered :
         {"Frame1", "L_Bybor", "L_Save", "L_Load", "L_Rulez", "L_Tabl", "LabPod"}) {
      QVERIFY2(panel->geometry().contains(game.find<QWidget>(covered)->geometry()), covered);
    }
    auto* box = game.find<ui::TextBox>("T_Igr");
    QCOMPARE(box->text(), QString());
    QVERIFY(QTest::qWaitForWindowActive(&game.window()));
    QCOMPARE(QApplication::focusWidget(), box);
    QVERIFY(!game.label("Lab8zn")->visible());
  }

  // The panels the player has not opened yet hold no controls: every room's panel but the name
  // panel's, which the first frame shows, is built when it is first shown, once, and keeps its
  // controls from then on.
  void panelsAreBuiltWhenFirstShown() {
    Game game;
    for (const Room& room : game.rooms()) {
      if (!room.frame->isVisible()) {
        QVERIFY2(room.frame->findChildren<QWidget*>().isEmpty(), qPrintable(Game::nameOf(room)));
      }
    }
    game.enterName(u"Иван"_s);
    game.click("L_Bybor");
    auto* choose = FindNamed<ui::Button>(game.window(), u"ComVybYes"_s);
    QVERIFY(choose && choose->isVisible());
    QCOMPARE(FindAllNamed<ui::Label>(game.window(), QRegularExpression(u"^LabGame"_s)).size(),
             kGamesPerLevel);
    game.click("ComVybNo");
    game.click("L_Bybor");
    QCOMPARE(FindNamed<ui::Button>(game.window(), u"ComVybYes"_s), choose);
    QCOMPARE(FindAllNamed<ui::Label>(game.window(), QRegularExpression(u"^LabGame"_s)).size(),
             kGamesPerLevel);
    // The others are still to be built.
    QVERIFY(FindNamed<ui::Frame>(game.window(), u"Fr_Save"_s)->findChildren<QWidget*>().isEmpty());
  }

  // The stores of the tiles: element k of both carries the k-th letter, А to Я, with a picture of
  // its own in each color; element 0 none but the blank Tag of the blue one.
  void theTilesOfEveryLetter() {
    Game game;
    const F_Zelvo& w = game.zelvo();
    QList<ui::Picture> seen;
    for (int k = 1; k <= kLetters; ++k) {
      const QString letter(QChar(char16_t(u'А' + k - 1)));
      for (const ui::Tile* tile :
           {&ZelvoTestAccess::RedTile(w, k), &ZelvoTestAccess::BlueTile(w, k)}) {
        QCOMPARE(tile->tag(), letter);
        QVERIFY(!tile->picture().isNull());
        QVERIFY(!tile->picture().pixmap(1).isNull());
        QVERIFY(!seen.contains(tile->picture()));
        seen << tile->picture();
      }
    }
    QCOMPARE(ZelvoTestAccess::RedTile(w, 0).tag(), QString());
    QCOMPARE(ZelvoTestAccess::BlueTile(w, 0).tag(), u" "_s);
    QVERIFY(ZelvoTestAccess::RedTile(w, 0).picture().isNull());
  }

  void levelOneGameOneLayout() {
    Game game;
    QCOMPARE(game.board(), u"АААААГИПППРРСТУЯ"_s);
    QCOMPARE(game.redCells(), (QList<int>{1, 3, 5, 8, 10, 12, 13, 15}));
    for (int i : {0, 2, 4, 6, 7, 9, 11, 14}) {
      QVERIFY(game.showsBlueTile(i));
    }
    QVERIFY(!game.cell(kSpareCell)->visible());
    // The cells show the board's letters of the game state, the spare cell's included.
    for (int i = 0; i <= kSpareCell; ++i) {
      QCOMPARE(game.shownLetter(i), QString(QChar(Board[i])));
    }
  }

  // Every puzzle lays out in ascending order, red exactly where a letter stands in its place; the
  // set-up leaves the counters alone and makes the letters in place the comparison base.
  void everyPuzzleLaysOutSorted() {
    Game game;
    game.enterName(u"Тест"_s);
    GoodMoves = 7;
    AllMoves = 9;
    PrevInPlace = 3;
    for (int level = 1; level <= kLevels; ++level) {
      for (int g = 1; g <= kGamesPerLevel; ++g) {
        CurLevel = qint16(level);
        CurGame = qint16(g);
        ZelvoTestAccess::SetupBoard(game.zelvo());
        const QString puzzle = Puzzles[level][g].text();
        const QString where = QStringLiteral("level %1, game %2").arg(level).arg(g);
        QCOMPARE(CurPuzzle.text(), puzzle);
        QVERIFY2(game.board() == Sorted(puzzle), qPrintable(where));
        int count = 0;
        for (int i = 0; i < kCells; ++i) {
          const bool letterInPlace = game.board()[i] == puzzle[i];
          count += letterInPlace;
          QVERIFY2(letterInPlace ? game.showsRedTile(i) : game.showsBlueTile(i),
                   qPrintable(where + QStringLiteral(", cell %1").arg(i)));
        }
        QVERIFY2(PrevInPlace == count, qPrintable(where));
      }
    }
    QCOMPARE(GoodMoves, 7);
    QCOMPARE(AllMoves, 9);
    QCOMPARE(game.label("L_Och")->caption(), u"1"_s);
  }

  void paintBoardRecounts() {
    Game game;
    ZelvoTestAccess::PaintBoard(game.zelvo());
    QCOMPARE(PrevInPlace, qint16(8));
    QCOMPARE(game.redCells(), (QList<int>{1, 3, 5, 8, 10, 12, 13, 15}));
  }

  void rating_data() { AddRatingRows(); }
  void rating() {
    QFETCH(int, good);
    QFETCH(int, all);
    QFETCH(QString, text);
    QFETCH(int, lit);
    Game game;
    GoodMoves = good;
    AllMoves = all;
    ZelvoTestAccess::ShowRating(game.zelvo());
    QCOMPARE(game.label("L_NRay")->caption(), text);
    QCOMPARE(RatingText(Rating), text);
    QCOMPARE(game.bar(), LitBar(lit));
  }

  // Western digits, as the move count shows them, with the user's decimal separator.
  void ratingText_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("rating");
    QTest::addColumn<QString>("text");
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    const QLocale persian(QLocale::Persian, QLocale::Iran);
    const QLocale marathi(QLocale::Marathi, QLocale::India);
    QTest::newRow("Russian, a part") << russian << 0.57 << u"0,57"_s;
    QTest::newRow("Russian, none") << russian << 0.0 << u"0"_s;
    QTest::newRow("Russian, whole") << russian << 1.0 << u"1"_s;
    QTest::newRow("Russian, no grouping") << russian << 12345.0 << u"12345"_s;
    QTest::newRow("Russian, from a file") << russian << 1e20 << u"1E+20"_s;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("English, a part") << english << 0.57 << u"0.57"_s;
    QTest::newRow("English, whole") << english << 1.0 << u"1"_s;
    QTest::newRow("Arabic, whole") << arabic << 1.0 << u"1"_s;
    QTest::newRow("Arabic, a part") << arabic << 0.33 << u"0\u066B33"_s;
    QTest::newRow("Arabic, from a file") << arabic << 1e20 << u"1E+20"_s;
    QTest::newRow("Persian, a part") << persian << 0.33 << u"0\u066B33"_s;
    QTest::newRow("Persian, above one") << persian << 12.5 << u"12\u066B5"_s;
    QTest::newRow("Marathi, whole") << marathi << 1.0 << u"1"_s;
    QTest::newRow("Marathi, a part") << marathi << 0.33 << u"0.33"_s;
  }
  void ratingText() {
    QFETCH(QLocale, locale);
    QFETCH(double, rating);
    QFETCH(QString, text);
    QLocale::setDefault(locale);
    const QString shown = RatingText(rating);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QCOMPARE(shown, text);
  }

  // Under Arabic settings the rating beside the move count reads as the count does.
  void theRatingBesideTheMoveCount() {
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    Game game;
    const QString start = game.label("L_NRay")->caption();
    game.enterName(u"Иван"_s);
    game.click("LabPod");
    game.click(game.cell(3));
    const QString moves = game.label("L_Och")->caption();
    const QString rating = game.label("L_NRay")->caption();
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QCOMPARE(start, u"1"_s);
    QCOMPARE(moves, u"1"_s);
    QCOMPARE(rating, u"0\u066B33"_s);
  }

  void ustPoleShowsTheStateThenRecomputes() {
    Game game;
    PlayerName = u"Иван"_s;
    GoodMoves = 37;
    AllMoves = 52;
    Rating = 0.5;
    game.zelvo().UstPole();
    QCOMPARE(game.label("LabPlayer")->caption(), u"Иван    "_s);
    QCOMPARE(game.label("L_Och")->caption(), u"37"_s);
    QCOMPARE(game.label("L_NRay")->caption(), u"0,71"_s);
    QCOMPARE(Rating, 0.71);
  }

  void nameEntry_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << QString() << false << false << QString() << QString();
    QTest::newRow("blanks only") << u"    "_s << false << false << QString() << QString();
    QTest::newRow("trimmed") << u"  ИВАН  "_s << false << true << u"ИВАН    "_s << u"ИВАН"_s;
    QTest::newRow("eight") << u"АБВГДЕЖЗ"_s << false << true << u"АБВГДЕЖЗ"_s << u"АБВГДЕЖЗ"_s;
    QTest::newRow("nine") << u"АБВГДЕЖЗИ"_s << true << true << u"АБВГДЕЖЗ"_s << u"АБВГДЕЖЗ"_s;
    QTest::newRow("blank as the eighth")
        << u"СЕМЬБУК ДВ"_s << true << true << u"СЕМЬБУК "_s << u"СЕМЬБУК "_s;
    QTest::newRow("the design text") << u"ИГРОК"_s << false << true << u"ИГРОК   "_s << u"ИГРОК"_s;
    QTest::newRow("markup is text")
        << u"<b>Ив</b>"_s << true << true << u"<b>Ив</b"_s << u"<b>Ив</b"_s;
  }
  void nameEntry() {
    QFETCH(QString, typed);
    QFETCH(bool, warned);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    for (bool byEnter : {true, false}) {
      Game game;
      QVERIFY(QTest::qWaitForWindowActive(&game.window()));
      auto* box = game.find<ui::TextBox>("T_Igr");
      Type(box, typed);
      QCOMPARE(game.label("Lab8zn")->visible(), warned);
      if (byEnter) {
        QTest::keyClick(box, Qt::Key_Return);
      } else {
        game.click(game.find<ui::Button>("ComOK"));
      }
      auto* panel = game.find<ui::Frame>("FrPlayer");
      QCOMPARE(panel->visible(), !accepted);
      QCOMPARE(PlayerName.text(), accepted ? stored : QString());
      QCOMPARE(game.label("LabPlayer")->caption(), shown);
      if (!accepted) {
        QCOMPARE(box->text(), QString());
        QCOMPARE(QApplication::focusWidget(), box);
      } else {
        QVERIFY(!game.label("Lab8zn")->visible());
      }
    }
  }

  void warningFollowsTheLength() {
    Game game;
    auto* box = game.find<ui::TextBox>("T_Igr");
    Type(box, u"АБВГДЕЖЗИК"_s);
    QVERIFY(game.label("Lab8zn")->visible());
    QTest::keyClick(box, Qt::Key_Backspace);
    QVERIFY(game.label("Lab8zn")->visible());
    QTest::keyClick(box, Qt::Key_Backspace);
    QVERIFY(!game.label("Lab8zn")->visible());
    QCOMPARE(game.label("LabPlayer")->caption(), u"АБВГДЕЖЗ"_s);
  }

  // The player's name stays where it stood when it was typed once a game is loaded or chosen,
  // though the label then holds the name filled with blanks to its eight characters.
  void thePlayersNameStaysInPlace_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("Загрузить") << u"L_Load"_s;
    QTest::newRow("Выбрать") << u"L_Bybor"_s;
  }
  void thePlayersNameStaysInPlace() {
    QFETCH(QString, command);
    Game game;
    WriteRecords({Rec(u"Иван"_s, 2, 3, 4, 5)});
    game.enterName(u"Иван"_s);
    ui::Label* player = game.label("LabPlayer");
    QCOMPARE(player->caption(), u"Иван"_s);
    const QRect typed = Letters(player);
    QVERIFY(!typed.isEmpty());
    game.click(command);
    if (command == u"L_Load") {
      game.find<ui::ListBox>(u"ListLoad"_s)->setListIndex(0);
      game.click("C_LoadYes");
    } else {
      game.click("ComVybYes");
    }
    QCOMPARE(player->caption(), u"Иван    "_s);
    QCOMPARE(Letters(player), typed);
  }

  // A character that a saved name cannot hold is refused as it is typed or pasted, and a red note
  // in the warning's place and look says what a name can hold, until the next accepted change;
  // the 8-character warning keeps its own rule under it.
  void aRefusedLetterIsSaidSo() {
    Game game;
    QVERIFY(QTest::qWaitForWindowActive(&game.window()));
    auto* box = game.find<ui::TextBox>("T_Igr");
    auto* note = FindNamed<ui::Label>(game.window(), u"LabBukvy"_s);
    QVERIFY2(note, "no note for a refused letter");
    ui::Label* warning = game.label("Lab8zn");
    QVERIFY(!note->visible());
    Type(box, u"Ł"_s);
    QCOMPARE(box->text(), QString());
    QVERIFY(note->visible());
    QCOMPARE(note->caption(), u"Только А–Я, A–Z, 0–9 и знаки !"_s);
    Type(box, u"ukasz"_s);
    QCOMPARE(box->text(), u"ukasz"_s);
    QVERIFY(!note->visible());

    // Over the warning of a name too long, and in its look.
    Type(box, u"Kowalski"_s);
    QVERIFY(warning->visible());
    Type(box, u"ł"_s);
    QCOMPARE(box->text(), u"ukaszKowalski"_s);
    QVERIFY(note->visible());
    QVERIFY(warning->visible());
    QCOMPARE(note->geometry(), warning->geometry());
    const QObjectList stack = note->parentWidget()->children();
    QVERIFY(stack.indexOf(note) > stack.indexOf(warning));
    QCOMPARE(note->foreColor(), warning->foreColor());
    QCOMPARE(note->backColor(), warning->backColor());
    QCOMPARE(note->font(), warning->font());
    QCOMPARE(note->appearance(), warning->appearance());
    QTest::keyClick(box, Qt::Key_Backspace);
    QVERIFY(!note->visible());
    QVERIFY(warning->visible());

    // A pasted name keeps the letters the file can hold, and says that it lost the others.
    QGuiApplication::clipboard()->setText(u"Łódź"_s);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), u"d"_s);
    QVERIFY(note->visible());
    QVERIFY(!warning->visible());
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(PlayerName.text(), u"d       "_s);
    QVERIFY(!note->visible());
  }

  // The empty box prompts for the name in grey; the prompt is not its text and goes at the first
  // key.
  void emptyNameBoxPrompts() {
    Game game;
    auto* box = game.find<ui::TextBox>("T_Igr");
    QCOMPARE(box->placeholderText(), u"Имя игрока"_s);
    QCOMPARE(box->text(), QString());
    QCOMPARE(game.label("LabPlayer")->caption(), QString());
    QVERIFY(!game.label("Lab8zn")->visible());
    const auto inked = [box] {
      const QImage image = box->grab().toImage();
      int grey = 0;
      int coloured = 0;
      // Inside the frame and clear of the cursor at the left end.
      for (int y = 4; y < image.height() - 4; ++y) {
        for (int x = 8; x < image.width() - 4; ++x) {
          const QColor c = image.pixelColor(x, y);
          if (c.lightness() < 200) {
            ++(c.saturation() < 40 ? grey : coloured);
          }
        }
      }
      return std::pair(grey, coloured);
    };
    const auto [prompt_grey, prompt_coloured] = inked();
    QVERIFY2(prompt_grey > 30, "no grey prompt in the empty box");
    QCOMPARE(prompt_coloured, 0);
    Type(box, u"Ж"_s);
    QCOMPARE(box->text(), u"Ж"_s);
    const auto [typed_grey, typed_coloured] = inked();
    QVERIFY2(typed_grey < prompt_grey / 4, "the prompt stays under the typed name");
    QVERIFY(typed_coloured > 0);
  }

  // A name typed as markup shows as its very characters: the tags take room on the screen.
  void captionsArePlainText() {
    Game game;
    ui::Label* player = game.label("LabPlayer");
    auto inked = [&](const QString& caption) {
      player->setCaption(caption);
      const QImage shot = player->grab().toImage();
      const QColor back = shot.pixelColor(0, 0);
      int first = shot.width();
      int last = -1;
      for (int x = 0; x < shot.width(); ++x) {
        for (int y = 0; y < shot.height(); ++y) {
          if (shot.pixelColor(x, y) != back) {
            first = std::min(first, x);
            last = std::max(last, x);
          }
        }
      }
      return last - first;
    };
    const int plain = inked(u"Иван"_s);
    QVERIFY(inked(u"<b>Ив</b>"_s) > plain);
    QCOMPARE(player->caption(), u"<b>Ив</b>"_s);
    QCOMPARE(game.label("L_Save")->toolTipText(), u" Отложить Игру"_s);
  }

  // Every control the design names stands where tests/layout.tsv says, in the parent it names,
  // shown or hidden as it says, with every panel built; none is missing from the file and the
  // file names no other.
  void controlsStandAtTheirPlaces() {
    Game game;
    game.buildRooms();
    const QList<QWidget*> controls = NamedControls(game.window());
    if (qEnvironmentVariableIsSet("ZELVO_WRITE_LAYOUT")) {
      WriteLayout(controls);
    }
    QMap<QString, QString> expected;
    for (const Placed& line : ReadLayout()) {
      expected.insert(line.name, Shown(line));
    }
    HoldToFile(controls, expected, u"tests/layout.tsv"_s,
               [](const QWidget* control) { return Shown(PlacedOf(control)); });
  }

  // Every label of the window and its panels, with every panel built, has the text colour,
  // background, border, font and alignment that tests/looks.tsv gives it, under the toolkit's
  // own palette; none is missing from the file and the file names no other.
  void labelsLookAsBuilt() {
    // The desktop's colours count as Fusion's own, whatever the desktop running the test has.
    const QPalette desktop = QApplication::palette();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"Fusion"_s));
    QApplication::setPalette(fusion->standardPalette());
    const auto restore = qScopeGuard([&] { QApplication::setPalette(desktop); });
    Game game;
    game.buildRooms();
    const QList<QWidget*> controls = NamedControls(game.window());
    if (qEnvironmentVariableIsSet("ZELVO_WRITE_LAYOUT")) {
      WriteLooks(controls);
    }
    HoldToFile(controls, ReadLooks(), u"tests/looks.tsv"_s, LookOf);
  }

  // The save panel is shorter than the hint label reaches: below its frame the window shows its
  // bare background, and not the foot of the label's letters or its border, at the scale of one
  // pixel to a point and at twice that.
  void nothingShowsBelowTheSavePanel_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("at scale 1") << 1;
    QTest::newRow("at scale 2") << 2;
  }
  void nothingShowsBelowTheSavePanel() {
    QFETCH(int, scale);
    Game game;
    game.enterName(u"Иван"_s);
    game.click("L_Save");
    const QRect panel = game.find<QWidget>("Fr_Save")->geometry();
    const QRect hint = game.label("LabPod")->geometry();
    QVERIFY(panel.bottom() < hint.bottom());
    QPixmap shot(game.window().size() * scale);
    shot.setDevicePixelRatio(scale);
    game.window().render(&shot);
    const QImage shown = shot.toImage();
    const QRgb background = design::TitleBar().rgb();
    QStringList stray;
    for (int y = (panel.bottom() + 1) * scale; y < (hint.bottom() + 1) * scale; ++y) {
      for (int x = hint.left() * scale; x < (hint.right() + 1) * scale; ++x) {
        if (shown.pixel(x, y) != background) {
          stray << QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(QColor(shown.pixel(x, y)).name());
        }
      }
    }
    QVERIFY2(stray.isEmpty(),
             qPrintable(QString::number(stray.size()) +
                        u" pixels below the panel, the first at "_s + stray.value(0)));
  }

  void windowAndPanels() {
    Game game;
    QCOMPARE(game.window().size(), QSize(324, 261));
    const Qt::WindowFlags flags = game.window().windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Only the name panel shows; every room's panel lies above the board panel, the rating above
    // its bar.
    const QObjectList stack = game.window().children();
    auto at = [&](const char* name) { return stack.indexOf(game.find<QObject>(name)); };
    for (const Room& room : game.rooms()) {
      const QByteArray name = Game::nameOf(room).toUtf8();
      QVERIFY2(room.frame->visible() == (room.frame == game.find<ui::Frame>("FrPlayer")),
               name.constData());
      QVERIFY2(stack.indexOf(room.frame) > at("Frame1"), name.constData());
    }
    QVERIFY(at("L_NRay") > at("L_Ray(19)"));
    // Widening the window moves nothing.
    const QRect before = game.find<QWidget>("L_Tabl")->geometry();
    game.window().resize(600, 400);
    QCOMPARE(game.find<QWidget>("L_Tabl")->geometry(), before);
  }

  void looksOfTheDesign_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::newRow("LabPlayer") << u"LabPlayer"_s << QString() << u" Имя Игрока"_s << 16 << true;
    QTest::newRow("L_Och") << u"L_Och"_s << u"1"_s << u" Количество Ходов "_s << 21 << true;
    QTest::newRow("L_NRay") << u"L_NRay"_s << u"1"_s << u" Рейтинг "_s << 21 << true;
    QTest::newRow("L_Bybor") << u"L_Bybor"_s << u"Выбрать"_s << u" Выбрать Уровень и Игру"_s << 13
                             << false;
    QTest::newRow("L_Save") << u"L_Save"_s << u" Сохранить"_s << u" Отложить Игру"_s << 13 << false;
    QTest::newRow("L_Load") << u"L_Load"_s << u"Загрузить"_s << u" Доиграть Игру"_s << 13 << false;
    QTest::newRow("L_Rulez") << u"L_Rulez"_s << u" Правила "_s << u" Правила Игры "_s << 13
                             << false;
    QTest::newRow("L_Tabl") << u"L_Tabl"_s << u" Рекорды"_s << u" Таблица Рекордов"_s << 13
                            << false;
    QTest::newRow("LabPod") << u"LabPod"_s << u"Подсказка"_s << u" Подсказать значение слова"_s
                            << 13 << false;
    QTest::newRow("Label7") << u"Label7"_s << u"ВЫБОР ИГРЫ"_s << QString() << 16 << true;
    QTest::newRow("LabChto") << u"LabChto"_s << u"Ч т о   з а г р у з и т ь ?"_s << QString() << 16
                             << true;
    QTest::newRow("Lab8zn") << u"Lab8zn"_s << u"Только  8 знаков !"_s << QString() << 16 << true;
    QTest::newRow("Label6(0)") << u"Label6(0)"_s << u"Игра  ZELVO "_s << QString() << 21 << true;
    QTest::newRow("Label6(3)") << u"Label6(3)"_s << u"ПРАВИЛА ИГРЫ"_s << QString() << 24 << true;
    QTest::newRow("Label6(4)") << u"Label6(4)"_s
                               << u"  На поле 4 на 4 клетки разбросаны буквы 8-ми 4-хбуквенных "
                                  u"слов (как в кроссворде - 4-е по вертикали и 4-е по "
                                  u"горизонтали). Переставляя буквы, надо составить загаданные "
                                  u"слова.  Те буквы, что уже находятся на своем месте, выделены "
                                  u"красным цветом.  Рейтинг игры зависит от количества верных и "
                                  u"всех сделанных ходов. Цена каждой Подсказки - 2 хода."_s
                               << QString() << 12 << false;
  }
  void looksOfTheDesign() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, tip);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    Game game;
    ui::Label* label = game.label(name);
    QCOMPARE(label->caption(), caption);
    QCOMPARE(label->toolTipText(), tip);
    QCOMPARE(label->font().pixelSize(), pixels);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(QFontInfo(label->font()).family(), u"Liberation Sans"_s);
  }

  // The one-line captions of the rules panel fit their labels: none is cut at the edges.
  void aboutLinesFit() {
    Game game;
    for (int i = 0; i < 3; ++i) {
      ui::Label* line = game.label(QStringLiteral("Label6(%1)").arg(i));
      QVERIFY2(line->caption().startsWith(i == 1 ? u"Версия 1.02"_s : QString()),
               qPrintable(line->caption()));
      QVERIFY2(
          line->fontMetrics().horizontalAdvance(line->caption()) <= line->contentsRect().width(),
          qPrintable(line->caption()));
    }
  }

  // Controls whose design gives no font have the dialog font, whatever their panel hands down.
  void fontsOfControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::newRow("T_Igr") << u"T_Igr"_s << 16 << true;
    QTest::newRow("ListLoad") << u"ListLoad"_s << 16 << true;
    QTest::newRow("ComOK") << u"ComOK"_s << 11 << false;
    QTest::newRow("ComVybYes") << u"ComVybYes"_s << 11 << false;
    QTest::newRow("C_LoadNo") << u"C_LoadNo"_s << 11 << false;
    QTest::newRow("C_SaveYes") << u"C_SaveYes"_s << 11 << false;
    QTest::newRow("Label2(0)") << u"Label2(0)"_s << 11 << false;
    QTest::newRow("Label2(9)") << u"Label2(9)"_s << 11 << false;
    QTest::newRow("LabGame(23)") << u"LabGame(23)"_s << 16 << true;
    QTest::newRow("LabIma(4)") << u"LabIma(4)"_s << 16 << true;
    QTest::newRow("Label5") << u"Label5"_s << 16 << true;
  }
  void fontsOfControls() {
    QFETCH(QString, name);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    Game game;
    const QFont font = game.find<QWidget>(name)->font();
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(QFontInfo(font).family(), u"Liberation Sans"_s);
  }

  void commandLabelsStartFlatInTheTitleTextColor() {
    Game game;
    for (const char* name : {"L_Bybor", "L_Save", "L_Load", "L_Rulez", "L_Tabl", "LabPod"}) {
      ui::Label* command = game.label(name);
      // The appearance can be switched while the program runs, so this fixes the state in which
      // the commands begin. They have a border from the start, which in flat appearance is a plain
      // line.
      QCOMPARE(command->appearance(), ui::kFlat);
      QVERIFY(command->border());
      QVERIFY(command->transparent());
      QCOMPARE(command->foreColor(), design::TitleText());
      QVERIFY(command->isEnabled());
    }
    // This label carries the same color as the commands, so a change of the title text color has
    // to reach both.
    QCOMPARE(game.label("LForeColor")->foreColor(), design::TitleText());
    QCOMPARE(game.label("L_Och")->foreColor(), design::kRed);
    QCOMPARE(game.label("L_Och")->backColor(), design::kWhite);
    QCOMPARE(game.label("L_Och")->appearance(), ui::k3D);
  }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
