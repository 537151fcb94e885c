// The toolkit layer on its own: what the game relies on its controls and message boxes to do.

#include "ui/controls.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// Presses a key in the message box that is about to open, once it is open.
void AnswerNextBoxWith(Qt::Key key) {
  QTimer::singleShot(0, [key] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) {
      AnswerNextBoxWith(key);
      return;
    }
    QTest::keyClick(box, key);
  });
}

}  // namespace

class UiTest : public QObject {
  Q_OBJECT

 private slots:
  void twips() {
    QCOMPARE(ui::Px(4860), 324);
    QCOMPARE(ui::Px(3915), 261);
    QCOMPARE(ui::Px(1000), 67);
    QCOMPARE(ui::Px(75), 5);
    QCOMPARE(ui::Twips(24), 360);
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
    QString shown_text;
    QString shown_title;
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown_text = box->text();
        shown_title = box->windowTitle();
      }
    });
    AnswerNextBoxWith(Qt::Key(key));
    const int got = ui::MsgBox(nullptr, u"<b>Следующая Игра ?</b>"_qs, ui::Buttons(buttons),
                               ui::Icon::Information, u" РЕШЕНО ВЕРНО !"_qs);
    QCOMPARE(got, answer);
    QCOMPARE(shown_text, u"<b>Следующая Игра ?</b>"_qs);
    QCOMPARE(shown_title, u" РЕШЕНО ВЕРНО !"_qs);
  }

  void messageBoxHookAnswersInstead() {
    ui::MsgBoxRequest seen;
    ui::SetMsgBoxHook([&](const ui::MsgBoxRequest& r) {
      seen = r;
      return ui::kNo;
    });
    QCOMPARE(ui::MsgBox(nullptr, u"Выйти из игры ?"_qs, ui::Buttons::YesNo, ui::Icon::Stop,
                        u" ВНИМАНИЕ !"_qs),
             ui::kNo);
    ui::SetMsgBoxHook({});
    QCOMPARE(seen.text, u"Выйти из игры ?"_qs);
    QCOMPARE(seen.title, u" ВНИМАНИЕ !"_qs);
    QCOMPARE(seen.icon, ui::Icon::Stop);
  }

  void endHook() {
    int ended = 0;
    ui::SetEndHook([&] { ++ended; });
    ui::EndProgram();
    ui::SetEndHook({});
    QCOMPARE(ended, 1);
  }

  void labelReadsBackWhatWasSet() {
    QWidget host;
    ui::Label label(&host);
    label.setCaption(u"  Выбрать букву "_qs);
    QCOMPARE(label.caption(), u"  Выбрать букву "_qs);
    label.setForeColor(QColor(1, 2, 3));
    QCOMPARE(label.foreColor(), QColor(1, 2, 3));
    label.setToolTipText(u" <i>Рейтинг</i> "_qs);
    QCOMPARE(label.toolTipText(), u" <i>Рейтинг</i> "_qs);
    QVERIFY(label.toolTip().contains(u"&lt;i&gt;"_qs));
    label.setBorder(true);
    label.setAppearance(ui::k3D);
    QCOMPARE(label.appearance(), ui::k3D);
    QCOMPARE(label.contentsMargins().left(), 2);
    label.setAppearance(ui::kFlat);
    QCOMPARE(label.contentsMargins().left(), 1);
  }

  void clicksAndMoves() {
    QWidget host;
    host.resize(200, 200);
    ui::Image image(&host);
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
    QCOMPARE(last.x, 450);
    QCOMPARE(last.y, 150);
    image.setEnabled(false);
    QTest::mouseClick(&image, Qt::LeftButton);
    QCOMPARE(clicks, 1);
  }

  void imagePictureAndPointer() {
    QWidget host;
    ui::Image a(&host);
    ui::Image b(&host);
    QPixmap tile(48, 48);
    tile.fill(Qt::red);
    a.setPicture(tile);
    b.setPicture(a.picture());
    QCOMPARE(b.picture().cacheKey(), tile.cacheKey());
    a.setTag(u"А"_qs);
    QCOMPARE(a.tag(), u"А"_qs);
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

  void listBoxRunsInThreeColumns() {
    QWidget host;
    ui::ListBox list(&host);
    list.place(0, 0, 4515, 1485);
    int clicks = 0;
    list.onClick = [&] { ++clicks; };
    for (int i = 0; i < 20; ++i) {
      list.addItem(QStringLiteral("Имя%1   ").arg(i));
    }
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(list.visualItemRect(list.item(1)).left(), list.visualItemRect(list.item(0)).left());
    QVERIFY(list.visualItemRect(list.item(1)).top() > list.visualItemRect(list.item(0)).top());
    QCOMPARE(list.gridSize().width(), list.viewport()->width() / 3);
    list.setCurrentRow(2);
    QCOMPARE(clicks, 1);
    QCOMPARE(list.text(), u"Имя2   "_qs);
    QCOMPARE(list.listIndex(), 2);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(clicks, 2);
    list.clearList();
    QCOMPARE(clicks, 2);
    QCOMPARE(list.listCount(), 0);
    QCOMPARE(list.text(), QString());
  }

  void textBoxReportsKeysAndChanges() {
    QWidget host;
    ui::TextBox box(&host);
    QList<int> keys;
    int changes = 0;
    box.onKeyPress = [&](int k) { keys << k; };
    box.onChange = [&] { ++changes; };
    box.setText(u"ИГРОК"_qs);
    QCOMPARE(changes, 1);
    QTest::keyClick(&box, Qt::Key_A);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(keys, (QList<int>{'a', 13}));
    QCOMPARE(changes, 2);
  }

  void buttonCaptionIsPlain() {
    QWidget host;
    ui::Button button(&host);
    button.setCaption(u"Да & Нет"_qs);
    QCOMPARE(button.caption(), u"Да & Нет"_qs);
    QCOMPARE(button.text(), u"Да && Нет"_qs);
  }
};

QTEST_MAIN(UiTest)
#include "ui_test.moc"
