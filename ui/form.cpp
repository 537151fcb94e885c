// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form.h"

#include "ui/accessible.h"
#include "ui/keyboard.h"
#include "ui/look.h"
#include "ui/tables.h"

#include <QApplication>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <algorithm>

namespace ui {

Form::Form()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
  // Every control, and every message box, starts in the design's dialog font, so that no other
  // face is loaded for them. The window itself was made before the application font changed.
  QApplication::setFont(DialogFont());
  setFont(DialogFont());
  setMouseTracking(true);
  InstallAccessibility();
  WatchKeyboardUse();
  // The toolkit tells a screen reader of the focus only once the focus has moved, after this.
  QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
    if (!to || to->window() != this) {
      return;
    }
    NoteFocus(from, to);
    if (onFocusIn) {
      onFocusIn(from, to);
    }
  });
}

void Form::bindKey(const QKeySequence& key, std::function<bool()> can, std::function<void()> act) {
  // A shortcut acts within its window, and once however long its key is held.
  auto* shortcut = new QShortcut(key, this);
  shortcut->setAutoRepeat(false);
  QObject::connect(shortcut, &QShortcut::activated, this, [can, act] {
    if (can()) {
      act();
    }
  });
  keys_.append({shortcut, std::move(can)});
  if (keys_.size() == 1) {
    qApp->installEventFilter(this);
  }
}

// The toolkit asks the control with the focus whether it takes a key itself before it looks the
// key up among the window's keys: that is the moment each key learns whether it may act.
bool Form::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    for (const Key& key : keys_) {
      key.shortcut->setEnabled(key.can());
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Form::setClientSize(int width, int height) {
  resize(Px(width), Px(height));
}

void Form::setBackColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Window, color);
  setPalette(p);
}

QPoint FramePlace(const QRect& available, const QSize& client, const QMargins& frame) {
  const QSize whole = client.grownBy(frame);
  return {available.left() + std::max(0, (available.width() - whole.width()) / 2),
          available.top() + std::max(0, (available.height() - whole.height()) / 2)};
}

void Form::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!placed_) {
    placed_ = true;
    place();
  }
}

// The window system tells the frame's size only once a window manager has taken the window over,
// after it is first shown: the first event that finds it known places the window again with it.
bool Form::event(QEvent* event) {
  if (placed_ && !framed_ && windowHandle() && windowHandle()->frameMargins() != QMargins()) {
    framed_ = true;
    place();
  }
  return QWidget::event(event);
}

// The window manager is asked where the client area goes, under the frame whose corner is to
// stand there: a window manager may take a position asked for the frame itself as the client
// area's when the window is first mapped, and then refuse to move it by the height of its title
// bar, taking that for a confused program. Before the frame is known the client area stands at
// the frame's place, and moves down and right by the frame once it is known.
void Form::place() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || !windowHandle()) {
    return;
  }
  const QMargins frame = windowHandle()->frameMargins();
  windowHandle()->setPosition(FramePlace(screen->availableGeometry(), size(), frame) +
                              QPoint(frame.left(), frame.top()));
}

void Form::closeEvent(QCloseEvent* event) {
  bool cancel = false;
  if (onCloseRequest) {
    onCloseRequest(cancel);
  }
  event->setAccepted(!cancel);
}

void Form::mouseMoveEvent(QMouseEvent* event) {
  if (onMouseMove) {
    onMouseMove(MouseMoveOf(*event));
  }
  QWidget::mouseMoveEvent(event);
}

void Form::keyPressEvent(QKeyEvent* event) {
  if (onKeyDown) {
    onKeyDown(event->key(), ShiftState(event->modifiers()));
    return;
  }
  QWidget::keyPressEvent(event);
}

bool Form::focusNextPrevChild(bool next) {
  return onTab ? onTab(next) : QWidget::focusNextPrevChild(next);
}

void AfterAction(QWidget* control) {
  auto* form = dynamic_cast<Form*>(control->window());
  if (form && form->onAction) {
    form->onAction();
  }
}

}  // namespace ui
