#include "ui/ListBox.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <QSignalBlocker>

namespace ui {

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  setAttribute(Qt::WA_NoMousePropagation);
  setMouseTracking(true);
  setFlow(QListView::TopToBottom);
  setWrapping(true);
  setResizeMode(QListView::Adjust);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextElideMode(Qt::ElideNone);
  // A pick is a change of the selection: the list taking the focus moves its current row
  // without selecting anything, and that is no pick.
  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    if (listIndex() >= 0 && onClick) {
      onClick();
    }
  });
}

void ListBox::place(int left, int top, int width, int height) {
  setGeometry(PxRect(left, top, width, height));
  updateGrid();
}

void ListBox::setForeColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Active, QPalette::Text, color);
  p.setColor(QPalette::Inactive, QPalette::Text, color);
  setPalette(p);
}

void ListBox::clearList() {
  const QSignalBlocker quiet(this);
  clear();
}

void ListBox::addItem(const QString& text, int data) {
  auto* item = new QListWidgetItem(text, this);
  item->setData(Qt::UserRole, data);
}

int ListBox::itemData(int row) const {
  const QListWidgetItem* entry = item(row);
  return entry ? entry->data(Qt::UserRole).toInt() : 0;
}

QString ListBox::text() const {
  const QList<QListWidgetItem*> picked = selectedItems();
  return picked.isEmpty() ? QString() : picked.first()->text();
}

int ListBox::listIndex() const {
  const QList<QListWidgetItem*> picked = selectedItems();
  return picked.isEmpty() ? -1 : row(picked.first());
}

void ListBox::resizeEvent(QResizeEvent* event) {
  QListWidget::resizeEvent(event);
  updateGrid();
}

void ListBox::updateGrid() {
  const int row = QFontMetrics(font()).height() + 2;
  setGridSize(QSize(viewport()->width() / 3, row));
}

}  // namespace ui
