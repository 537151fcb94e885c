/*
 * A single-line edit that reports text changes and typed characters to optional callbacks.
 */
#include "ui/TextBox.h"

#include <QKeyEvent>

namespace ui {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  setAttribute(Qt::WA_NoMousePropagation);
  setMouseTracking(true);
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (onChange) {
      onChange();
    }
  });
}

void TextBox::place(int left, int top, int width, int height) {
  setGeometry(PxRect(left, top, width, height));
}

void TextBox::setForeColor(const QColor& color) {
  QPalette p = palette();
  // The disabled group is left alone, so a disabled box keeps its palette's own text colour.
  p.setColor(QPalette::Active, QPalette::Text, color);
  p.setColor(QPalette::Inactive, QPalette::Text, color);
  setPalette(p);
}

void TextBox::setToolTipText(const QString& text) {
  tip_ = text;
  // Escaping keeps characters such as < literal inside the markup, and the pre style keeps the
  // tip's own line breaks and spaces.
  setToolTip(QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped()));
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  int code = 0;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Both Enter keys report 13. Other keys report the first UTF-16 unit of their text, so "a"
    // gives 97, and a key without text reports nothing.
    code = 13;
  } else if (!event->text().isEmpty()) {
    code = event->text().at(0).unicode();
  }
  if (code != 0 && onKeyPress) {
    onKeyPress(code);
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace ui
