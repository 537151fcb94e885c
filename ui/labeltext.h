// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The text a label shows, as a screen reader reviews the screen: a label named for what it is,
// such as a command, while its caption shows something else, such as the meaning of a word the
// hint label shows, offers that caption as its text, with the place of each of its letters.

#include <QAccessible>

namespace ui {

class Label;

// Whether a label offers its caption as text: one whose accessible name stands in for its
// caption, which may say something else. A screen reader learns once what a control offers, so
// such a label offers its caption whatever it shows.
bool OffersShownText(const Label* label);

// The text interface over a label's caption, held by the label's accessibility interface.
class LabelText : public QAccessibleTextInterface {
 public:
  explicit LabelText(const Label* label) : label_(label) {}

  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  // The whole caption in one run of one look.
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = *startOffset + characterCount();
    return {};
  }

  // Nothing of it can be selected, and it has no cursor of its own.
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void scrollToSubstring(int, int) override {}

 private:
  QString shown() const;

  const Label* label_;
};

}  // namespace ui
