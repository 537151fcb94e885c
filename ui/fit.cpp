// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fit.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// A face is condensed to three quarters of its width at most; beyond that the letters lose
// their shape sooner than at a smaller size.
constexpr int kNarrowest = 75;
constexpr int kStretchStep = 5;
// Sizes are stepped down a pixel at a time, to no less than half the design's size.
constexpr double kSmallest = 0.5;

int PixelSize(const QFont& font) {
  if (font.pixelSize() > 0) {
    return font.pixelSize();
  }
  return std::max(1, QFontInfo(font).pixelSize());
}

QFont Sized(const QFont& font, int pixels, int stretch) {
  QFont sized = font;
  sized.setPixelSize(pixels);
  sized.setStretch(stretch);
  return sized;
}

// How far to move a span of ink [low, high] so that it lies within [first, last], when it can.
int Nudge(int low, int high, int first, int last) {
  if (high - low > last - first) {
    return 0;
  }
  if (low < first) {
    return first - low;
  }
  if (high > last) {
    return last - high;
  }
  return 0;
}

// The given font, or the first of the narrower and smaller ones in which the text fits.
template <class FitsIn>
QFont Search(const QFont& font, FitsIn fits) {
  if (fits(font)) {
    return font;
  }
  const int design = PixelSize(font);
  const int smallest = std::max(1, int(std::lround(design * kSmallest)));
  QFont tried = font;
  for (int pixels = design; pixels >= smallest; --pixels) {
    for (int stretch = 100; stretch >= kNarrowest; stretch -= kStretchStep) {
      tried = Sized(font, pixels, stretch);
      if (fits(tried)) {
        return tried;
      }
    }
  }
  return tried;
}

// The ink of a line where the alignment in the rectangle puts it.
QRect AlignedInk(const QFontMetrics& metrics, const QString& text, const QRect& rect, int flags) {
  const QRect line = metrics.boundingRect(rect, flags, text);
  return metrics.tightBoundingRect(text).translated(line.left(), line.top() + metrics.ascent());
}

}  // namespace

QPoint LineOrigin(const QFont& font, const QString& text, const QRect& rect, int flags) {
  const QFontMetrics metrics(font);
  const QRect line = metrics.boundingRect(rect, flags, text);
  const QPoint aligned(line.left(), line.top() + metrics.ascent());
  const QRect ink = AlignedInk(metrics, text, rect, flags);
  if (ink.isEmpty()) {
    return aligned;
  }
  return aligned + QPoint(Nudge(ink.left(), ink.right(), rect.left(), rect.right()),
                          Nudge(ink.top(), ink.bottom(), rect.top(), rect.bottom()));
}

QRect InkRect(const QFont& font, const QString& text, const QRect& rect, int flags) {
  const QFontMetrics metrics(font);
  if (flags & Qt::TextWordWrap) {
    return metrics.boundingRect(rect, flags, text);
  }
  return metrics.tightBoundingRect(text).translated(LineOrigin(font, text, rect, flags));
}

bool Fits(const QFont& font, const QString& text, const QRect& rect, int flags) {
  if (text.trimmed().isEmpty()) {
    return true;
  }
  return rect.contains(InkRect(font, text, rect, flags));
}

QFont FitFont(const QFont& font, const QString& text, const QRect& rect, int flags) {
  return Search(font, [&](const QFont& tried) { return Fits(tried, text, rect, flags); });
}

QFont FitFontInPlace(const QFont& font, const QString& text, const QRect& rect, int flags,
                     const QRect& bounds) {
  if (text.trimmed().isEmpty()) {
    return font;
  }
  return Search(font, [&](const QFont& tried) {
    return bounds.contains(AlignedInk(QFontMetrics(tried), text, rect, flags));
  });
}

}  // namespace ui
