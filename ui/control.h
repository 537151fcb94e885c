// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/keyboard.h"
#include "ui/look.h"
#include "ui/placed.h"
#include "ui/press.h"
#include "ui/reach.h"
#include "ui/units.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <functional>

namespace ui {

// What a mouse move passes to the game: the buttons and shift keys held, and the pointer's place
// in twips from the control's top-left corner.
struct MouseMove {
  int button = 0;  // 1 left, 2 right, 4 middle, added together
  int shift = 0;   // 1 shift, 2 ctrl, 4 alt, added together
  int x = 0;
  int y = 0;
};

int ButtonState(Qt::MouseButtons buttons);
int ShiftState(Qt::KeyboardModifiers modifiers);
// The mouse move that an event tells of, in twips from the top-left corner of what it reached.
MouseMove MouseMoveOf(const QMouseEvent& event);

// Tells the control's window that a control has acted, so that it can put the keyboard focus
// where the keys belong now (defined with the window).
void AfterAction(QWidget* control);

// The part that the game's own controls share: a place and size in twips that reads back
// (ui/placed.h), a plain-text tooltip, and the click and mouse-move events. A click is a press
// and a release of the left button over the same control. Every mouse event a control gets stops
// there, as it would on a control of its own: only the window's bare background reports moves to
// the window. The release acts only where the press and the release both reach the control as it
// stands then, and not at all when a panel was shown in between (ui/press.h). A control that
// holds the keyboard focus takes Space and Enter as a click, where a click on it would reach it;
// every other key goes on to the window.
template <class Widget>
class Control : public Placed<Widget> {
 public:
  std::function<void()> onClick;
  std::function<void(const MouseMove&)> onMouseMove;

  explicit Control(QWidget* parent) : Placed<Widget>(parent) { this->setMouseTracking(true); }

  void moveTo(int left, int top) { this->move(Px(left), Px(top)); }
  int left() const { return Twips(this->x()); }
  int top() const { return Twips(this->y()); }
  int width() const { return Twips(this->QWidget::width()); }
  int height() const { return Twips(this->QWidget::height()); }

  // Tooltips are shown as the very characters given, blanks included, never as markup. A screen
  // reader reads a control's tooltip afresh as its description whenever it presents the control
  // (ui/speech.h's SpeakDescription tells why no event tells it of a change).
  void setToolTipText(const QString& text) {
    if (tip_ == text) {
      return;
    }
    tip_ = text;
    HideToolTipByKey(this);
    this->setToolTip(PlainToolTip(text));
  }
  QString toolTipText() const { return tip_; }
  // Shows the tooltip at once, under the control, as the pointer resting on it would, until the
  // next key, the control's loss of the focus or a change of its tooltip (ui/keyboard.h).
  void showToolTip() { ShowToolTipByKey(this); }

  // What a click does, and a key or a screen reader's press as well.
  void act() {
    if (onClick) {
      onClick();
      AfterAction(this);
    }
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) {
      press_.press(event->position().toPoint());
    }
    event->accept();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    const bool click =
        event->button() == Qt::LeftButton && press_.release(this, event->position().toPoint());
    event->accept();
    if (click) {
      act();
    }
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (press && onClick && this->hasFocus() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      event->accept();
      // A key held down clicks once.
      if (!event->isAutoRepeat() && ReachedSomewhere(this)) {
        act();
      }
      return;
    }
    Widget::keyPressEvent(event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    HideToolTipByKey(this);
    Widget::focusOutEvent(event);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    event->accept();
    if (onMouseMove) {
      onMouseMove(MouseMoveOf(*event));
    }
  }

 private:
  QString tip_;
  HeldPress press_;
};

inline int ButtonState(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
         (buttons & Qt::MiddleButton ? 4 : 0);
}

inline int ShiftState(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

inline MouseMove MouseMoveOf(const QMouseEvent& event) {
  const QPoint at = event.position().toPoint();
  return {ButtonState(event.buttons()), ShiftState(event.modifiers()), Twips(at.x()),
          Twips(at.y())};
}

}  // namespace ui
