// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tables a screen reader walks: controls that stand in rows and columns under headers, kept
// by the panel that holds them (ui/speech.h's SpeakAsTable), and the side of the accessibility
// interface that reads them as a table.

#include "ui/speech.h"

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

namespace ui {

// Where a cell stands among the rows a table shows, both counted from 0.
struct CellPlace {
  int row = 0;
  int column = 0;
};

// The controls of one table, kept by the panel that holds them.
class TableSpec : public QObject {
 public:
  TableSpec(QWidget* panel, const QString& name, const QList<QWidget*>& headers,
            const QList<QList<QWidget*>>& rows);
  ~TableSpec() override;

  QWidget* panel() const { return static_cast<QWidget*>(parent()); }
  // Whether the table stands inside its panel, in the place of its controls, rather than being
  // the panel itself.
  bool standsIn() const { return SpokenAs(panel()) != Spoken::Table; }
  QAccessibleInterface* face() const;
  // The table standing in its panel comes before a screen reader as a new one (ui::OfferAnew).
  void offerAnew();

  bool isHeader(const QWidget* control) const { return headers_.contains(control); }
  bool holds(const QWidget* control) const;
  int columnCount() const { return rows_.isEmpty() ? int(headers_.size()) : int(rows_[0].size()); }
  int rowCount() const { return int(shownRows().size()); }
  QWidget* header(int column) const {
    return column < headers_.size() ? headers_[column] : nullptr;
  }
  QWidget* cellAt(int row, int column) const;
  // The place of a cell among the rows shown; none for a cell of a hidden row.
  std::optional<CellPlace> placeOf(const QWidget* cell) const;
  // The headers, then the cells row by row, shown or not: what the table holds.
  QList<QWidget*> members() const;

  // How a screen reader reads the table as the focus moves: the whole row of a cell the focus
  // comes to from outside that row, the one cell it moves to along the row. A cell of the row read
  // whole says the words it has for that (SpeakInRowAs); those whose words change with the
  // reading are renamed before the screen reader learns where the focus is.
  void noteFocus(const QWidget* from, QWidget* to);
  bool readsInRow(const QWidget* cell) const;
  // A screen reader has asked for the words of the focused cell: it presents that cell. Keys at
  // repeat speed move the focus on before it presents the cells between, which it then passes over;
  // it reads the whole row of the cell it comes to unless the cell it last presented stands in that
  // row.
  void notePresented(QWidget* cell) {
    if (!noting_) {
      presented_ = cell;
    }
  }

  QString name;
  QAccessible::Id standIn = 0;

 private:
  QList<int> shownRows() const;
  // The row of a cell among all rows, shown or not; -1 for what is no cell of the table.
  int rowOf(const QWidget* cell) const;
  // The cells whose words may change when the focus comes to a cell of the row: those of the rows
  // read whole before and now, and the one read alone before.
  QList<QWidget*> cellsToRename(int row) const;

  // The row read whole, among all rows, and the cell of it read alone since; none at first.
  int wholeRow_ = -1;
  QPointer<QWidget> alone_;
  // The cell a screen reader last presented, if any; and whether the table is reading the names
  // of its cells itself, which no screen reader asked for.
  QPointer<QWidget> presented_;
  bool noting_ = false;

  QList<QPointer<QWidget>> headers_;
  QList<QList<QPointer<QWidget>>> rows_;
};

// The table a control is a cell or header of, and the table a panel holds, if any.
TableSpec* MemberOf(const QWidget* control);
TableSpec* HeldBy(const QWidget* panel);

QAccessibleInterface* FaceOf(QWidget* control);

// Every table learns where the focus has gone, before a screen reader does.
void NoteFocus(const QWidget* from, QWidget* to);

// The table's side that both kinds of table share: rows, columns and headers, and no selection.
class TableSide : public QAccessibleTableInterface {
 public:
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    return FaceOf(spec()->cellAt(row, column));
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override {
    QAccessibleInterface* header = FaceOf(spec()->header(column));
    return header ? header->text(QAccessible::Name) : QString();
  }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return spec()->columnCount(); }
  int rowCount() const override { return spec()->rowCount(); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 protected:
  virtual TableSpec* spec() const = 0;
};

}  // namespace ui
