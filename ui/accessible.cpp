// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessible.h"

#include "ui/form.h"
#include "ui/frame.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/labeltext.h"
#include "ui/reach.h"
#include "ui/speech.h"
#include "ui/spoken.h"
#include "ui/tables.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <functional>

namespace ui {
namespace {

// What the toolkit knows of a control that the interface cannot read from the widget alone.
struct Knowledge {
  // The defaults serve controls for which nothing is supplied: they take no clicks, ignore a press
  // and have no tip.
  std::function<bool()> clickable = [] { return false; };
  std::function<void()> press = [] {};
  std::function<QString()> tip = [] { return QString(); };
};

// The window, its panels, labels and images. Whether a control takes clicks is known only once
// the game wires its events, and the toolkit may ask for the interface before that; so the role,
// the name and the actions are decided afresh on every question.
class ControlFace : public QAccessibleWidget,
                    public TableSide,
                    public QAccessibleTableCellInterface {
 public:
  ControlFace(QWidget* control, Knowledge knows)
      : QAccessibleWidget(control, QAccessible::StaticText),
        knows_(std::move(knows)),
        label_(dynamic_cast<const Label*>(control)),
        shownText_(label_) {}

  QAccessible::Role role() const override {
    const QWidget* w = widget();
    // The first match wins: window, then what SpokenAs says, then table membership, then frame,
    // and clickability near the end. A clickable table cell is therefore still reported as a cell,
    // although actionNames offers a press for it.
    if (w->isWindow()) {
      return QAccessible::Window;
    }
    switch (SpokenAs(w)) {
      case Spoken::Dialog:
        return QAccessible::Dialog;
      case Spoken::Table:
        return QAccessible::Table;
      case Spoken::Choice:
        return QAccessible::RadioButton;
      case Spoken::Text:
      case Spoken::Silent:
        return QAccessible::StaticText;
      case Spoken::Default:
        break;
    }
    if (const TableSpec* table = MemberOf(w)) {
      return table->isHeader(w) ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    if (const auto* frame = dynamic_cast<const Frame*>(w)) {
      // A caption of blanks only counts as none, since a grouping would then have no name to
      // speak.
      return frame->caption().trimmed().isEmpty() ? QAccessible::Pane : QAccessible::Grouping;
    }
    if (knows_.clickable()) {
      return QAccessible::Button;
    }
    return dynamic_cast<const Image*>(w) ? QAccessible::Graphic : QAccessible::StaticText;
  }

  QString text(QAccessible::Text t) const override {
    const QWidget* w = widget();
    switch (t) {
      case QAccessible::Name:
        if (w->isWindow()) {
          return w->windowTitle().trimmed();
        }
        if (const TableSpec* table = MemberOf(w); table && table->readsInRow(w)) {
          if (const QString words = InRowWords(w); !words.isEmpty()) {
            return words;
          }
        }
        if (!w->accessibleName().isEmpty()) {
          return w->accessibleName();
        }
        if (const TableSpec* table = HeldBy(w); table && !table->standsIn()) {
          return table->name;
        }
        if (const auto* label = dynamic_cast<const Label*>(w)) {
          return SpokenCaption(label, label->caption());
        }
        if (const auto* frame = dynamic_cast<const Frame*>(w)) {
          return frame->caption().trimmed();
        }
        return {};
      case QAccessible::Description:
        NotePresented();
        // What Space does is said of the cell the focus stands on: a screen reader that reads the
        // descriptions of the other cells of a row with it (Orca 48 does) says none of theirs.
        if (ReadWithItsRow(w) && w->window()->focusWidget() != w) {
          return {};
        }
        if (const std::optional<QString> words = AskDescription(widget())) {
          return *words;
        }
        if (!w->accessibleDescription().isEmpty()) {
          return w->accessibleDescription();
        }
        return knows_.tip().trimmed();
      default:
        return QAccessibleWidget::text(t);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    const QWidget* w = widget();
    const Spoken spoken = SpokenAs(w);
    // A screen reader follows the focus only inside the active window, or an active dialog.
    if (w->isWindow() || spoken == Spoken::Dialog) {
      state.active = w->isActiveWindow() && w->isVisible();
    }
    // The role of a silent control is still static text; these two flags are what tell a screen
    // reader to pass over it.
    if (spoken == Spoken::Silent) {
      state.invisible = true;
      state.focusable = false;
    }
    if (spoken == Spoken::Choice) {
      state.checkable = true;
      state.checked = IsPicked(w);
    }
    return state;
  }

  // The cells and headers of a table that stands in a panel belong to the table, which stands in
  // the panel's list of controls in their place.
  QAccessibleInterface* parent() const override {
    if (const TableSpec* table = MemberOf(widget()); table && table->standsIn()) {
      return table->face();
    }
    return QAccessibleWidget::parent();
  }
  int childCount() const override {
    // Here, in child() and in indexOfChild() the same test chooses between children() and the base
    // class. The three must agree, or an index from one would name a different control in another.
    return standIn() ? int(children().size()) : QAccessibleWidget::childCount();
  }
  QAccessibleInterface* child(int index) const override {
    if (!standIn()) {
      return QAccessibleWidget::child(index);
    }
    const QList<QAccessibleInterface*> all = children();
    return index >= 0 && index < all.size() ? all[index] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return standIn() ? int(children().indexOf(child)) : QAccessibleWidget::indexOfChild(child);
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found =
        QAccessibleWidget::relations(match);
    // The base class's relations are kept, and the panel is added only if the caller's mask asks
    // for Labelled.
    if (QWidget* panel = WordsOf(widget()); panel && (match & QAccessible::Labelled)) {
      found.append({FaceOf(panel), QAccessible::Labelled});
    }
    return found;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) {
      if (label_ && OffersShownText(label_)) {
        return static_cast<QAccessibleTextInterface*>(&shownText_);
      }
    }
    if (type == QAccessible::TableInterface && SpokenAs(widget()) == Spoken::Table &&
        HeldBy(widget())) {
      return static_cast<QAccessibleTableInterface*>(this);
    }
    if (type == QAccessible::TableCellInterface && SpokenAs(widget()) == Spoken::Default) {
      if (const TableSpec* table = MemberOf(widget()); table && !table->isHeader(widget())) {
        return static_cast<QAccessibleTableCellInterface*>(this);
      }
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QStringList actionNames() const override {
    // A control spoken as Text offers no press even when it has a click handler.
    return knows_.clickable() && SpokenAs(widget()) != Spoken::Text ? QStringList{pressAction()}
                                                                    : QStringList{};
  }
  // A press acts as a click at the control's centre would: not at all where a panel or another
  // control lies over it.
  void doAction(const QString& action) override {
    // The action list is worked out again here, so a press is refused if the control stopped
    // taking clicks after its actions were read.
    if (action == pressAction() && actionNames().contains(action)) {
      knows_.press();
    }
  }

  // As a cell.
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    const std::optional<CellPlace> place = placeInTable();
    const TableSpec* table = MemberOf(widget());
    if (!place || !table->header(place->column)) {
      return {};
    }
    return {FaceOf(table->header(place->column))};
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override {
    const std::optional<CellPlace> place = placeInTable();
    return place ? place->column : -1;
  }
  int rowIndex() const override {
    const std::optional<CellPlace> place = placeInTable();
    return place ? place->row : -1;
  }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override {
    const TableSpec* spec = MemberOf(widget());
    return spec ? spec->face() : nullptr;
  }

 protected:
  TableSpec* spec() const override { return HeldBy(widget()); }

 private:
  // A screen reader asks for the focused cell's words as it presents the cell, and not for a cell
  // it passes over: the table learns which cell it last presented. (It asks for names as it
  // merely queues an event.)
  void NotePresented() const {
    if (TableSpec* table = MemberOf(widget()); table && widget()->hasFocus()) {
      table->notePresented(widget());
    }
  }
  // Where the control stands in the table it is a cell of, if it is one of its shown rows.
  std::optional<CellPlace> placeInTable() const {
    const TableSpec* table = MemberOf(widget());
    return table ? table->placeOf(widget()) : std::nullopt;
  }
  TableSpec* standIn() const {
    TableSpec* table = HeldBy(widget());
    return table && table->standsIn() ? table : nullptr;
  }
  QList<QAccessibleInterface*> children() const {
    QList<QAccessibleInterface*> all;
    const TableSpec* table = standIn();
    bool placed = false;
    for (QObject* object : widget()->children()) {
      auto* control = qobject_cast<QWidget*>(object);
      if (!control || control->isWindow()) {
        continue;
      }
      if (!table->holds(control)) {
        all << FaceOf(control);
      } else if (!placed) {
        placed = true;
        all << table->face();
      }
    }
    return all;
  }

  Knowledge knows_;
  // A label's caption, where it offers it as text (ui/labeltext.h).
  const Label* label_;
  LabelText shownText_;
};

// The announcer: a notification whose name is the last announcement.
class AnnouncerFace : public QAccessibleWidget {
 public:
  explicit AnnouncerFace(Announcer* announcer)
      : QAccessibleWidget(announcer, QAccessible::Notification), announcer_(announcer) {}

  QString text(QAccessible::Text t) const override {
    // Every other question, the description included, is answered with an empty string.
    return t == QAccessible::Name ? announcer_->text() : QString();
  }

 private:
  Announcer* announcer_;
};

// Qt calls this for objects that need an interface; null leaves the object to other factories. The
// class name is ignored and the casts choose, so labels and images both arrive through the Surface
// branch.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* surface = dynamic_cast<Surface*>(object)) {
    // The lambdas read the surface when asked, not now, so a handler wired after the interface was
    // made still turns the control into a button.
    return new ControlFace(surface, {[surface] { return bool(surface->onClick); },
                                     [surface] {
                                       if (surface->onClick && ReachedAtCentre(surface)) {
                                         surface->act();
                                       }
                                     },
                                     [surface] { return surface->toolTipText(); }});
  }
  if (auto* frame = dynamic_cast<Frame*>(object)) {
    Knowledge knows;
    // Only the tip is filled in; a frame keeps the default of taking no clicks.
    knows.tip = [frame] { return frame->toolTipText(); };
    return new ControlFace(frame, knows);
  }
  if (auto* form = dynamic_cast<Form*>(object)) {
    return new ControlFace(form, {});
  }
  if (auto* announcer = dynamic_cast<Announcer*>(object)) {
    return new AnnouncerFace(announcer);
  }
  return nullptr;
}

}  // namespace

// Only while a screen reader listens: each control made anew costs the toolkit a few bytes that
// it keeps for the control's life.
void OfferAnew(QWidget* panel) {
  if (!QAccessible::isActive()) {
    return;
  }
  QList<QWidget*> controls = panel->findChildren<QWidget*>();
  controls.prepend(panel);
  for (QWidget* control : controls) {
    if (TableSpec* table = HeldBy(control)) {
      table->offerAnew();
    }
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control)) {
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    }
  }
}

void InstallAccessibility() {
  // A static local is initialised once, on the first call, so later calls do not register the
  // factory again.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

}  // namespace ui
