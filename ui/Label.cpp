/*
 * Draws a plain caption in the space a Surface leaves inside its border. The setters store a value
 * and request a repaint, and paintContent turns the stored state into pen, font and alignment
 * flags.
 */
#include "ui/Label.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace ui {

Label::Label(QWidget* parent) : Surface(parent) {
  // Read once here, so a later change of the application palette leaves fore_ alone; the disabled
  // grey is looked up at each paint.
  fore_ = QApplication::palette().color(QPalette::Active, QPalette::WindowText);
}

void Label::setCaption(const QString& caption) {
  if (caption_ == caption) {
    return;
  }
  caption_ = caption;
  update();
}

void Label::setForeColor(const QColor& color) {
  if (fore_ == color) {
    return;
  }
  fore_ = color;
  update();
}

void Label::setLeftAligned(bool left) {
  left_ = left;
  update();
}

void Label::setTopAligned(bool top) {
  top_ = top;
  update();
}

void Label::setWordWrapped(bool wrap) {
  wrap_ = wrap;
  update();
}

void Label::paintContent(QPainter& painter) {
  if (caption_.isEmpty()) {
    return;
  }
  // The desktop's grey shows a disabled caption.
  painter.setPen(isEnabled()
                     ? fore_
                     : QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
  painter.setFont(font());
  // One flag per axis plus a wrapping mode: with only left_ set, the text is left-aligned,
  // vertically centred and kept on one line.
  const int flags = (left_ ? Qt::AlignLeft : Qt::AlignHCenter) |
                    (top_ ? Qt::AlignTop : Qt::AlignVCenter) |
                    (wrap_ ? Qt::TextWordWrap : Qt::TextSingleLine);
  painter.drawText(inside(), flags, caption_);
}

}  // namespace ui
