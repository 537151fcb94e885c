// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/busywait.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace ui {
namespace {

// Takes every event of the player's input, and the window system's close requests, before any
// window or control sees it.
class InputDrop : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TouchCancel:
      case QEvent::TabletPress:
      case QEvent::TabletMove:
      case QEvent::TabletRelease:
      case QEvent::InputMethod:
        return true;
      case QEvent::Close:
        // A close request from the window system is spontaneous and is dropped; one from the
        // program's own close() call is not, and goes through.
        return event->spontaneous();
      default:
        return false;
    }
  }
};

// A count, not a flag, because an event handled inside a pause may start another: it goes 1, 2, 1,
// 0, and BusyWaiting() stays true until the outermost pause ends.
int& PausesUnderWay() {
  static int pauses = 0;
  return pauses;
}

}  // namespace

bool BusyWaiting() {
  return PausesUnderWay() > 0;
}

BusyWait::~BusyWait() {
  // Qt keeps override cursors on a stack, so the single push in pause() needs exactly one pop
  // here, and none if no pause ever ran.
  if (pointerBusy_) {
    QApplication::restoreOverrideCursor();
  }
}

void BusyWait::pause(int ms) {
  if (!pointerBusy_) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    pointerBusy_ = true;
  }
  InputDrop drop;
  // A filter on the application object sees events before their receivers do, so no control needs
  // to know of the wait.
  qApp->installEventFilter(&drop);
  ++PausesUnderWay();
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
  --PausesUnderWay();
  qApp->removeEventFilter(&drop);
}

}  // namespace ui
