// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <algorithm>
#include <functional>
#include <optional>

// The vocabulary of the window's design tables: the named colors, and how a label looks.
namespace design {

inline const QColor kDarkBlue(0, 0, 192);
inline const QColor kDarkRed(192, 0, 0);
inline const QColor kRed(255, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kBlack(0, 0, 0);

inline QColor TitleBar() {
  return ui::SystemColor(ui::DesktopColor::TitleBar);
}
inline QColor TitleText() {
  return ui::SystemColor(ui::DesktopColor::TitleText);
}
// The design's window colour stands behind texts in a dark blue and a dark red of its own: it is
// the white of a classic window, since a desktop's own, dark on a dark desktop, would hide them.
inline QColor WindowColor() {
  return kWhite;
}

inline QFont Arial(double points, ui::FontStyle style = {}) {
  return ui::Font(points, style);
}
inline QFont MsSansSerif(double points) {
  return ui::Font(points);
}
inline constexpr ui::FontStyle kBold{true, false};
inline constexpr ui::FontStyle kItalic{false, true};
inline constexpr ui::FontStyle kBoldItalic{true, true};

// The columns of the save panel and the records table, from the left: name, level, game, moves,
// rating; their places are the same in both.
inline constexpr int kColumns = 5;
inline constexpr int kColumnLefts[kColumns] = {180, 1620, 2100, 2940, 3780};
inline constexpr int kColumnWidths[kColumns] = {1455, 495, 855, 855, 855};
// The save panel's two rows of cells, and the headers of the save panel and the records table
// together, are each two rows of these columns.
inline constexpr int kTwoRowsOfColumns = 2 * kColumns;

// The selection panel's numbers stand in grids of three rows: the levels three to a row, the
// games eight, side by side.
inline constexpr int kLevelsInARow = 3;
inline constexpr int kGamesInARow = 8;
inline constexpr int kNumberRows = 3;

// The rows of the records table: the current game, then up to eight saved games.
inline constexpr int kRecordRows = 9;

struct Place {
  int left;
  int top;
  int width;
  int height;
};

enum class Border { None, Flat, Sunken };

// How a label looks, said as the design table says it:
//   Look(kRed, kWhite).Sunken().In(Arial(15.75, kBold)).Tip(" Количество Ходов ")
struct LabelLook {
  std::optional<QColor> fore;  // none: the toolkit's text color
  std::optional<QColor> back;  // none: transparent
  Border border = Border::None;
  QFont font = ui::DialogFont();
  bool left = false;
  QString tip;

  LabelLook& Flat() {
    border = Border::Flat;
    return *this;
  }
  LabelLook& Sunken() {
    border = Border::Sunken;
    return *this;
  }
  LabelLook& In(const QFont& f) {
    font = f;
    return *this;
  }
  LabelLook& Left() {
    left = true;
    return *this;
  }
  LabelLook& Tip(const QString& t) {
    tip = t;
    return *this;
  }
};

// Text color on a background; a missing background is transparent.
inline LabelLook Look(std::optional<QColor> fore, std::optional<QColor> back) {
  LabelLook look;
  look.fore = fore;
  look.back = back;
  return look;
}
inline constexpr std::nullopt_t kTransparent = std::nullopt;
inline constexpr std::nullopt_t kDefault = std::nullopt;

// Every panel is shown in one place, over the board and the commands, where the board's frame
// begins.
inline constexpr int kPanelLeft = 60;
inline constexpr int kPanelTop = 0;
inline void ShowOverBoard(ui::Frame* panel) {
  panel->moveTo(kPanelLeft, kPanelTop);
  panel->show();
}

// A label of the design, named for tests and screen readers as the design names it.
ui::Label* MakeLabel(QWidget* parent, const QString& name, Place place, const QString& caption,
                     const LabelLook& look);
ui::Image* MakeImage(QWidget* parent, const QString& name, Place place, Border border);
// A panel; its controls inherit the given font unless they set their own, which spares most of
// them setting the one they all share.
ui::Frame* MakePanel(QWidget* parent, const QString& name, Place place, const QString& caption = {},
                     const QFont& controls = ui::DialogFont());
// A room's panel, whose controls inherit Arial 12 bold and are built by build the first time the
// panel is shown (at once, without it): the design lays it below the window, and it is moved over
// the board when shown.
ui::Frame* MakeRoomPanel(QWidget* parent, const QString& name, Place place,
                         std::function<void()> build = {});
ui::Button* MakeButton(QWidget* parent, const QString& name, Place place, const QString& caption);

QString Indexed(const char* name, int index);

// The index of a control in an array of controls, -1 when it is none of them.
template <class Array>
int IndexIn(const Array& controls, const QWidget* control) {
  const auto found = std::find(controls.begin(), controls.end(), control);
  return found == controls.end() ? -1 : int(found - controls.begin());
}

// A message box of the game, its buttons saying OK, or Да and Нет; a title spaced out letter by
// letter is said as its words.
int Ask(QWidget* parent, const QString& text, ui::Buttons buttons, ui::Icon icon,
        const QString& title, const QString& spokenTitle = {});

}  // namespace design
