// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/button.h"

#include "ui/control.h"
#include "ui/keyboard.h"
#include "ui/look.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

Button::Button(QWidget* parent) : Placed<QPushButton>(parent) {
  setAutoDefault(false);
  setAttribute(Qt::WA_NoMousePropagation);
  setMouseTracking(true);
  connect(this, &QPushButton::clicked, this, [this] {
    if (onClick) {
      onClick();
      AfterAction(this);
    }
  });
}

void Button::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    event->accept();
    if (!event->isAutoRepeat()) {
      click();
    }
    return;
  }
  QPushButton::keyPressEvent(event);
}

void Button::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    press_.press(event->position().toPoint());
  }
  QPushButton::mousePressEvent(event);
}

// The button goes down, stays down and clicks on the release only where the held press reaches it.
bool Button::hitButton(const QPoint& at) const {
  return QPushButton::hitButton(at) && press_.reaches(this, at);
}

// A screen reader hears the caption without the blanks that pad it.
void Button::setCaption(const QString& caption) {
  caption_ = caption;
  QString shown = caption;
  setText(shown.replace(u'&', QStringLiteral("&&")));
  setAccessibleName(caption.trimmed());
}

// The button as the desktop's style draws it, but for the style's own focus frame: the game's
// focus mark is the only one, and shows only while the player is on the keys.
void Button::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.state &= ~QStyle::State_HasFocus;
  painter.drawControl(QStyle::CE_PushButton, option);
  if (focusMarked()) {
    PaintFocusMark(painter, rect());
  }
}

}  // namespace ui
