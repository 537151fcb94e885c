// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/surface.h"

#include "ui/keyboard.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QRegion>

namespace ui {

// Paints a rectangle with an optional background and border, and works out how much of it the
// neighbouring controls leave in view. The setters store a value and repaint; border and
// appearance also reset the margins that inside() is read from. paintEvent goes from background
// through paintContent and border to the focus mark, which shownPart() places and markRegion()
// clips. Both read the panel's list of children, where a later child lies over an earlier one.
Surface::Surface(QWidget* parent) : Control<QWidget>(parent) {
  back_ = palette().color(QPalette::Active, QPalette::Base);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Surface::setBorder(bool on) {
  if (repaintWith(border_, on)) {
    updateMargins();
  }
}

void Surface::setAppearance(int appearance) {
  if (repaintWith(appearance_, appearance)) {
    updateMargins();
  }
}

void Surface::setBackColor(const QColor& color) {
  repaintWith(back_, color);
}

void Surface::setTransparent(bool on) {
  transparent_ = on;
  // A control that paints all of its rectangle hides what lies under it from painting.
  setAttribute(Qt::WA_OpaquePaintEvent, !on);
  update();
}

// The border is the control's margin, so that its contents rectangle is the inside of the border.
void Surface::updateMargins() {
  const int m = border_ ? BorderWidth(appearance_) : 0;
  setContentsMargins(m, m, m, m);
}

QRect Surface::inside() const {
  return contentsRect();
}

// Each control above trims what the ones before it left. With an area of x 0 to 99, one lying over
// x 0 to 29 at full height moves the left edge to 30; one that touches no edge, or only part of
// one, trims nothing.
QRect Surface::uncovered(QRect area) const {
  const QWidget* panel = parentWidget();
  if (!panel) {
    return area;
  }
  const QObjectList& stack = panel->children();
  for (qsizetype i = stack.indexOf(this) + 1; i < stack.size(); ++i) {
    const auto* above = dynamic_cast<const Surface*>(stack[i]);
    if (!above || above->isHidden() || (above->transparent() && !above->showsText())) {
      continue;
    }
    const QRect over = above->geometry().translated(-pos()) & area;
    // A control over the whole remaining area is passed over, so trimming never empties the
    // rectangle.
    if (over.isEmpty() || over == area) {
      continue;
    }
    if (over.left() == area.left() && over.right() == area.right()) {
      if (over.top() == area.top()) {
        area.setTop(over.bottom() + 1);
      } else if (over.bottom() == area.bottom()) {
        area.setBottom(over.top() - 1);
      }
    } else if (over.top() == area.top() && over.bottom() == area.bottom()) {
      if (over.left() == area.left()) {
        area.setLeft(over.right() + 1);
      } else if (over.right() == area.right()) {
        area.setRight(over.left() - 1);
      }
    }
  }
  return area;
}

QRect Surface::shownPart() const {
  return uncovered(rect());
}

void Surface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!transparent_) {
    painter.fillRect(rect(), back_);
  }
  paintContent(painter);
  if (border_) {
    PaintBorder(painter, rect(), appearance_);
  }
  if (focusMarked()) {
    painter.setClipRegion(markRegion());
    PaintFocusMark(painter, shownPart());
  }
}

// Unlike uncovered(), this takes the neighbours below as well as above. The default inkRect() is
// empty and so subtracts nothing.
QRegion Surface::markRegion() const {
  QRegion region(rect());
  const QWidget* panel = parentWidget();
  if (!panel) {
    return region;
  }
  for (const QObject* child : panel->children()) {
    const auto* other = dynamic_cast<const Surface*>(child);
    if (other && other != this && !other->isHidden()) {
      region -= other->inkRect().translated(other->pos() - pos());
    }
  }
  return region;
}

void Surface::focusInEvent(QFocusEvent* event) {
  update();
  Control<QWidget>::focusInEvent(event);
}

void Surface::focusOutEvent(QFocusEvent* event) {
  update();
  Control<QWidget>::focusOutEvent(event);
}

void Surface::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) {
    update();
  }
  Control<QWidget>::changeEvent(event);
}

}  // namespace ui
