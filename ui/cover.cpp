// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/cover.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace ui {

Cover::Cover(QWidget* parent, const QList<QWidget*>& panels)
    : Placed<QWidget>(parent), panels_(panels) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  // Qt no longer erases the background first, so paintEvent must fill the whole rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
  for (QWidget* panel : panels_) {
    panel->installEventFilter(this);
  }
  // Panels already shown send no event now, so the starting state is read directly.
  follow();
}

void Cover::setBackColor(const QColor& color) {
  repaintWith(back_, color);
}

void Cover::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), back_);
}

// A panel's own show or hide, whether or not the window is on the screen yet.
bool Cover::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
    follow();
  }
  // The base filter returns false, so the panel still gets its own event.
  return QWidget::eventFilter(watched, event);
}

void Cover::follow() {
  bool shown = false;
  for (const QWidget* panel : panels_) {
    // isHidden() rather than isVisible(), which is false for everything until the window shows.
    // With two panels up, hiding one keeps the cover.
    shown = shown || !panel->isHidden();
  }
  setVisible(shown);
}

void Cover::mousePressEvent(QMouseEvent* event) {
  // QWidget's own handler would ignore the press, and Qt would then pass it on to the parent.
  event->accept();
}
void Cover::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
}
void Cover::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
}
void Cover::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
}
void Cover::wheelEvent(QWheelEvent* event) {
  event->accept();
}

}  // namespace ui
