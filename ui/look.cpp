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

QColor SystemColor(DesktopColor which) {
  const QPalette palette = QApplication::palette();
  switch (which) {
    case DesktopColor::TitleBar:
      return palette.color(QPalette::Active, QPalette::Highlight);
    case DesktopColor::TitleText:
      return palette.color(QPalette::Active, QPalette::HighlightedText);
    case DesktopColor::Window:
      return palette.color(QPalette::Active, QPalette::Base);
    case DesktopColor::ToolTipBack:
      return palette.color(QPalette::Active, QPalette::ToolTipBase);
  }
  // Reached only by a value that is none of the four enumerators; the color returned is then an
  // invalid QColor.
  return {};
}

QFont Font(Face face, double points, FontStyle style) {
  QFont font;
  // Qt tries the families in this order, and the style hint below guides its choice of a
  // substitute when none of them is found.
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                    QStringLiteral("sans-serif")});
  font.setStyleHint(QFont::SansSerif);
  (void)face;  // every face of the design maps to the same sans family
  // Points become pixels at 96/72, rounded to the nearest whole: the 8 points of DialogFont give
  // 10.67 and so 11 pixels.
  font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
  font.setBold(style.bold);
  font.setItalic(style.italic);
  return font;
}

QFont DialogFont() {
  return Font(Face::Dialog, 8);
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
  // Starting from the widget's present palette keeps its other colors. The color goes into both
  // the active and the inactive group, so that it stays when the window loses the focus.
  QPalette p = widget->palette();
  p.setColor(QPalette::Active, QPalette::Text, color);
  p.setColor(QPalette::Inactive, QPalette::Text, color);
  widget->setPalette(p);
}

// Escaping makes a "<" show as itself, and the pre style keeps blanks and line breaks. Empty text
// stays empty, without the paragraph around it, because Qt takes an empty string as no tooltip.
QString PlainToolTip(const QString& text) {
  return text.isEmpty()
             ? QString()
             : QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

// Any value but k3D counts as flat, by the same test as in PaintBorder; the two must agree, or
// content placed by this width would overlap the border or leave a gap.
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
  const QColor lines[kFocusMarkWidth] = {Qt::white, Qt::black};
  // Each pass draws a ring one pixel further in: for an edge of 20 by 10 the white ring is 20 by
  // 10 and the black one 18 by 8. A wider mark needs more entries in lines.
  for (int i = 0; i < kFocusMarkWidth; ++i) {
    const QRect ring = edge.adjusted(i, i, -i, -i);
    painter.fillRect(ring.left(), ring.top(), ring.width(), 1, lines[i]);
    painter.fillRect(ring.left(), ring.bottom(), ring.width(), 1, lines[i]);
    painter.fillRect(ring.left(), ring.top(), 1, ring.height(), lines[i]);
    painter.fillRect(ring.right(), ring.top(), 1, ring.height(), lines[i]);
  }
}

QRect ClearOfFocusMark(const QRect& edge) {
  const int clear = kFocusMarkWidth + 1;
  return edge.adjusted(clear, clear, -clear, -clear);
}

void PaintPanelBorder(QPainter& painter, const QRect& rect, const QString& caption,
                      const QFont& font, const QColor& textColor, const QColor& background) {
  const QPalette palette = QApplication::palette();
  const QFontMetrics metrics(font);
  // The line starts half a text height down, so that it meets the caption at mid-height: a height
  // of 13 lowers it by 6.
  const int top = caption.isEmpty() ? 0 : metrics.height() / 2;
  const QRect line = rect.adjusted(0, top, 0, 0);
  qDrawShadeRect(&painter, line, palette, true, 1, 0);
  if (caption.isEmpty()) {
    return;
  }
  const int indent = 8;
  const QRect text(rect.left() + indent, rect.top(), metrics.horizontalAdvance(caption),
                   metrics.height());
  // This fill cuts the gap in the line for the caption, so it must follow the line and precede the
  // text.
  painter.fillRect(text, background);
  painter.setFont(font);
  painter.setPen(textColor);
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
}

}  // namespace ui
