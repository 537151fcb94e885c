// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/listbox.h"

#include "ui/fit.h"
#include "ui/keyboard.h"
#include "ui/look.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace ui {
namespace {

// Where an entry keeps what a screen reader hears of it, where that is more than its text; while
// none is picked, the words that say so follow.
constexpr int kSpokenRole = Qt::UserRole + 1;

// The list, with a way to let go of a press that no longer picks: the view stops selecting by
// the pointer and stops scrolling towards it. With the keyboard focus, while the player is on
// the keys, the entry the keys stand on shows that it has it; a list with no entry to stand on
// shows the focus mark on its frame. Only one of them shows at a time.
class EntryList : public QListWidget {
 public:
  // The entries stand inside the mark: a frame narrower than the mark gets a strip of the list's
  // own background inside it.
  explicit EntryList(QWidget* parent) : QListWidget(parent) {
    const int strip = std::max(0, kFocusMarkWidth - frameWidth());
    setViewportMargins(strip, strip, strip, strip);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
  }

  void letGo() {
    stopAutoScroll();
    setState(NoState);
  }

 protected:
  // The frame is painted by the list itself, the entries by its viewport.
  bool event(QEvent* event) override {
    const bool done = QListWidget::event(event);
    if (event->type() == QEvent::Paint && FocusMarked(this) && !currentItem()) {
      QPainter painter(this);
      PaintFocusMark(painter, rect());
    }
    return done;
  }
};

// How an entry is drawn. A picked entry shows in the desktop's selection colour; the entry the
// keys stand on, picked or not, has a mark of its own while the player is on the keys: a dotted
// line along its edge, in the list's text colour, in place of the style's tinted frame, which
// reads as a pick.
class EntryLook : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem entry(option);
    const bool current = entry.state & QStyle::State_HasFocus;
    entry.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, entry, index);
    if (current && KeyboardInUse()) {
      painter->save();
      painter->setPen(QPen(option.palette.color(QPalette::Text), 1, Qt::DotLine));
      painter->setBrush(Qt::NoBrush);
      painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
      painter->restore();
    }
  }
};

}  // namespace

ListBox::ListBox(QWidget* parent) : Placed<QWidget>(parent) {
  setAttribute(Qt::WA_NoMousePropagation);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  SetSelectionColors(this);
}

QListWidget* ListBox::view() {
  if (view_) {
    return view_;
  }
  view_ = new EntryList(this);
  view_->setAttribute(Qt::WA_NoMousePropagation);
  view_->setMouseTracking(true);
  view_->setFlow(QListView::TopToBottom);
  view_->setWrapping(true);
  view_->setResizeMode(QListView::Adjust);
  view_->setUniformItemSizes(true);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setTextElideMode(Qt::ElideNone);
  view_->setAccessibleName(accessibleName());
  view_->setItemDelegate(new EntryLook(view_));
  view_->setGeometry(rect());
  setFocusProxy(view_);
  // A pick is a change of the selection: the list taking the focus moves its current row
  // without selecting anything, and that is no pick.
  connect(view_, &QListWidget::itemSelectionChanged, this, [this] {
    describeEntries();
    if (listIndex() >= 0 && onClick) {
      onClick();
    }
  });
  // The frame shows the mark only while there is no entry to stand on.
  connect(view_, &QListWidget::currentItemChanged, view_, [this] { view_->update(); });
  view_->viewport()->installEventFilter(this);
  view_->installEventFilter(this);
  updateGrid();
  view_->show();
  return view_;
}

void ListBox::setForeColor(const QColor& color) {
  SetTextColor(this, color);
}

void ListBox::setBackColor(const QColor& color) {
  SetBaseColor(this, color);
}

void ListBox::clearList() {
  const QSignalBlocker quiet(view());
  view()->clear();
}

void ListBox::addItem(const QString& text, int data, const QString& spoken) {
  auto* item = new QListWidgetItem(text, view());
  item->setData(Qt::UserRole, data);
  if (!spoken.isEmpty()) {
    item->setData(kSpokenRole, spoken);
  }
  fitItem(item);
  describeEntries();
}

