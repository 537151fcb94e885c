// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/label.h"

#include "ui/fit.h"
#include "ui/frame.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace ui {

Label::Label(QWidget* parent) : Surface(parent) {
  fore_ = QApplication::palette().color(QPalette::Active, QPalette::WindowText);
}

void Label::setCaption(const QString& caption) {
  if (!repaintWith(caption_, caption)) {
    return;
  }
  // A label without a name of its own is named by its caption: a screen reader hears the new one.
  if (accessibleName().isEmpty()) {
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

void Label::setForeColor(const QColor& color) {
  repaintWith(fore_, color);
}

void Label::setLeftAligned(bool left) {
  repaintWith(left_, left);
}

void Label::setTopAligned(bool top) {
  repaintWith(top_, top);
}

void Label::setWordWrapped(bool wrap) {
  repaintWith(wrap_, wrap);
}

void Label::setLettersOnly(bool on) {
  repaintWith(lettersOnly_, on);
}

QString Label::drawn() const {
  return lettersOnly_ ? caption_.trimmed() : caption_;
}

int Label::textFlags() const {
  const Qt::Alignment align =
      (left_ ? Qt::AlignLeft : Qt::AlignHCenter) | (top_ ? Qt::AlignTop : Qt::AlignVCenter);
  return int(align) | (wrap_ ? Qt::TextWordWrap : Qt::TextSingleLine);
}

// A pixel is kept free at the sides of a border, where a letter touching the line reads as cut,
// and a label that takes the focus keeps its text clear of the focus mark on the part of it that
// shows; nor does the text reach under the controls laid over its edges.
QRect Label::textRect() const {
  QRect clear = inside();
  if (border()) {
    clear.adjust(1, 0, -1, 0);
  }
  if (focusPolicy() != Qt::NoFocus) {
    clear &= ClearOfFocusMark(shownPart());
  }
  return uncovered(clear);
}

bool Label::showsText() const {
  return !caption_.trimmed().isEmpty();
}

// A disabled caption is greyed toward what stands behind it, which the desktop's grey, made for
// its own window colour, is not sure to stand out from: the label's own background, or where it
// is transparent, its panel's or the window's.
QColor Label::backdrop() const {
  if (!transparent()) {
    return backColor();
  }
  const QWidget* under = parentWidget();
  if (const auto* panel = dynamic_cast<const Frame*>(under)) {
    return panel->backColor();
  }
  return under ? under->palette().color(QPalette::Window) : backColor();
}

void Label::DrawAlike(const QList<Label*>& labels) {
  const auto group = std::make_shared<Alike>();
  group->labels = labels;
  for (Label* label : labels) {
    label->alike_ = group;
    label->update();
  }
}

QFont Label::shownFont() const {
  if (alike_) {
    QList<FitCase> cases;
    for (const Label* label : alike_->labels) {
      cases.append({label->drawn(), label->textRect(), label->textFlags()});
    }
    if (alike_->font != font() || alike_->cases != cases) {
      alike_->font = font();
      alike_->cases = cases;
      alike_->shown = FitFontForAll(font(), cases);
    }
    return alike_->shown;
  }
  const QRect rect = textRect();
  const int flags = textFlags();
  const QString text = drawn();
  if (fitted_.caption != text || fitted_.font != font() || fitted_.rect != rect ||
      fitted_.flags != flags) {
    fitted_ = {text, font(), rect, flags, FitFont(font(), text, rect, flags)};
  }
  return fitted_.shown;
}

QRect Label::inkRect() const {
  if (caption_.trimmed().isEmpty()) {
    return {};
  }
  return InkRect(shownFont(), drawn(), textRect(), textFlags());
}

void Label::paintContent(QPainter& painter) {
  if (caption_.isEmpty()) {
    return;
  }
  painter.setPen(isEnabled() ? fore_ : Faded(fore_, backdrop(), kGreyed));
  const QFont shown = shownFont();
  painter.setFont(shown);
  const QRect rect = textRect();
  const int flags = textFlags();
  const QString text = drawn();
  if (wrap_) {
    painter.drawText(rect, flags, text);
    return;
  }
  // One line stands on the very baseline its fitting was measured on.
  painter.drawText(LineOrigin(shown, text, rect, flags), text);
}

}  // namespace ui
