// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/placed.h"
#include "ui/press.h"

#include <QWidget>

#include <functional>

class QListWidget;
class QListWidgetItem;
class QMouseEvent;

namespace ui {

// A list box of three columns: entries run down the first column and go on in the next; the list
// scrolls sideways when three columns are not enough. Entries are plain text, each with a number
// the game keeps with it. Click runs on every change of the selected row, by mouse, keyboard or
// code. A picked entry shows in the desktop's selection colour, and the entry the keys stand on
// has a mark of its own, which no pick shares. A press picks the entry under the pointer, and so
// does the pointer moved on with the button held, until a panel is shown: from then on the held
// press picks nothing more (ui/press.h). The list's machinery is built the first time it is used,
// so that a list the player has not opened yet costs nothing at start-up.
class ListBox : public Placed<QWidget> {
 public:
  explicit ListBox(QWidget* parent);

  std::function<void()> onClick;

  void setForeColor(const QColor& color);
  void setBackColor(const QColor& color);
  void clearList();
  // An entry, the number the game keeps with it, and what a screen reader hears of it when that
  // is more than its text.
  void addItem(const QString& text, int data = 0, const QString& spoken = {});
  // What a screen reader hears after every entry's words while none is picked, such as that
  // Space picks the one the keys stand on; nothing once one is.
  void setUnpickedWords(const QString& words);
  QString text() const;   // the selected row's text, empty when none is selected
  int listIndex() const;  // the selected row, from 0; -1 when none is selected
  void setListIndex(int row);
  int listCount() const;
  QString entry(int row) const;
  int itemData(int row) const;

  // The list itself, built on first use.
  QListWidget* view();

  // How an entry stands in its cell: at the left, in the middle of the row's height.
  static constexpr int kItemFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void updateGrid();
  void tellCurrent();
  void describeEntries();
  // Where an entry's text is drawn in its cell: the cell less the list's margins at the sides.
  QRect itemTextRect() const;
  void fitItem(QListWidgetItem* item);
  bool dropsPress(const QMouseEvent* mouse);

  QListWidget* view_ = nullptr;
  HeldPress press_;
  QString unpicked_;
};

}  // namespace ui
