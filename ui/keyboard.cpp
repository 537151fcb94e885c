// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keyboard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace ui {
namespace {

bool keyboard_in_use = false;

// Repaints the focused control when the mark is to show or to go. The toolkit's own controls (the
// buttons, the text box, the list) show their focus frames by the same rule.
void Use(bool keys) {
  if (keyboard_in_use == keys) {
    return;
  }
  keyboard_in_use = keys;
  if (QWidget* focused = QApplication::focusWidget()) {
    focused->window()->setAttribute(Qt::WA_KeyboardFocusChange, keys);
    focused->update();
  }
}

class Watcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        Use(true);
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        Use(false);
        break;
      // The toolkit clears the mark of its own controls when the focus moves other than by Tab.
      case QEvent::FocusIn:
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
          widget->window()->setAttribute(Qt::WA_KeyboardFocusChange, keyboard_in_use);
        }
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

bool KeyboardInUse() {
  return keyboard_in_use;
}

void WatchKeyboardUse() {
  static Watcher* watcher = nullptr;
  if (!watcher && qApp) {
    watcher = new Watcher(qApp);
    qApp->installEventFilter(watcher);
  }
}

}  // namespace ui
