// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

namespace ui {

// Where one line of text starts, the left end of its baseline, when it is drawn in the rectangle
// with the given alignment flags: where the alignment puts it, moved the least that keeps letters
// reaching past their own box (a Ж at the left edge, the marks over Й at the top) inside the
// rectangle, when there is room for them.
QPoint LineOrigin(const QFont& font, const QString& text, const QRect& rect, int flags);

// The pixels the letters of a line cover when it is drawn from that origin; for a word-wrapped
// text, the box of all its lines as the painter lays them out in the rectangle.
QRect InkRect(const QFont& font, const QString& text, const QRect& rect, int flags);

// Whether every letter of the text, accents and tails included, lies inside the rectangle.
bool Fits(const QFont& font, const QString& text, const QRect& rect, int flags);

// The font a control draws its text in so that all of it shows inside the rectangle: the given
// font while the text fits, otherwise the same face condensed step by step and, when condensing
// alone is not enough, a size smaller, until it fits. A text too long even for the smallest of
// these gets the smallest.
QFont FitFont(const QFont& font, const QString& text, const QRect& rect, int flags);

// The font in which every one of several texts fits its own rectangle, found as FitFont finds
// it: for controls that are to look alike, as the numbers of one grid.
struct FitCase {
  QString text;
  QRect rect;
  int flags = 0;
  bool operator==(const FitCase&) const = default;
};
QFont FitFontForAll(const QFont& font, const QList<FitCase>& cases);

// The same for a line that its control draws just where the alignment in the rectangle puts it,
// as a list draws its entries: all of its letters must lie inside the bounds, and the line must
// be no longer than the rectangle, so that the control need not cut it.
QFont FitFontInPlace(const QFont& font, const QString& text, const QRect& rect, int flags,
                     const QRect& bounds);

}  // namespace ui
