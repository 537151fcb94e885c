// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fit.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// How far a face may be condensed and still read: a bold one to 85 % of its width, since
// narrower its strokes run into each other (eight Ж in a row read as one grey band) and the
// figures of a number touch; a regular one, whose strokes are thin, to 75 %. Past that a size
// smaller reads better than a narrower face.
int Narrowest(const QFont& font) {
  return font.bold() ? 85 : 75;
}
constexpr int kStretchStep = 5;
// Sizes are stepped down a pixel at a time, to no less than half the design's size.
constexpr double kSmallest = 0.5;

int PixelSize(const QFont& font) {
  if (font.pixelSize() > 0) {
    return font.pixelSize();
  }
  return std::max(1, QFontInfo(font).pixelSize());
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
    for (int stretch = 100; stretch >= Narrowest(font); stretch -= kStretchStep) {
      tried = font;
      tried.setPixelSize(pixels);
      tried.setStretch(stretch);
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

QFont FitFontForAll(const QFont& font, const QList<FitCase>& cases) {
  return Search(font, [&](const QFont& tried) {
    return std::all_of(cases.begin(), cases.end(), [&](const FitCase& one) {
      return Fits(tried, one.text, one.rect, one.flags);
    });
  });
}

QFont FitFontInPlace(const QFont& font, const QString& text, const QRect& rect, int flags,
                     const QRect& bounds) {
  if (text.trimmed().isEmpty()) {
    return font;
  }
  return Search(font, [&](const QFont& tried) {
    const QFontMetrics metrics(tried);
    return metrics.horizontalAdvance(text) <= rect.width() &&
           bounds.contains(AlignedInk(metrics, text, rect, flags));
  });
}

}  // namespace ui
