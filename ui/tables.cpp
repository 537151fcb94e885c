// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/tables.h"

#include "ui/spoken.h"

namespace ui {
namespace {

// Presents controls in rows and columns to a screen reader as a table, and keeps track of which
// row is read whole. SpeakAsTable makes a TableSpec that enters itself in the list here, which
// MemberOf, HeldBy and NoteFocus search. Where the panel is not the table itself, a StandInTable
// registered with QAccessible answers from the spec. Focus changes pass through noteFocus, which
// sets what readsInRow reports and tells of the names that changed.
QList<QPointer<TableSpec>>& Tables() {
  static QList<QPointer<TableSpec>> tables;
  return tables;
}

// A table that stands inside a panel among its other controls, with no control of its own.
class StandInTable : public QAccessibleInterface, public TableSide {
 public:
  explicit StandInTable(TableSpec* table) : table_(table) {}

  // The other methods use table_ and its panel unchecked, so they count on this being true.
  bool isValid() const override { return table_ && table_->panel(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table_->panel()->window()->windowHandle(); }
  QAccessibleInterface* parent() const override { return FaceOf(table_->panel()); }
  // Children are numbered as members() lists them, headers first and cells of hidden rows
  // included, not by their place in the table.
  int childCount() const override { return int(table_->members().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> members = table_->members();
    return index >= 0 && index < members.size() ? FaceOf(members[index]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? int(table_->members().indexOf(child->object())) : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (QWidget* member : table_->members()) {
      QAccessibleInterface* face = FaceOf(member);
      if (member->isVisible() && face && face->rect().contains(x, y)) {
        return face;
      }
    }
    return nullptr;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? table_->name : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QRect all;
    for (QWidget* member : table_->members()) {
      if (member->isVisible()) {
        all |= QRect(member->mapToGlobal(QPoint(0, 0)), member->size());
      }
    }
    return all;
  }
  QAccessible::Role role() const override { return QAccessible::Table; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !table_->panel()->isVisible();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast comes before the conversion to void*, since the table interface is a base at an
    // address of its own within this object.
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                               : nullptr;
  }

 protected:
  TableSpec* spec() const override { return table_; }

 private:
  QPointer<TableSpec> table_;
};

}  // namespace

// Entries of destroyed tables stay in the list as null until the next table is made, hence the
// check.
TableSpec* MemberOf(const QWidget* control) {
  for (const QPointer<TableSpec>& table : Tables()) {
    if (table && table->holds(control)) {
      return table;
    }
  }
  return nullptr;
}

TableSpec* HeldBy(const QWidget* panel) {
  for (const QPointer<TableSpec>& table : Tables()) {
    if (table && table->panel() == panel) {
      return table;
    }
  }
  return nullptr;
}

QAccessibleInterface* FaceOf(QWidget* control) {
  return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

TableSpec::TableSpec(QWidget* panel, const QString& tableName, const QList<QWidget*>& headers,
                     const QList<QList<QWidget*>>& rows)
    : QObject(panel), name(tableName) {
  for (QWidget* header : headers) {
    // Held by QPointer: a destroyed control turns null but keeps its position, so the columns
    // after it keep their numbers.
    headers_ << header;
  }
  for (const QList<QWidget*>& row : rows) {
    rows_ << QList<QPointer<QWidget>>(row.begin(), row.end());
  }
  if (standsIn()) {
    standIn = QAccessible::registerAccessibleInterface(new StandInTable(this));
  }
  Tables().removeAll(nullptr);
  Tables() << this;
}

TableSpec::~TableSpec() {
  if (standIn) {
    QAccessible::deleteAccessibleInterface(standIn);
  }
}

void TableSpec::offerAnew() {
  if (standIn) {
    QAccessible::deleteAccessibleInterface(standIn);
    standIn = QAccessible::registerAccessibleInterface(new StandInTable(this));
  }
}

QAccessibleInterface* TableSpec::face() const {
  return standsIn() ? QAccessible::accessibleInterface(standIn) : FaceOf(panel());
}

bool TableSpec::holds(const QWidget* control) const {
  if (headers_.contains(control)) {
    return true;
  }
  for (const QList<QPointer<QWidget>>& row : rows_) {
    if (row.contains(control)) {
      return true;
    }
  }
  return false;
}

// Maps row numbers as the table shows them to indexes in rows_: with the first cell of row 1 of
// four hidden, it gives 0, 2, 3, and cellAt(1, c) reads rows_[2]. isHidden() is used because it
// stays false for a cell that is out of view only because its panel is.
QList<int> TableSpec::shownRows() const {
  QList<int> shown;
  for (int r = 0; r < rows_.size(); ++r) {
    if (!rows_[r].isEmpty() && rows_[r][0] && !rows_[r][0]->isHidden()) {
      shown << r;
    }
  }
  return shown;
}

QWidget* TableSpec::cellAt(int row, int column) const {
  const QList<int> shown = shownRows();
  if (row < 0 || row >= shown.size() || column < 0 || column >= rows_[shown[row]].size()) {
    return nullptr;
  }
  return rows_[shown[row]][column];
}

// The reverse of cellAt, in the same shown numbering; a header or a cell of a hidden row has no
// place.
std::optional<CellPlace> TableSpec::placeOf(const QWidget* cell) const {
  const QList<int> shown = shownRows();
  for (int r = 0; r < shown.size(); ++r) {
    const int c = int(rows_[shown[r]].indexOf(cell));
    if (c >= 0) {
      return CellPlace{r, c};
    }
  }
  return std::nullopt;
}

QList<QWidget*> TableSpec::members() const {
  QList<QWidget*> all;
  for (QWidget* header : headers_) {
    if (header) {
      all << header;
    }
  }
  for (const QList<QPointer<QWidget>>& row : rows_) {
    for (QWidget* cell : row) {
      if (cell) {
        all << cell;
      }
    }
  }
  return all;
}

// An index in rows_, hidden rows counted, so not to be mixed with the rows of placeOf. A header
// gives -1.
int TableSpec::rowOf(const QWidget* cell) const {
  for (int r = 0; r < rows_.size(); ++r) {
    if (rows_[r].contains(cell)) {
      return r;
    }
  }
  return -1;
}

bool TableSpec::readsInRow(const QWidget* cell) const {
  // The first test keeps a control in no row, whose rowOf is -1, from matching a negative
  // wholeRow_.
  return wholeRow_ >= 0 && cell != alone_ && rowOf(cell) == wholeRow_;
}

QList<QWidget*> TableSpec::cellsToRename(int row) const {
  QList<QWidget*> cells;
  const auto add = [&cells](QWidget* cell) {
    if (cell && !cells.contains(cell)) {
      cells << cell;
    }
  };
  for (int r : {wholeRow_, row}) {
    for (QWidget* cell : r >= 0 ? rows_[r] : QList<QPointer<QWidget>>()) {
      add(cell);
    }
  }
  add(alone_.data());
  return cells;
}

// A focus that goes to no cell of this table leaves its state as it was. Coming back from outside,
// rowOf(from) is not the row, so the row is read whole again.
void TableSpec::noteFocus(const QWidget* from, QWidget* to) {
  const int row = rowOf(to);
  if (row < 0 || from == to) {
    return;
  }
  // Gathered before the state changes, as it needs the old wholeRow_ and alone_; the old names are
  // read first for the same reason.
  const QList<QWidget*> touched = cellsToRename(row);
  noting_ = true;
  QStringList before;
  for (QWidget* cell : touched) {
    before << FaceOf(cell)->text(QAccessible::Name);
  }
  // Along the row only where the cell the focus leaves and the one the screen reader last
  // presented both stand in it: it presents the new cell from one or the other.
  if (from && rowOf(from) == row && presented_ && rowOf(presented_) == row) {
    // wholeRow_ stays: moving from column 0 to column 1 of row 2 takes only the new cell out of
    // the row's reading, and the former alone_ cell joins it again.
    alone_ = to;
  } else {
    wholeRow_ = row;
    alone_ = nullptr;
  }
  for (int i = 0; i < touched.size(); ++i) {
    if (FaceOf(touched[i])->text(QAccessible::Name) != before[i]) {
      TellNameChanged(touched[i]);
    }
  }
  noting_ = false;
}

void NoteFocus(const QWidget* from, QWidget* to) {
  for (const QPointer<TableSpec>& table : Tables()) {
    if (table) {
      table->noteFocus(from, to);
    }
  }
}

void SpeakAsTable(QWidget* panel, const QString& name, const QList<QWidget*>& headers,
                  const QList<QList<QWidget*>>& rows) {
  // The panel owns the spec as its QObject parent, and the list holds it only weakly, so no
  // pointer is kept here.
  new TableSpec(panel, name, headers, rows);
}

}  // namespace ui
