/*
 * Paints a background, then QLabel's own content, then an optional border on top. The content
 * margins depend on border_ and appearance_, so the setters of both call updateMargins before they
 * ask for a repaint.
 */
#include "ui/Surface.h"

#include <QPainter>

namespace ui {

Surface::Surface(QWidget* parent) : Control<QLabel>(parent) {
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(false);
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::NoTextInteraction);
  back_ = SystemColor(SystemColour::Window);
}

void Surface::setBorder(bool on) {
  border_ = on;
  updateMargins();
  update();
}

void Surface::setAppearance(int appearance) {
  if (appearance_ == appearance) {
    return;
  }
  appearance_ = appearance;
  updateMargins();
  update();
}

void Surface::setBackColor(const QColor& color) {
  back_ = color;
  update();
}

void Surface::setTransparent(bool on) {
  transparent_ = on;
  update();
}

void Surface::updateMargins() {
  const int m = border_ ? BorderWidth(appearance_) : 0;
  setContentsMargins(m, m, m, m);
}

void Surface::paintEvent(QPaintEvent* event) {
  {
    // The inner scope ends this painter before QLabel::paintEvent opens its own, as a widget can
    // have only one active painter at a time.
    QPainter painter(this);
    if (!transparent_) {
      painter.fillRect(rect(), back_);
    }
  }
  QLabel::paintEvent(event);
  if (border_) {
    QPainter painter(this);
    PaintBorder(painter, rect(), appearance_);
  }
}

}  // namespace ui
