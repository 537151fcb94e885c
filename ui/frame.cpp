// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame.h"

#include "ui/accessible.h"
#include "ui/look.h"
#include "ui/press.h"
#include "ui/reach.h"

#include <QAccessible>
#include <QPainter>

namespace ui {

Frame::Frame(QWidget* parent) : Control<QFrame>(parent) {
  setFrameShape(QFrame::NoFrame);
  // A panel paints all of its rectangle, so what it covers need not be painted.
  setAttribute(Qt::WA_OpaquePaintEvent);
  back_ = SystemColor(DesktopColor::TitleBar);
  fore_ = SystemColor(DesktopColor::TitleText);
}

void Frame::setCaption(const QString& caption) {
  repaintWith(caption_, caption);
}

void Frame::setBackColor(const QColor& color) {
  repaintWith(back_, color);
}

void Frame::setForeColor(const QColor& color) {
  repaintWith(fore_, color);
}

// A panel built while it is hidden tells a screen reader nothing of its controls as they are
// made: it comes before the screen reader anew as it shows (ui::OfferAnew), and what it would tell
// now would name controls gone by then.
void Frame::ensureBuilt() {
  if (build_) {
    const std::function<void()> build = std::move(build_);
    build_ = nullptr;
    const QAccessible::UpdateHandler told =
        QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
    build();
    QAccessible::installUpdateHandler(told);
  }
}

void Frame::setVisible(bool visible) {
  if (visible) {
    ensureBuilt();
  }
  const bool was_shown = !isHidden();
  QWidget* focused = window()->focusWidget();
  const bool focus_inside = focused && (focused == this || isAncestorOf(focused));
  if (visible && !was_shown) {
    focus_before_ = focus_inside ? nullptr : focused;
    DropHeldPresses();
    OfferAnew(this);
  }
  if (!visible) {
    TakeFocusFrom(this);
  }
  Control<QFrame>::setVisible(visible);
  if (!visible && was_shown && focus_inside && focus_before_ && focus_before_->isVisible() &&
      focus_before_->isEnabled()) {
    focus_before_->setFocus(Qt::OtherFocusReason);
  }
}

void Frame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), back_);
  // The caption is in the dialog font, whatever font the panel hands down to its controls.
  PaintPanelBorder(painter, rect(),
                   {.text = caption_, .font = DialogFont(), .color = fore_, .background = back_});
}

}  // namespace ui
