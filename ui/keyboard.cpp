// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keyboard.h"

#include "ui/spoken.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace ui {
namespace {

bool keyboard_in_use = false;
// The control whose tooltip a key has shown, while it shows.
QPointer<QWidget> tip_shown_by_key;

// The toolkit lets a tooltip it is told to hide linger for a moment; one that a key showed goes
// at once, before the key does anything else.
void HideKeyToolTip() {
  if (!tip_shown_by_key) {
    return;
  }
  tip_shown_by_key = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->windowType() == Qt::ToolTip && window->isVisible()) {
      window->hide();
    }
  }
}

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
        HideKeyToolTip();
        NoteKeyPressed();
        break;
      // A key that a window key takes never comes as a press; it is asked about first.
      case QEvent::ShortcutOverride:
        NoteKeyPressed();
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

void ShowToolTipByKey(QWidget* control) {
  QToolTip::showText(control->mapToGlobal(QPoint(0, control->height())), control->toolTip(),
                     control);
  tip_shown_by_key = control;
}

void HideToolTipByKey(const QWidget* control) {
  if (tip_shown_by_key == control) {
    HideKeyToolTip();
  }
}

bool KeyboardInUse() {
  return keyboard_in_use;
}

bool FocusMarked(const QWidget* control) {
  return control->hasFocus() && keyboard_in_use;
}

void WatchKeyboardUse() {
  static Watcher* watcher = nullptr;
  if (!watcher && qApp) {
    watcher = new Watcher(qApp);
    qApp->installEventFilter(watcher);
  }
}

}  // namespace ui