void ListBox::setUnpickedWords(const QString& words) {
  unpicked_ = words;
  describeEntries();
}

// Every entry says that none is picked while none is, after its own words, and its own words
// alone once one is. They are its name, which a screen reader says of an entry whatever else it
// leaves out, as the description it says once more after a panel's own.
void ListBox::describeEntries() {
  if (!view_) {
    return;
  }
  const bool none = listIndex() < 0 && !unpicked_.isEmpty();
  for (int i = 0; i < view_->count(); ++i) {
    QListWidgetItem* item = view_->item(i);
    const QVariant given = item->data(kSpokenRole);
    const QString own = given.isValid() ? given.toString() : item->text().trimmed();
    const QVariant words = none ? QVariant(own + QStringLiteral(". ") + unpicked_) : given;
    if (item->data(Qt::AccessibleTextRole) != words) {
      item->setData(Qt::AccessibleTextRole, words);
    }
  }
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

// Three columns to the width the list really has, once it has it. A screen reader that comes to
// the list hears the entry it stands on, once the list has taken the focus and made that entry
// its current one.
bool ListBox::eventFilter(QObject* watched, QEvent* event) {
  if (!view_) {
    return QWidget::eventFilter(watched, event);
  }
  // The list taking the focus tells a screen reader which entry the keys stand on.
  if (watched == view_ && event->type() == QEvent::FocusIn) {
    const auto tell = [this] { tellCurrent(); };
    QMetaObject::invokeMethod(this, tell, Qt::QueuedConnection);
  }
  if (watched != view_->viewport()) {
    return QWidget::eventFilter(watched, event);
  }
  switch (event->type()) {
    case QEvent::Resize:
      updateGrid();
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
      if (dropsPress(static_cast<QMouseEvent*>(event))) {
        return true;
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void ListBox::tellCurrent() {
  const int row = view_->currentRow();
  if (row < 0 || !view_->hasFocus()) {
    return;
  }
  QAccessibleEvent focused(view_, QAccessible::Focus);
  focused.setChild(row);
  QAccessible::updateAccessibility(&focused);
}

// A press picks as the list's own does; one held from before a panel was shown moves and ends
// without picking: the list never sees those events.
bool ListBox::dropsPress(const QMouseEvent* mouse) {
  const QPoint at = mouse->position().toPoint();
  const bool left = (mouse->buttons() | mouse->button()) & Qt::LeftButton;
  switch (mouse->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (mouse->button() == Qt::LeftButton) {
        press_.press(at);
      }
      return false;
    default:
      if (!left) {
        return false;
      }
      if (!press_.held()) {
        static_cast<EntryList*>(view_)->letGo();
        return true;
      }
      if (mouse->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
        press_.release(view_->viewport(), at);
      }
      return false;
  }
}

// A row is a few pixels taller than a line of the font, so that the marks over Ё and Й, which
// rise above the line, stay inside it; four rows still fit the list's height.
void ListBox::updateGrid() {
  const int row = QFontMetrics(font()).height() + 3;
  view_->setGridSize(QSize(view_->viewport()->width() / 3, row));
  for (int i = 0; i < view_->count(); ++i) {
    fitItem(view_->item(i));
  }
}

QRect ListBox::itemTextRect() const {
  const int margin = view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1;
  return QRect(QPoint(0, 0), view_->gridSize()).adjusted(margin, 0, -margin, 0);
}

// Each entry fills its cell and is drawn whole in it, in a narrower or smaller font where the
// list's own would carry it past the cell.
void ListBox::fitItem(QListWidgetItem* item) {
  item->setSizeHint(view_->gridSize());
  const QRect cell(QPoint(0, 0), view_->gridSize());
  item->setFont(FitFontInPlace(font(), item->text(), itemTextRect(), kItemFlags, cell));
}

}  // namespace ui
