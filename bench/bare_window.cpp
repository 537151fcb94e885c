// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the game's start-up: the least a Qt Widgets program must do to put a window of
// the game's size with a lettered board on the screen. It does nothing else, and it draws its
// letters in the toolkit's default font, so that no face is looked up beyond the one every Qt
// window loads: what the game spends beyond it is the game's own.

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int kWidth = 324;
constexpr int kHeight = 261;
constexpr int kTile = 48;
constexpr int kStep = 52;
constexpr int kLeft = 12;
constexpr int kTop = 16;

class BareWindow : public QWidget {
 public:
  BareWindow() {
    setWindowTitle(QStringLiteral("bare window"));
    resize(kWidth, kHeight);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    static const QString letters = QStringLiteral("ПАПАУГАРПАРИСТАЯ");
    QPainter painter(this);
    painter.setPen(Qt::white);
    for (int i = 0; i < 16; ++i) {
      const int row = i / 4;
      const int column = i % 4;
      const QRect tile(kLeft + kStep * column, kTop + kStep * row, kTile, kTile);
      // A checkerboard, so that both colors stand next to each other as on the game's board.
      const bool red = (row + column) % 2 == 0;
      painter.fillRect(tile, red ? QColor(210, 30, 35) : QColor(30, 80, 180));
      painter.drawText(tile, Qt::AlignCenter, letters.mid(i, 1));
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareWindow window;
  // Centred as the game centres its window, so that both map at the same place.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = window.rect();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
  }
  window.show();
  return app.exec();
}
