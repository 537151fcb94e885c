/*
 * Shows entries in three columns through an inner QListWidget that is created on first need. The
 * calls that change entries or the selection go through view(), which builds the list; the reading
 * methods look at view_ directly and answer as for an empty list until it exists. Selection
 * changes in the inner list run onClick, and resizes of its viewport, seen through an event
 * filter, recompute the grid.
 */
#include "ui/ListBox.h"

#include "ui/look.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QResizeEvent>
#include <QSignalBlocker>

namespace ui {

ListBox::ListBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_NoMousePropagation);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

QListWidget* ListBox::view() {
  if (view_) {
    return view_;
  }
  view_ = new QListWidget(this);
  view_->setAttribute(Qt::WA_NoMousePropagation);
  view_->setMouseTracking(true);
  view_->setFlow(QListView::TopToBottom);
  // With a top-to-bottom flow, wrapping starts a new column once the height is used up, so extra
  // entries grow sideways and only the horizontal scroll bar is needed.
  view_->setWrapping(true);
  view_->setResizeMode(QListView::Adjust);
  view_->setUniformItemSizes(true);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setTextElideMode(Qt::ElideNone);
  view_->setAccessibleName(accessibleName());
  view_->setGeometry(rect());
  setFocusProxy(view_);
  // A pick is a change of the selection: the list taking the focus moves its current row
  // without selecting anything, and that is no pick.
  connect(view_, &QListWidget::itemSelectionChanged, this, [this] {
    // Losing the selection raises the same signal; the index is then -1 and the callback stays
    // quiet.
    if (listIndex() >= 0 && onClick) {
      onClick();
    }
  });
  view_->viewport()->installEventFilter(this);
  updateGrid();
  view_->show();
  return view_;
}

void ListBox::place(int left, int top, int width, int height) {
  setGeometry(PxRect(left, top, width, height));
}

void ListBox::setForeColor(const QColor& color) {
  SetTextColour(this, color);
}

void ListBox::clearList() {
  // Without the blocker, clearing a list with a selected row would raise the selection signal.
  const QSignalBlocker quiet(view());
  view()->clear();
}

void ListBox::addItem(const QString& text, int data) {
  auto* item = new QListWidgetItem(text, view());
  item->setData(Qt::UserRole, data);
}

QString ListBox::text() const {
  const int row = listIndex();
  return row < 0 ? QString() : entry(row);
}

int ListBox::listIndex() const {
  if (!view_) {
    return -1;
  }
  const QList<QListWidgetItem*> picked = view_->selectedItems();
  return picked.isEmpty() ? -1 : view_->row(picked.first());
}

void ListBox::setListIndex(int row) {
  // Signals stay on here, unlike in clearList, so selecting another row from code runs onClick
  // just as a pick by the player does.
  view()->setCurrentRow(row);
}

int ListBox::listCount() const {
  return view_ ? view_->count() : 0;
}

QString ListBox::entry(int row) const {
  const QListWidgetItem* item = view_ ? view_->item(row) : nullptr;
  return item ? item->text() : QString();
}

int ListBox::itemData(int row) const {
  const QListWidgetItem* item = view_ ? view_->item(row) : nullptr;
  return item ? item->data(Qt::UserRole).toInt() : 0;
}

void ListBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (view_) {
    view_->setGeometry(rect());
  }
}

// Three columns to the width the list really has, once it has it.
bool ListBox::eventFilter(QObject* watched, QEvent* event) {
  if (view_ && watched == view_->viewport() && event->type() == QEvent::Resize) {
    updateGrid();
  }
  return QWidget::eventFilter(watched, event);
}

// Uses view_ without a test, so it may be called only once the list exists.
void ListBox::updateGrid() {
  const int row = QFontMetrics(font()).height() + 2;
  // The division rounds down so that three cells never exceed the width: a viewport of 302 pixels
  // gives cells of 100 and leaves 2 unused.
  view_->setGridSize(QSize(view_->viewport()->width() / 3, row));
}

}  // namespace ui
