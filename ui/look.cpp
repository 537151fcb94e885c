// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/look.h"

#include "ui/codes.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QWidget>

#include <cmath>

namespace ui {

namespace {

// Undoes the sRGB curve of one channel, given from 0 to 1, so that the weights in Luminance add up
// light and not stored values. The curve is a straight line near black and a power above it.
double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The weights sum to 1, so black gives 0 and white gives 1.
double Luminance(const QColor& c) {
  return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

// A share of 0 gives the first color and 1 the second: 200 toward 0 at a share of 0.25 gives 150.
// Alpha is not carried over, so the result is opaque.
QColor Mixed(const QColor& from, const QColor& to, double share) {
  auto mix = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
  return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                mix(from.blue(), to.blue()));
}

// The selection colour, a step at a time nearer black in its own hue (or nearer white, under a
// dark text), until the text reads on it.
QColor ReadableUnder(const QColor& back, const QColor& text) {
  const QColor toward = Luminance(text) < Luminance(back) ? Qt::white : Qt::black;
  QColor shade = back;
  // The contrast is tested before each step, so a background the text already reads on comes back
  // unchanged. Step 100 is pure black or white, which ends the search even where the ratio is
  // still short.
  for (int step = 1; Contrast(shade, text) < kReadable && step <= 100; ++step) {
    // Mixed from the original background each time, so that rounding does not pile up from step to
    // step.
    shade = Mixed(back, toward, step / 100.0);
  }
  return shade;
}

}  // namespace

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  // The 0.05 keeps the divisor above zero for black; white against black gives 1.05 / 0.05 = 21.
  // The order of the two colors does not matter.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Faded(const QColor& text, const QColor& back, double contrast) {
  // Past this check the unmixed text is known to meet the contrast, which the search below needs
  // for its starting point.
  if (Contrast(text, back) <= contrast) {
    return text;
  }
  // The share of the way to the background at which the contrast falls to the one asked for.
  double near = 0;
  double far = 1;
  // The near share keeps at least the contrast asked for throughout, so it is the one returned.
  // Twenty halvings narrow the gap to about a millionth, far finer than one step of a color
  // channel.
  for (int i = 0; i < 20; ++i) {
    const double share = (near + far) / 2;
    (Contrast(Mixed(text, back, share), back) >= contrast ? near : far) = share;
  }
  return Mixed(text, back, near);
}

QColor SystemColor(DesktopColor which) {
  const QPalette palette = QApplication::palette();
  const QColor text = palette.color(QPalette::Active, QPalette::HighlightedText);
  switch (which) {
    case DesktopColor::TitleBar:
      return ReadableUnder(palette.color(QPalette::Active, QPalette::Highlight), text);
    case DesktopColor::TitleText:
      return text;
  }
  return {};
}

void SetSelectionColors(QWidget* widget) {
  QPalette p = widget->palette();
  // The inactive group gets the same pair, so a pick keeps its colors when the window loses
  // activation; the disabled group is left alone.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::Highlight, SystemColor(DesktopColor::TitleBar));
    p.setColor(group, QPalette::HighlightedText, SystemColor(DesktopColor::TitleText));
  }
  widget->setPalette(p);
}

QFont Font(double points, FontStyle style) {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                    QStringLiteral("sans-serif")});
  font.setStyleHint(QFont::SansSerif);
  // 8 points come to 10.67 and so to 11 pixels.
  font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
  font.setBold(style.bold);
  font.setItalic(style.italic);
  return font;
}

QFont DialogFont() {
  return Font(8);
}

Qt::CursorShape PointerShape(int pointer) {
  switch (pointer) {
    case kFourWayPointer:
      return Qt::SizeAllCursor;
    case kNorthSouthPointer:
      return Qt::SizeVerCursor;
    case kWestEastPointer:
      return Qt::SizeHorCursor;
    case kNoDropPointer:
      return Qt::ForbiddenCursor;
    default:
      return Qt::ArrowCursor;
  }
}

void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette p = widget->palette();
  p.setColor(QPalette::Active, QPalette::Text, color);
  p.setColor(QPalette::Inactive, QPalette::Text, color);
  widget->setPalette(p);
}

void SetBaseColor(QWidget* widget, const QColor& color) {
  QPalette p = widget->palette();
  // Unlike the text color, the background is set for the disabled group too, so disabling a
  // control does not change it.
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Base, color);
  }
  widget->setPalette(p);
}

QString PlainToolTip(const QString& text) {
  // Escaping keeps characters such as an ampersand literal inside the rich text, and the
  // paragraph's style keeps blanks and line breaks. An empty text stays empty, because an empty
  // tooltip is not shown at all.
  return text.isEmpty()
             ? QString()
             : QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

int BorderWidth(int appearance) {
  return appearance == k3D ? 2 : 1;
}

void PaintBorder(QPainter& painter, const QRect& rect, int appearance) {
  const QPalette palette = QApplication::palette();
  if (appearance == k3D) {
    qDrawWinPanel(&painter, rect, palette, true);
  } else {
    qDrawPlainRect(&painter, rect, palette.color(QPalette::Active, QPalette::Shadow), 1);
  }
}

void PaintFocusMark(QPainter& painter, const QRect& edge) {
  // Ordered from the edge inward, with one color for each pixel of the mark's width; a change of
  // that width needs a change here.
  const QColor lines[kFocusMarkWidth] = {Qt::white, Qt::black};
  for (int i = 0; i < kFocusMarkWidth; ++i) {
    const QRect ring = edge.adjusted(i, i, -i, -i);
    painter.fillRect(ring.left(), ring.top(), ring.width(), 1, lines[i]);
    // QRect's bottom and right are its last pixels inside, so these one-pixel strips stay within
    // the control.
    painter.fillRect(ring.left(), ring.bottom(), ring.width(), 1, lines[i]);
    painter.fillRect(ring.left(), ring.top(), 1, ring.height(), lines[i]);
    painter.fillRect(ring.right(), ring.top(), 1, ring.height(), lines[i]);
  }
}

QRect ClearOfFocusMark(const QRect& edge) {
  const int clear = kFocusMarkWidth + 1;
  return edge.adjusted(clear, clear, -clear, -clear);
}

void PaintPanelBorder(QPainter& painter, const QRect& rect, const PanelCaption& caption) {
  const QPalette palette = QApplication::palette();
  const QFontMetrics metrics(caption.font);
  // The top line runs through the middle of the caption: a font 14 pixels high lowers it by 7.
  const int top = caption.text.isEmpty() ? 0 : metrics.height() / 2;
  const QRect line = rect.adjusted(0, top, 0, 0);
  qDrawShadeRect(&painter, line, palette, true, 1, 0);
  if (caption.text.isEmpty()) {
    return;
  }
  const int indent = 8;
  const QRect text(rect.left() + indent, rect.top(), metrics.horizontalAdvance(caption.text),
                   metrics.height());
  // Must come after the line is drawn: this fill cuts the gap in it where the caption stands.
  painter.fillRect(text, caption.background);
  painter.setFont(caption.font);
  painter.setPen(caption.color);
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption.text);
}

}  // namespace ui
