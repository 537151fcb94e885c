/*
 * Paints a captioned panel from a stored caption and two colours; the setters only store and
 * request a repaint, and paintEvent does the drawing.
 */
#include "ui/Frame.h"

#include "ui/look.h"

#include <QPainter>

namespace ui {

Frame::Frame(QWidget* parent) : Control<QFrame>(parent) {
  setFrameShape(QFrame::NoFrame);
  setFont(DialogFont());
  back_ = SystemColor(SystemColour::TitleBar);
  fore_ = SystemColor(SystemColour::TitleText);
}

void Frame::setCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void Frame::setBackColor(const QColor& color) {
  back_ = color;
  update();
}

void Frame::setForeColor(const QColor& color) {
  fore_ = color;
  update();
}

void Frame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The fill covers the whole rectangle, so it has to come before the border and caption or it
  // would wipe them out.
  painter.fillRect(rect(), back_);
  PaintPanelBorder(painter, rect(), caption_, font(), fore_, back_);
}

}  // namespace ui
