// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit layer on its own: what the game relies on its controls and message boxes to do.

#include "tests/compare.h"
#include "ui/controls.h"
#include "ui/press.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Presses a key in the message box that is about to open, once it is open.
void AnswerNextBoxWith(Qt::Key key) {
  // MsgBox does not return until its box is answered, so the key press has to be queued
  // beforehand. The zero timer then fires inside the box's own event loop.
  QTimer::singleShot(0, [key] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) {
      // The timer can fire before the box is the active modal widget. It then queues itself again,
      // and goes on doing so at each turn of the event loop until a box is there to take the key.
      AnswerNextBoxWith(key);
      return;
    }
    QTest::keyClick(box, key);
  });
}

// The captions the game gives its message boxes' buttons.
const ui::Answers kAnswers{u"OK"_s, u"Да"_s, u"Нет"_s};

// A control that takes the focus and notes every key that reaches it.
struct KeyCatcher : QWidget {
  explicit KeyCatcher(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
  void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
  QList<int> keys;
};

// The key press the keyboard repeats while a key is held down, as the window system sends it: first
// asked for among the window's keys, then given to the control with the focus.
void PressHeldDown(QWidget* control, Qt::Key key) {
  if (qt_sendShortcutOverrideEvent(control, 0, key, Qt::NoModifier, QString(), true)) {
    return;
  }
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(control, &press);
}

}  // namespace

class UiTest : public QObject {
  Q_OBJECT

