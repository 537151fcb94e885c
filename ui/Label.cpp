#include "ui/Label.h"

#include <QPalette>

namespace ui {

Label::Label(QWidget* parent) : Surface(parent) {
  fore_ = palette().color(QPalette::Active, QPalette::WindowText);
  updateAlignment();
}

void Label::setCaption(const QString& caption) {
  caption_ = caption;
  setText(caption);
}

void Label::setForeColor(const QColor& color) {
  fore_ = color;
  QPalette p = palette();
  // The disabled group keeps the desktop's grey, so that a disabled label reads as greyed.
  p.setColor(QPalette::Active, QPalette::WindowText, color);
  p.setColor(QPalette::Inactive, QPalette::WindowText, color);
  setPalette(p);
}

void Label::setLeftAligned(bool left) {
  left_ = left;
  updateAlignment();
}

void Label::setTopAligned(bool top) {
  top_ = top;
  updateAlignment();
}

void Label::updateAlignment() {
  setAlignment((left_ ? Qt::AlignLeft : Qt::AlignHCenter) |
               (top_ ? Qt::AlignTop : Qt::AlignVCenter));
}

}  // namespace ui
