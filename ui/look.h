// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QPainter;
class QRect;
class QWidget;

namespace ui {

// WCAG's contrast ratio of two colours, from 1 (the same light) to 21 (black and white).
double Contrast(const QColor& a, const QColor& b);
// What a text must reach against what stands behind it, with a little to spare for the edges of
// small letters, which never show the whole colour; and what a greyed text keeps.
inline constexpr double kReadable = 5.0;
inline constexpr double kGreyed = 3.5;
// The text color moved toward its background until it stands out from it by the given contrast
// alone, or the text color itself where it stands out less than that already: a greyed caption,
// or a prompt paler than the text typed over it.
QColor Faded(const QColor& text, const QColor& back, double contrast);

// The desktop colors the game's design names, read from the application palette each time. They
// are the one pair the desktop gives for a text on a colour of its own, its selection colour and
// the text on it, so that no text of the window stands half on the desktop's colours and half on
// the game's:
//   TitleBar  - the background of an active title bar: QPalette::Highlight (active group),
//               deepened, or lightened where the text on it is dark, as far as it takes for the
//               title text to read on it
//   TitleText - the text on it: QPalette::HighlightedText (active group)
enum class DesktopColor { TitleBar, TitleText };
QColor SystemColor(DesktopColor which);
// A list or text box shows what is picked in it in the same pair.
void SetSelectionColors(QWidget* widget);

// The game's one face, a plain sans face that shows Cyrillic: Liberation Sans, the metric twin of
// the design's Arial, which serves as well for its MS Sans Serif and its dialog font of 8 points.
struct FontStyle {
  bool bold = false;
  bool italic = false;
};
// Sizes are in points on the design's 96 dots per inch, so text keeps its place in the twips
// layout whatever the desktop's own font resolution is.
QFont Font(double points, FontStyle style = {});
QFont DialogFont();

// The shape of a mouse pointer by its code (ui/codes.h); every code but the hint mode's shapes
// is the arrow.
Qt::CursorShape PointerShape(int pointer);

// The text color of a text box or a list, kept out of the disabled group so that a disabled
// control still shows the desktop's grey; and the background it stands on.
void SetTextColor(QWidget* widget, const QColor& color);
void SetBaseColor(QWidget* widget, const QColor& color);

// A tooltip shown as the very characters given, blanks included, never as markup.
QString PlainToolTip(const QString& text);

// Borders: Appearance 0 is a plain one-pixel line, 1 a sunken frame two pixels wide.
inline constexpr int kFlat = 0;
inline constexpr int k3D = 1;
int BorderWidth(int appearance);
void PaintBorder(QPainter& painter, const QRect& rect, int appearance);
// The focus mark: a white line on the very edge of a control, over its border, with a black one
// inside it, clear on the red and blue tiles, on the white cells and on the dark panels. The text
// of a control that takes the focus keeps a pixel clear of it.
inline constexpr int kFocusMarkWidth = 2;
void PaintFocusMark(QPainter& painter, const QRect& edge);
// The part of a control's rectangle that is left to its text: a pixel clear of the focus mark.
QRect ClearOfFocusMark(const QRect& edge);
// The etched line around a panel, with its caption set into the top edge: its text in the font
// and colour given, on the panel's background.
struct PanelCaption {
  QString text;
  QFont font;
  QColor color;
  QColor background;
};
void PaintPanelBorder(QPainter& painter, const QRect& rect, const PanelCaption& caption);

}  // namespace ui