 private slots:
  // A release acts once, for a press made on the control: never for a press not made, and not a
  // second time for one already released. Before any panel is shown, as here, a press not made
  // and a press made have seen the same number of panels.
  void aReleaseActsOnceForAPressMade() {
    QWidget window;
    window.resize(80, 40);
    auto* control = new QWidget(&window);
    control->setGeometry(10, 10, 40, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ui::HeldPress never;
    QVERIFY(!never.held());
    QVERIFY(!never.release(control, {5, 5}));
    ui::HeldPress made;
    made.press({5, 5});
    QVERIFY(made.held());
    QVERIFY(made.release(control, {6, 6}));
    QVERIFY(!made.held());
    QVERIFY(!made.release(control, {6, 6}));
  }

  void twips() {
    // A pixel is 15 twips: 4860 / 15 = 324. The 1000 below gives 66.67 and must come out as 67, so
    // the conversion rounds to the nearest pixel and does not cut off. Twips goes the other way,
    // 24 * 15 = 360.
    QCOMPARE(ui::Px(4860), 324);
    QCOMPARE(ui::Px(3915), 261);
    QCOMPARE(ui::Px(1000), 67);
    QCOMPARE(ui::Px(75), 5);
    QCOMPARE(ui::Twips(24), 360);
  }

  // The window's frame is centred with the client area on the screen's free area, and its top-left
  // corner, where the title bar and its buttons begin, never leaves that area.
  void theFrameIsPlacedOnTheScreen_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("place");
    const QMargins openbox(1, 20, 1, 5);
    // The margins add 2 to the width and 25 to the height, so the 324 by 261 client area takes 326
    // by 286 with its frame. That leaves (1024 - 326) / 2 = 349 and (768 - 286) / 2 = 241.
    QTest::newRow("a large screen") << QRect(0, 0, 1024, 768) << openbox << QPoint(349, 241);
    // Half of 768 - 261 is 253.5, and the expected place drops the half pixel.
    QTest::newRow("no frame") << QRect(0, 0, 1024, 768) << QMargins() << QPoint(350, 253);
    // Centring would give (320 - 326) / 2 = -3 across and -23 down, so both coordinates are held
    // at the area's edge. In the next row only the height is short, and x is still centred.
    QTest::newRow("smaller than the window") << QRect(0, 0, 320, 240) << openbox << QPoint(0, 0);
    QTest::newRow("wide and low") << QRect(0, 0, 1024, 240) << openbox << QPoint(349, 0);
    // The free area need not begin at zero: its own origin is added, 30 + (738 - 286) / 2 = 256.
    QTest::newRow("under a panel") << QRect(0, 30, 1024, 738) << openbox << QPoint(349, 256);
    // The limit is the corner of this area and not the origin of the desktop. Centring gives 1024
    // - 3 = 1021 and 24 - 35 = -11, which are held at 1024 and 24.
    QTest::newRow("a small second screen")
        << QRect(1024, 24, 320, 216) << openbox << QPoint(1024, 24);
    QTest::newRow("as large as the frame") << QRect(0, 0, 326, 286) << openbox << QPoint(0, 0);
  }
  void theFrameIsPlacedOnTheScreen() {
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, place);
    QCOMPARE(ui::FramePlace(available, QSize(324, 261), frame), place);
  }

  void messageBoxKeys_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    QTest::newRow("Enter takes Yes") << int(ui::Buttons::YesNo) << int(Qt::Key_Return) << ui::kYes;
    QTest::newRow("Escape takes No") << int(ui::Buttons::YesNo) << int(Qt::Key_Escape) << ui::kNo;
    QTest::newRow("Enter takes OK") << int(ui::Buttons::Ok) << int(Qt::Key_Return) << ui::kOk;
    QTest::newRow("Escape takes OK") << int(ui::Buttons::Ok) << int(Qt::Key_Escape) << ui::kOk;
  }
  void messageBoxKeys() {
    QFETCH(int, buttons);
    QFETCH(int, key);
    QFETCH(int, answer);
    QString shownText;
    QString shownTitle;
    QStringList shownButtons;
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shownText = box->text();
        shownTitle = box->windowTitle();
        for (const QAbstractButton* button : box->buttons()) {
          shownButtons << button->text();
        }
      }
    });
    AnswerNextBoxWith(Qt::Key(key));
    const int got = ui::MsgBox(nullptr, u"<b>Следующая Игра ?</b>"_s, ui::Buttons(buttons),
                               ui::Icon::Information, u" РЕШЕНО ВЕРНО !"_s, kAnswers);
    QCOMPARE(got, answer);
    QCOMPARE(shownText, u"<b>Следующая Игра ?</b>"_s);
    QCOMPARE(shownTitle, u" РЕШЕНО ВЕРНО !"_s);
    // The buttons say what the caller gave them.
    shownButtons.sort();
    const QStringList given =
        buttons == int(ui::Buttons::Ok) ? QStringList{u"OK"_s} : QStringList{u"Да"_s, u"Нет"_s};
    QCOMPARE(shownButtons, given);
  }

  // A short text with a long title: the box grows to the title's room, and the room holds the
  // title itself in any font at least as wide as the application's own.
  void messageBoxIsWideEnoughForItsTitle_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("buttons");
    QTest::newRow("solved") << u"Следующая Игра ?"_s << u" РЕШЕНО ВЕРНО !"_s
                            << int(ui::Buttons::YesNo);
    QTest::newRow("exit") << u"Выйти из игры ?"_s << u" ВНИМАНИЕ !"_s << int(ui::Buttons::YesNo);
    QTest::newRow("last game") << u"Это была последняя Игра !"_s << u" П О З Д Р А В Л Я Ю !"_s
                               << int(ui::Buttons::Ok);
    QTest::newRow("one letter") << u"Да ?"_s << u"Ж"_s << int(ui::Buttons::Ok);
  }
  void messageBoxIsWideEnoughForItsTitle() {
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(int, buttons);
    QFont bold = QApplication::font();
    bold.setBold(true);
    QVERIFY(ui::TitleBarWidth(title) > QFontMetrics(bold).horizontalAdvance(title) + 60);
    int width = 0;
    QTimer::singleShot(0, [&] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        width = box->width();
      }
    });
    AnswerNextBoxWith(Qt::Key_Return);
    ui::MsgBox(nullptr, text, ui::Buttons(buttons), ui::Icon::Stop, title, kAnswers);
    QVERIFY2(width >= ui::TitleBarWidth(title), qPrintable(QString::number(width)));
  }

  void messageBoxHookAnswersInstead() {
    ui::MsgBoxRequest seen;
    ui::SetMsgBoxHook([&](const ui::MsgBoxRequest& r) {
      seen = r;
      return ui::kNo;
    });
    QCOMPARE(ui::MsgBox(nullptr, u"Выйти из игры ?"_s, ui::Buttons::YesNo, ui::Icon::Stop,
                        u" ВНИМАНИЕ !"_s, kAnswers),
             ui::kNo);
    ui::SetMsgBoxHook({});
    QCOMPARE(seen.text, u"Выйти из игры ?"_s);
    QCOMPARE(seen.title, u" ВНИМАНИЕ !"_s);
    QCOMPARE(seen.icon, ui::Icon::Stop);
  }

  // A title spaced out letter by letter shows as it is, and a screen reader hears the box named
  // by the words given for it; a box without them is named by its title.
  void aMessageBoxIsNamedByItsSpokenTitle() {
    QString shownTitle;
    QString spoken;
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shownTitle = box->windowTitle();
        spoken = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
      }
    });
    AnswerNextBoxWith(Qt::Key_Return);
    ui::MsgBox(nullptr,
               {u"Это была последняя Игра !"_s, u" П О З Д Р А В Л Я Ю !"_s, ui::Buttons::Ok,
                ui::Icon::Exclamation, u"Поздравляю!"_s},
               kAnswers);
    QCOMPARE(shownTitle, u" П О З Д Р А В Л Я Ю !"_s);
    QCOMPARE(spoken, u"Поздравляю!"_s);
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        spoken = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
      }
    });
    AnswerNextBoxWith(Qt::Key_Return);
    ui::MsgBox(nullptr, u"Следующая Игра ?"_s, ui::Buttons::YesNo, ui::Icon::Information,
               u" РЕШЕНО ВЕРНО !"_s, kAnswers);
    QCOMPARE(spoken.trimmed(), u"РЕШЕНО ВЕРНО !"_s);
  }

  void endHook() {
    int ended = 0;
    ui::SetEndHook([&] { ++ended; });
    ui::EndProgram();
    // Cleared before the comparison, because a failing QCOMPARE returns at once and would leave a
    // hook that refers to the dead counter.
    ui::SetEndHook({});
    QCOMPARE(ended, 1);
  }

  void labelReadsBackWhatWasSet() {
    QWidget host;
    ui::Label label(&host);
    label.setCaption(u"  Выбрать букву "_s);
    QCOMPARE(label.caption(), u"  Выбрать букву "_s);
    label.setForeColor(QColor(1, 2, 3));
    QCOMPARE(label.foreColor(), QColor(1, 2, 3));
    label.setToolTipText(u" <i>Рейтинг</i> "_s);
    QCOMPARE(label.toolTipText(), u" <i>Рейтинг</i> "_s);
    QVERIFY(label.toolTip().contains(u"&lt;i&gt;"_s));
    label.setBorder(true);
    label.setAppearance(ui::k3D);
    QCOMPARE(label.appearance(), ui::k3D);
  }

  // Flat is a plain line, 3D a sunken frame whose inner edge lies one pixel further in.
  void bordersSwitchAtRunTime() {
    QWidget host;
    ui::Label label(&host);
    label.resize(100, 30);
    label.setBackColor(Qt::white);
    label.setBorder(true);
    // The corner pixel tells whether a border is drawn, and the next pixels along the diagonal
    // tell how thick it is: at (1, 1) the flat label is already white, the sunken one not before
    // (2, 2).
    const QImage flat = label.grab().toImage();
    QVERIFY(flat.pixelColor(0, 0) != QColor(Qt::white));
    QCOMPARE(flat.pixelColor(1, 1), QColor(Qt::white));
    label.setAppearance(ui::k3D);
    const QImage sunken = label.grab().toImage();
    QVERIFY(sunken.pixelColor(1, 1) != QColor(Qt::white));
    QCOMPARE(sunken.pixelColor(2, 2), QColor(Qt::white));
    // A transparent label shows what lies under it.
    QPalette red = host.palette();
    red.setColor(QPalette::Window, Qt::red);
    host.setPalette(red);
    host.setAutoFillBackground(true);
    host.resize(100, 30);
    // The label's back color is still white, so a red pixel in the middle proves that the
    // background is no longer painted. The label has no caption that could ink the probed point.
    label.setTransparent(true);
    label.setBorder(false);
    QCOMPARE(host.grab().toImage().pixelColor(50, 15), QColor(Qt::red));
  }

  void clicksAndMoves() {
    QWidget host;
    host.resize(200, 200);
    ui::Image image(&host);
    // 720 twips make a square of 48 pixels, so the point used for the move below lies inside the
    // image.
    image.place(0, 0, 720, 720);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    int clicks = 0;
    ui::MouseMove last;
    image.onClick = [&] { ++clicks; };
    image.onMouseMove = [&](const ui::MouseMove& m) { last = m; };
    QTest::mouseClick(&image, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    QTest::mouseMove(&image, QPoint(30, 10));
    // Pointer positions are reported in twips: 30 pixels become 450 and 10 become 150.
    QCOMPARE(last.x, 450);
    QCOMPARE(last.y, 150);
    image.setEnabled(false);
    QTest::mouseClick(&image, Qt::LeftButton);
    QCOMPARE(clicks, 1);
  }

  // A press held while a panel comes up is dropped, whether the panel still covers the control
  // at the release or was hidden again meanwhile: a label and a button click nothing, and a list
  // picks nothing further as the pointer goes on over it. With no panel shown in between, the
  // release clicks, and the list picks the entry the pointer reaches.
  void aPanelShownDropsAHeldPress_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("between");
    QTest::addColumn<int>("clicks");
    for (const char* kind : {"label", "button", "list"}) {
      const QString k = QString::fromLatin1(kind);
      const int plain = k == u"list" ? 2 : 1;
      const int dropped = k == u"list" ? 1 : 0;
      QTest::newRow(qPrintable(k + u": nothing"_s)) << k << u"nothing"_s << plain;
      QTest::newRow(qPrintable(k + u": a panel over it"_s)) << k << u"shown"_s << dropped;
      QTest::newRow(qPrintable(k + u": a panel shown and hidden"_s))
          << k << u"shown and hidden"_s << dropped;
    }
  }
  void aPanelShownDropsAHeldPress() {
    QFETCH(QString, kind);
    QFETCH(QString, between);
    QFETCH(int, clicks);
    QWidget host;
    host.resize(320, 200);
    ui::Label label(&host);
    ui::Button button(&host);
    ui::ListBox list(&host);
    int clicked = 0;
    QWidget* control = nullptr;
    QPoint from(20, 10);
    QPoint to = from;
    if (kind == u"label") {
      label.place(0, 0, 1200, 600);
      label.onClick = [&] { ++clicked; };
      control = &label;
    } else if (kind == u"button") {
      button.place(0, 0, 1200, 600);
      button.onClick = [&] { ++clicked; };
      control = &button;
    } else {
      list.place(0, 0, 4515, 1485);
      list.onClick = [&] { ++clicked; };
      list.addItem(u"Анна"_s);
      list.addItem(u"Петр"_s);
      control = list.view()->viewport();
      from = list.view()->visualItemRect(list.view()->item(0)).center();
      to = list.view()->visualItemRect(list.view()->item(1)).center();
    }
    for (QWidget* other : {static_cast<QWidget*>(&label), static_cast<QWidget*>(&button),
                           static_cast<QWidget*>(&list)}) {
      other->setVisible(other == control || other->isAncestorOf(control));
    }
    ui::Frame panel(&host);
    panel.place(0, 0, 4800, 3000);
    panel.hide();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, from);
    if (between != u"nothing") {
      panel.show();
    }
    if (between == u"shown and hidden") {
      panel.hide();
    }
    QTest::mouseMove(control, to);
    QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, to);
    QCOMPARE(clicked, clicks);
  }

  // A release clicks only where both the press and the release reach the control as it stands
  // at the release, though the pointer never leaves the control's rectangle: a label of the same
  // window shown over the place of the press while the button is held, or lying over the place
  // of the release, keeps the click from it. The label is no panel, so no press is dropped.
  void aReleaseClicksOnlyWhereBothEndsReachTheControl_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("covered");
    QTest::addColumn<int>("clicks");
    for (const char* kind : {"label", "button"}) {
      const QString k = QString::fromLatin1(kind);
      QTest::newRow(qPrintable(k + u": nothing covered"_s)) << k << u"nothing"_s << 1;
      QTest::newRow(qPrintable(k + u": a sibling shown over the held press"_s))
          << k << u"the press"_s << 0;
      QTest::newRow(qPrintable(k + u": a release over a covered part"_s))
          << k << u"the release"_s << 0;
    }
  }
  void aReleaseClicksOnlyWhereBothEndsReachTheControl() {
    QFETCH(QString, kind);
    QFETCH(QString, covered);
    QFETCH(int, clicks);
    QWidget host;
    host.resize(320, 200);
    ui::Label label(&host);
    ui::Button button(&host);
    int clicked = 0;
    QWidget* control = nullptr;
    if (kind == u"label") {
      label.onClick = [&] { ++clicked; };
      button.hide();
      control = &label;
    } else {
      button.onClick = [&] { ++clicked; };
      label.hide();
      control = &button;
    }
    // The control is 80 x 40 pixels; the sibling, made after it and so above it, lies over its
    // right half whenever it shows.
    label.place(0, 0, 1200, 600);
    button.place(0, 0, 1200, 600);
    ui::Label sibling(&host);
    sibling.place(600, 0, 600, 600);
    sibling.setVisible(covered == u"the release");
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QPoint left(20, 20);
    const QPoint right(60, 20);
    const QPoint from = covered == u"the press" ? right : left;
    const QPoint to = covered == u"the press" ? left : right;
    QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, from);
    if (covered == u"the press") {
      sibling.show();
    }
    QTest::mouseMove(control, to);
    QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, to);
    QCOMPARE(clicked, clicks);
  }

  // A list whose entry is held and dragged past its edge scrolls on towards the pointer by
  // itself, picking the entries it passes. Once a panel shows, the list soon stands still, far
  // short of its end, with nothing of its own left running; it picks nothing more, and the
  // release picks nothing either.
  void aListDraggedPastItsEdgeStopsWhenAPanelShows() {
    QWidget host;
    host.resize(400, 200);
    ui::ListBox list(&host);
    list.place(0, 0, 4515, 1485);
    int picks = 0;
    list.onClick = [&] { ++picks; };
    for (int i = 0; i < 60; ++i) {
      list.addItem(QStringLiteral("Имя%1").arg(i));
    }
    ui::Frame panel(&host);
    panel.place(0, 0, 6000, 3000);
    panel.hide();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QListWidget* view = list.view();
    QWidget* viewport = view->viewport();
    QScrollBar* scroll = view->horizontalScrollBar();
    QVERIFY(scroll->maximum() > 6);

    // The first entry held, the pointer brought to the right edge over it and then past it.
    const int row = view->visualItemRect(view->item(0)).center().y();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(10, row));
    for (const int x : {viewport->width() - 4, viewport->width() - 2, viewport->width() + 20}) {
      QTest::mouseMove(viewport, QPoint(x, row));
    }
    QTRY_VERIFY(scroll->value() >= 1);
    const int picked = picks;
    QTRY_VERIFY(picks > picked);

    panel.show();
    const int pickedBefore = picks;
    auto* timers = QAbstractEventDispatcher::instance();
    QTRY_VERIFY(timers->registeredTimers(view).isEmpty() &&
                timers->registeredTimers(viewport).isEmpty());
    QVERIFY(scroll->value() < scroll->maximum());
    QCOMPARE(picks, pickedBefore);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier,
                        QPoint(viewport->width() + 20, row));
    QCOMPARE(picks, pickedBefore);
  }

  void imagePictureAndPointer() {
    QWidget host;
    ui::Image a(&host);
    ui::Image b(&host);
    QPixmap red(48, 48);
    red.fill(Qt::red);
    const ui::Picture tile(red);
    a.setPicture(tile);
    b.setPicture(a.picture());
    QVERIFY(b.picture() == tile);
    QVERIFY(!(b.picture() == ui::Picture(red)));
    a.setTag(u"А"_s);
    QCOMPARE(a.tag(), u"А"_s);
    for (auto [pointer, shape] : {std::pair{1, Qt::ArrowCursor},
                                  {5, Qt::SizeAllCursor},
                                  {7, Qt::SizeVerCursor},
                                  {9, Qt::SizeHorCursor},
                                  {12, Qt::ForbiddenCursor}}) {
      a.setMousePointer(pointer);
      QCOMPARE(a.mousePointer(), pointer);
      QCOMPARE(a.cursor().shape(), shape);
    }
  }

  // A picture from a file is read when first drawn, at the screen's density.
  void picturesFromFiles() {
    QTemporaryDir dir;
    QImage normal(48, 48, QImage::Format_ARGB32);
    normal.fill(Qt::red);
    QImage dense(96, 96, QImage::Format_ARGB32);
    dense.fill(Qt::blue);
    QVERIFY(normal.save(dir.filePath(u"tile.png"_s)));
    QVERIFY(dense.save(dir.filePath(u"tile@2x.png"_s)));
    const ui::Picture picture = ui::Picture::FromFile(dir.filePath(u"tile.png"_s));
    const QPixmap two = picture.pixmap(2);
    QCOMPARE(two.size(), QSize(96, 96));
    QCOMPARE(two.devicePixelRatio(), 2.0);
    QCOMPARE(two.deviceIndependentSize(), QSizeF(48, 48));
    const ui::Picture plain = ui::Picture::FromFile(dir.filePath(u"tile.png"_s));
    QCOMPARE(plain.pixmap(1).toImage().pixelColor(5, 5), QColor(Qt::red));
    QVERIFY(ui::Picture().pixmap(1).isNull());
  }

  void listBoxRunsInThreeColumns() {
    QWidget host;
    ui::ListBox list(&host);
    list.place(0, 0, 4515, 1485);
    int clicks = 0;
    list.onClick = [&] { ++clicks; };
    for (int i = 0; i < 20; ++i) {
      list.addItem(QStringLiteral("Имя%1   ").arg(i), 100 + i);
    }
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QListWidget* view = list.view();
    QCOMPARE(view->geometry(), list.rect());
    QCOMPARE(view->visualItemRect(view->item(1)).left(),
             view->visualItemRect(view->item(0)).left());
    QVERIFY(view->visualItemRect(view->item(1)).top() > view->visualItemRect(view->item(0)).top());
    QCOMPARE(view->gridSize().width(), view->viewport()->width() / 3);
    list.setListIndex(2);
    QCOMPARE(clicks, 1);
    QCOMPARE(list.text(), u"Имя2   "_s);
    QCOMPARE(list.listIndex(), 2);
    QCOMPARE(list.itemData(2), 102);
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(clicks, 2);
    QCOMPARE(list.entry(3), u"Имя3   "_s);
    list.clearList();
    QCOMPARE(clicks, 2);
    QCOMPARE(list.listCount(), 0);
    QCOMPARE(list.text(), QString());
  }

  void anUnusedListIsNotBuilt() {
    QWidget host;
    ui::ListBox list(&host);
    QCOMPARE(list.listCount(), 0);
    QCOMPARE(list.listIndex(), -1);
    // The inner QListWidget is created on demand. Asking for the count and the index must give 0
    // and -1 without bringing it into being.
    QVERIFY(list.findChild<QListWidget*>() == nullptr);
  }

  void textBoxReportsKeysAndChanges() {
    QWidget host;
    ui::TextBox box(&host);
    QList<int> keys;
    int changes = 0;
    box.onKeyPress = [&](int k) { keys << k; };
    box.onChange = [&] { ++changes; };
    box.setText(u"ИГРОК"_s);
    QCOMPARE(changes, 1);
    QTest::keyClick(&box, Qt::Key_A);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(keys, (QList<int>{'a', 13}));
    QCOMPARE(changes, 2);
  }

  void buttonCaptionIsPlain() {
    QWidget host;
    ui::Button button(&host);
    button.setCaption(u"Да & Нет"_s);
    QCOMPARE(button.caption(), u"Да & Нет"_s);
    QCOMPARE(button.text(), u"Да && Нет"_s);
  }

  // The window, its controls and its message boxes speak in the design's dialog font, whatever
  // font the desktop gives programs.
  void theWindowSpeaksInTheDialogFont() {
    ui::Form form;
    form.setClientSize(4860, 3915);
    ui::Label label(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(label.font(), ui::DialogFont());
    QFont box;
    QTimer::singleShot(0, [&] {
      if (QWidget* shown = QApplication::activeModalWidget()) {
        box = shown->findChild<QLabel*>(u"qt_msgbox_label"_s)->font();
      }
    });
    AnswerNextBoxWith(Qt::Key_Return);
    ui::MsgBox(&form, u"Выйти из игры ?"_s, ui::Buttons::Ok, ui::Icon::Stop, u" ВНИМАНИЕ !"_s,
               kAnswers);
    QCOMPARE(box, ui::DialogFont());
    // A font the desktop gives programs while the game runs leaves the window's as it was.
    const QFont before = QApplication::font();
    QApplication::setFont(QFont(u"DejaVu Serif"_s, 20));
    QCoreApplication::sendPostedEvents();
    const QFont after = label.font();
    QApplication::setFont(before);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(after, ui::DialogFont());
  }

  // The window is placed as FramePlace says on the screen's free area when it is first shown, also
  // where the screen is hardly larger than the window or smaller, and where the window system
  // tells of no frame around it, as with no window manager; then it is left where the player puts
  // it: shown again, as after it was minimised, it stays there.
  void theWindowIsPlacedWhenFirstShown_data() {
    QTest::addColumn<QSize>("client");  // in twips
    QTest::addColumn<bool>("framed");
    for (const bool framed : {true, false}) {
      const QString frame = framed ? u", framed"_s : u", no frame"_s;
      QTest::newRow(qPrintable(u"the game's window"_s + frame)) << QSize(4860, 3915) << framed;
      QTest::newRow(qPrintable(u"nearly as large as the screen"_s + frame))
          << QSize(11400, 11400) << framed;
      QTest::newRow(qPrintable(u"larger than the screen"_s + frame))
          << QSize(15000, 12600) << framed;
    }
  }
  void theWindowIsPlacedWhenFirstShown() {
    QFETCH(QSize, client);
    QFETCH(bool, framed);
    ui::Form form;
    form.setClientSize(client.width(), client.height());
    if (!framed) {
      form.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    }
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWindow* window = form.windowHandle();
    QCOMPARE(window->frameMargins().isNull(), !framed);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(window->framePosition(),
             ui::FramePlace(available, form.size(), window->frameMargins()));
    const QPoint moved = window->framePosition() + QPoint(-40, 30);
    window->setFramePosition(moved);
    QCoreApplication::processEvents();
    form.hide();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    QCOMPARE(window->framePosition(), moved);
  }

  // A key of the window acts while it may, wherever the focus stands, and once however long it is
  // held down; while it may not, it goes on to the control with the focus as if it meant nothing.
  void windowKeysActOnlyWhileTheyMay() {
    ui::Form form;
    KeyCatcher control(&form);
    int acted = 0;
    bool may = true;
    const auto allowed = [&] { return may; };
    form.bindKey(QKeySequence(Qt::Key_F1), allowed, [&] { ++acted; });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    control.setFocus();
    QTest::keyClick(&control, Qt::Key_F1);
    QCOMPARE(acted, 1);
    QCOMPARE(control.keys, QList<int>());
    for (int i = 0; i < 3; ++i) {
      PressHeldDown(&control, Qt::Key_F1);
    }
    QCOMPARE(acted, 1);
    may = false;
    QTest::keyClick(&control, Qt::Key_F1);
    QCOMPARE(acted, 1);
    QCOMPARE(control.keys, QList<int>{Qt::Key_F1});
    may = true;
    QTest::keyClick(&control, Qt::Key_F1);
    QCOMPARE(acted, 2);
  }
};

QTEST_MAIN(UiTest)
#include "ui_test.moc"
