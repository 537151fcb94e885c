/*
 * A push button that hands Qt's clicked signal to a replaceable callback and shows its caption as
 * plain text.
 */
#include "ui/Button.h"

#include "ui/look.h"

namespace ui {

Button::Button(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setAttribute(Qt::WA_NoMousePropagation);
  setMouseTracking(true);
  connect(this, &QPushButton::clicked, this, [this] {
    if (onClick) {
      onClick();
    }
  });
}

void Button::place(int left, int top, int width, int height) {
  setGeometry(PxRect(left, top, width, height));
}

void Button::setCaption(const QString& caption) {
  caption_ = caption;
  QString shown = caption;
  // Qt takes a single ampersand as a shortcut marker, so "A & B" is passed on as "A && B" while
  // caption_ keeps the original.
  setText(shown.replace(u'&', QStringLiteral("&&")));
}

}  // namespace ui
