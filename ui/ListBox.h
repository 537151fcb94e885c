#pragma once

#include "ui/units.h"

#include <QListWidget>

#include <functional>

namespace ui {

// A list box of three columns: entries run down the first column and go on in the next; the list
// scrolls sideways when three columns are not enough. Entries are plain text. Click runs on every
// change of the selected row, by mouse or keyboard.
class ListBox : public QListWidget {
 public:
  explicit ListBox(QWidget* parent);

  std::function<void()> onClick;

  void place(int left, int top, int width, int height);
  void setForeColor(const QColor& color);
  void clearList();
  // An entry, and a number the game keeps with it.
  void addItem(const QString& text, int data = 0);
  int itemData(int row) const;
  QString text() const;   // the selected row's text, empty when none is selected
  int listIndex() const;  // the selected row, from 0; -1 when none is selected
  int listCount() const { return count(); }
  bool visible() const { return !isHidden(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void updateGrid();
};

}  // namespace ui
