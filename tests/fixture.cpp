#include "tests/fixture.h"

Game::Game() {
  ModZelvo::ResetToStart();
  ui::SetMsgBoxHook([this](const ui::MsgBoxRequest& request) {
    boxes_.push_back(request);
    if (answers_.empty()) {
      QTest::qFail(qPrintable(u"an unexpected message box: "_qs + request.text), __FILE__,
                   __LINE__);
      return request.buttons == ui::Buttons::Ok ? ui::kOk : ui::kNo;
    }
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  });
  ui::SetEndHook([this] { ended_ = true; });
  window_ = std::make_unique<F_Zelvo>();
  window_->show();
  if (!QTest::qWaitForWindowExposed(window_.get())) {
    qFatal("the window was never shown");
  }
}

Game::~Game() {
  window_.reset();
  ui::SetMsgBoxHook({});
  ui::SetEndHook({});
}

ui::Image* Game::cell(int i) {
  return find<ui::Image>(QStringLiteral("I_Slo(%1)").arg(i));
}

ui::Label* Game::segment(int i) {
  return label(QStringLiteral("L_Ray(%1)").arg(i));
}

QString Game::board() {
  QString letters;
  for (int i = 0; i < 16; ++i) {
    letters += cell(i)->tag();
  }
  return letters;
}

bool Game::showsRedTile(int i) {
  const QChar letter = cell(i)->tag().at(0);
  const int k = letter.unicode() - 0x040F;
  return cell(i)->picture().cacheKey() ==
         find<ui::Image>(QStringLiteral("I_Red(%1)").arg(k))->picture().cacheKey();
}

bool Game::showsBlueTile(int i) {
  const QChar letter = cell(i)->tag().at(0);
  const int k = letter.unicode() - 0x040F;
  return cell(i)->picture().cacheKey() ==
         find<ui::Image>(QStringLiteral("I_Blu(%1)").arg(k))->picture().cacheKey();
}

QList<int> Game::redCells() {
  QList<int> red;
  for (int i = 0; i < 16; ++i) {
    if (showsRedTile(i)) {
      red << i;
    }
  }
  return red;
}

void Type(QWidget* control, const QString& text) {
  for (const QChar c : text) {
    const auto key = Qt::Key(c.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Press, control, key, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, control, key, QString(c), Qt::NoModifier);
  }
}

void Game::enterName(const QString& name) {
  auto* box = find<ui::TextBox>(QStringLiteral("T_Igr"));
  Type(box, name);
  QTest::keyClick(box, Qt::Key_Return);
}

void Game::click(QWidget* control) {
  QTest::mouseClick(control, Qt::LeftButton);
}
