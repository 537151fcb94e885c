// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of the window is drawn whole inside its control: the captions of the design, the
// widest name a player can type, the numbers and messages the game puts into its labels, and the
// entries of the load list; the name box shows its text in the middle; and the focus mark leaves
// every text whole.

#include "tests/fixture.h"

#include "save/SaveRec.h"
#include "tests/keyboard.h"
#include "tests/records.h"
#include "ui/fit.h"
#include "window/room.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

using namespace Qt::StringLiterals;

using namespace ModZelvo;

namespace {

// The letters a name can hold, measured in the face of the name labels: the widest, the one
// that reaches highest above the line and the one that reaches lowest below it.
struct NameLetters {
  QChar widest;
  QChar highest;
  QChar lowest;
};

NameLetters Extremes(const QFont& font) {
  const QFontMetrics metrics(font);
  NameLetters found{u'A', u'A', u'A'};
  for (char16_t code = 0x20; code < 0x500; ++code) {
    const QChar c(code);
    if (!c.isLetter() || !CodePageHolds(c)) {
      continue;
    }
    if (metrics.horizontalAdvance(c) > metrics.horizontalAdvance(found.widest)) {
      found.widest = c;
    }
    if (metrics.tightBoundingRect(c).top() < metrics.tightBoundingRect(found.highest).top()) {
      found.highest = c;
    }
    if (metrics.tightBoundingRect(c).bottom() > metrics.tightBoundingRect(found.lowest).bottom()) {
      found.lowest = c;
    }
  }
  return found;
}

// Eight of the widest letter, and eight letters that reach as high and as low as any.
struct Names {
  QString widest;
  QString tallest;
};

Names ExtremeNames(const QFont& font) {
  const NameLetters letters = Extremes(font);
  QString tallest;
  for (int i = 0; i < 4; ++i) {
    tallest += letters.highest;
    tallest += letters.lowest;
  }
  return {QString(8, letters.widest), tallest};
}

// A pixel of a dark blue text on white, and not of the blue focus frame the desktop's style draws
// around the name box.
bool DarkBlueInk(const QColor& c) {
  return c.blue() > 120 && c.red() < 100 && c.green() < 100 && c.blue() - c.green() > 100;
}

// The part of a label that shows its caption: inside its border, with a pixel to spare at the
// sides of a border, where a letter touching the line reads as cut, and less the strips along
// its edges that a shown, painted control laid over it hides.
QRect ShownPart(const ui::Label* label) {
  QRect shown = label->contentsRect();
  if (label->border()) {
    shown.adjust(1, 0, -1, 0);
  }
  const QObjectList& stack = label->parentWidget()->children();
  for (qsizetype i = stack.indexOf(label) + 1; i < stack.size(); ++i) {
    const auto* above = dynamic_cast<const ui::Surface*>(stack[i]);
    if (!above || above->isHidden() || above->transparent()) {
      continue;
    }
    const QRect over = above->geometry().translated(-label->pos()) & shown;
    if (over.isEmpty()) {
      continue;
    }
    if (over.left() == shown.left() && over.right() == shown.right()) {
      if (over.top() == shown.top()) {
        shown.setTop(over.bottom() + 1);
      } else if (over.bottom() == shown.bottom()) {
        shown.setBottom(over.top() - 1);
      }
    }
  }
  return shown;
}

// Why a label's caption is not drawn whole, or nothing when it is: the caption, in the font the
// label draws it in, must be no larger than the part of the label that shows, and the label must
// draw it within that part.
QString Overflow(const ui::Label* label) {
  const QString text = label->caption();
  if (text.trimmed().isEmpty()) {
    return {};
  }
  const QString what = label->objectName() + u" \""_s + text + u"\": "_s;
  const QRect shown = ShownPart(label);
  const QFontMetrics metrics(label->shownFont());
  const QRect ink = label->textFlags() & Qt::TextWordWrap
                        ? metrics.boundingRect(shown, label->textFlags(), text)
                        : metrics.tightBoundingRect(text);
  if (ink.width() > shown.width() || ink.height() > shown.height()) {
    return what + QStringLiteral("%1x%2 pixels in %3x%4")
                      .arg(ink.width())
                      .arg(ink.height())
                      .arg(shown.width())
                      .arg(shown.height());
  }
  const QRect rect = label->textRect();
  if (!shown.contains(rect)) {
    return what + u"drawn beyond the part of the label that shows"_s;
  }
  return {};
}

// Every label the player can see at this moment.
QStringList Overflows(Game& game) {
  QStringList found;
  for (QWidget* control : game.window().findChildren<QWidget*>()) {
    const auto* label = dynamic_cast<const ui::Label*>(control);
    if (label && label->isVisibleTo(&game.window())) {
      const QString why = Overflow(label);
      if (!why.isEmpty()) {
        found << why;
      }
    }
  }
  return found;
}

// Lists every text that is cut, one a line, and says whether there was none.
bool NoneCut(const QStringList& found) {
  for (const QString& why : found) {
    qWarning("%s", qPrintable(why));
  }
  return found.isEmpty();
}

// The focus mark: the control's edge white, the ring inside it black, but where the letters of
// another label lie.
bool ShowsMark(const QImage& shown, const QRegion& letters = {}) {
  const QRgb lines[2] = {qRgb(255, 255, 255), qRgb(0, 0, 0)};
  auto line = [&](int i, int x, int y) {
    return letters.contains(QPoint(x, y)) || shown.pixel(x, y) == lines[i];
  };
  for (int i = 0; i < 2; ++i) {
    const QRect ring = shown.rect().adjusted(i, i, -i, -i);
    for (int x = ring.left(); x <= ring.right(); ++x) {
      if (!line(i, x, ring.top()) || !line(i, x, ring.bottom())) {
        return false;
      }
    }
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
      if (!line(i, ring.left(), y) || !line(i, ring.right(), y)) {
        return false;
      }
    }
  }
  return true;
}

// What the control paints the focus mark on: the list itself, not the box that holds it.
QWidget* Marked(QWidget* focused) {
  auto* list = dynamic_cast<QListWidget*>(focused);
  return list ? list : focused;
}

// Where a control's focus mark lies: on the part of a label or image that shows, on the whole of
// anything else.
QRect MarkArea(const QWidget* control) {
  const auto* surface = dynamic_cast<const ui::Surface*>(control);
  return surface ? surface->shownPart() : control->rect();
}

// Whether a control shows the focus mark, on the edge of its mark's area.
bool ShowsMarkOn(QWidget* control, const QRegion& letters = {}) {
  const QRect area = MarkArea(control);
  return ShowsMark(control->grab().toImage().copy(area), letters.translated(-area.topLeft()));
}

// The letters of a label's caption or a button's, where the control draws them.
QRect TextInk(QWidget* control) {
  if (const auto* label = dynamic_cast<const ui::Label*>(control)) {
    return label->caption().trimmed().isEmpty()
               ? QRect()
               : ui::InkRect(label->shownFont(), label->caption(), label->textRect(),
                             label->textFlags());
  }
  if (auto* button = dynamic_cast<QPushButton*>(control)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return ui::InkRect(button->font(), button->text(), contents,
                       Qt::AlignCenter | Qt::TextSingleLine);
  }
  return {};
}

// The letters of the other labels of the control's panel that reach into the control, in the
// panel's pixels.
QList<QRect> NeighboursInk(const QWidget* control) {
  QList<QRect> found;
  for (QObject* child : control->parentWidget()->children()) {
    auto* other = dynamic_cast<ui::Label*>(child);
    if (other && other != control && other->isVisible()) {
      const QRect ink = TextInk(other).translated(other->pos()) & control->geometry();
      if (!ink.isEmpty()) {
        found << ink;
      }
    }
  }
  return found;
}

// Walks the focus over the given keys from where it stands, and says what is wrong with the focus
// mark at each stop: the focused control must show the mark, every letter of its text must lie a
// pixel clear of it, everything inside the mark must look as it does without the focus (no other
// frame of the toolkit's shows with it), the letters of the labels it overlaps must stay as they
// are, and no other control may show a mark. The name box, with its cursor and the desktop's
// frame, shows none; the load list marks the entry the keys stand on in its place.
QStringList WalkMarks(Game& game, const QStringList& keys) {
  QStringList found;
  QWidget* before = nullptr;
  QImage beforeShown;
  QList<QPair<QRect, QImage>> beforeNeighbours;
  for (qsizetype step = 0; step <= keys.size(); ++step) {
    QWidget* focused = Marked(QApplication::focusWidget());
    const QString name = focused->objectName().isEmpty() ? focused->parentWidget()->objectName()
                                                         : focused->objectName();
    const QImage shown = focused->grab().toImage();
    const auto* list = dynamic_cast<QListWidget*>(focused);
    const bool box = dynamic_cast<QLineEdit*>(focused) || (list && list->currentItem());
    QRegion letters;
    for (const QRect& ink : NeighboursInk(focused)) {
      letters += ink.translated(-focused->pos());
    }
    if (ShowsMarkOn(focused, letters) == box) {
      found << name + (box ? u": a focus mark"_s : u": no focus mark"_s);
    }
    const QRect ink = TextInk(focused);
    if (!ink.isNull() && !MarkArea(focused).adjusted(3, 3, -3, -3).contains(ink)) {
      found << QStringLiteral("%1: letters at %2,%3 %4x%5 in %6x%7, on or beside the mark")
                   .arg(name)
                   .arg(ink.x())
                   .arg(ink.y())
                   .arg(ink.width())
                   .arg(ink.height())
                   .arg(focused->width())
                   .arg(focused->height());
    }
    for (QWidget* other : game.window().findChildren<QWidget*>()) {
      const bool control = dynamic_cast<ui::Surface*>(other) || dynamic_cast<QPushButton*>(other) ||
                           dynamic_cast<QListWidget*>(other);
      if (control && other != focused && other->isVisible() && other->width() > 4 &&
          other->height() > 4 && ShowsMarkOn(other)) {
        found << name + u" focused, and "_s + other->objectName() + u" shows a mark too"_s;
      }
    }
    if (before && !dynamic_cast<QListWidget*>(before) && !dynamic_cast<QLineEdit*>(before)) {
      const QRect inside = MarkArea(before).adjusted(2, 2, -2, -2);
      if (before->grab().toImage().copy(inside) != beforeShown.copy(inside)) {
        found << before->objectName() + u": the focus changes it inside the mark"_s;
      }
    }
    for (const auto& [ink, image] : beforeNeighbours) {
      if (before->parentWidget()->grab(ink).toImage() != image) {
        found << before->objectName() + u": its mark covers letters of a label it overlaps"_s;
      }
    }
    before = focused;
    beforeShown = shown;
    beforeNeighbours.clear();
    for (const QRect& ink : NeighboursInk(focused)) {
      beforeNeighbours.append({ink, focused->parentWidget()->grab(ink).toImage()});
    }
    if (step < keys.size()) {
      const QKeyCombination key = QKeySequence::fromString(keys[step])[0];
      Press(game, key.key(), key.keyboardModifiers());
    }
  }
  return found;
}

// The columns a label's letters cover, from its pixels: what changes where it stands when it is
// drawn without its caption.
QPair<int, int> InkColumns(ui::Label* label) {
  QWidget* panel = label->parentWidget();
  const QString caption = label->caption();
  const QImage shown = panel->grab(label->geometry()).toImage();
  label->setCaption({});
  const QImage bare = panel->grab(label->geometry()).toImage();
  label->setCaption(caption);
  int first = shown.width();
  int last = -1;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) != bare.pixel(x, y)) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  return {first, last};
}

// How wide a text's letters are drawn in a font, in pixels.
int DrawnWidth(const QFont& font, const QString& text) {
  QImage image(QFontMetrics(font).horizontalAdvance(text) + 20, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(10, 40, text);
  painter.end();
  int first = image.width();
  int last = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  return last - first + 1;
}

// The window's pixels that the focus mark changes, where the player sees them: the window drawn
// while the player is on the keys and again once a mouse button went down on a place of the
// panel that does nothing, the focus staying where it was.
struct MarkSeen {
  QImage marked;
  QRect box;  // the pixels that change
  QRegion changed;
};

MarkSeen SeeMark(Game& game, QWidget* panel) {
  QWidget* window = &game.window();
  Press(game, Qt::Key_Shift);
  const QImage marked = window->grab().toImage();
  QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  const QImage bare = window->grab().toImage();
  Press(game, Qt::Key_Shift);
  MarkSeen seen{marked, {}, {}};
  for (int y = 0; y < marked.height(); ++y) {
    for (int x = 0; x < marked.width(); ++x) {
      if (marked.pixel(x, y) != bare.pixel(x, y)) {
        seen.changed += QRect(x, y, 1, 1);
      }
    }
  }
  seen.box = seen.changed.boundingRect();
  return seen;
}

// The two lines of a mark on the edge of a box.
QRegion Rings(const QRect& box) {
  return QRegion(box).subtracted(box.adjusted(2, 2, -2, -2));
}

bool RingsShow(const QImage& marked, const QRect& box) {
  const QRgb lines[2] = {qRgb(255, 255, 255), qRgb(0, 0, 0)};
  for (int i = 0; i < 2; ++i) {
    const QRect ring = box.adjusted(i, i, -i, -i);
    for (const QRect& line : QRegion(ring).subtracted(ring.adjusted(1, 1, -1, -1))) {
      for (int y = line.top(); y <= line.bottom(); ++y) {
        for (int x = line.left(); x <= line.right(); ++x) {
          if (!marked.rect().contains(x, y) || marked.pixel(x, y) != lines[i]) {
            return false;
          }
        }
      }
    }
  }
  return true;
}

// What is wrong with a mark seen in the window: it must be whole, a white line on its edge and a
// black one inside it, and change nothing else. Where its white line lies on a white line of the
// control's own border it changes nothing there, so its edge may lie a pixel beyond what changes.
QString WholeMark(MarkSeen& seen) {
  if (seen.box.isEmpty()) {
    return u"no mark shows"_s;
  }
  for (int grown = 0; grown < 16; ++grown) {
    const QRect box =
        seen.box.adjusted(-(grown & 1), -(grown >> 1 & 1), grown >> 2 & 1, grown >> 3 & 1);
    if (RingsShow(seen.marked, box)) {
      seen.box = box;
      return seen.changed.subtracted(Rings(box)).isEmpty()
                 ? QString()
                 : u"the focus changes more than its mark"_s;
    }
  }
  return QStringLiteral("the mark around %1,%2 %3x%4 is not whole")
      .arg(seen.box.x())
      .arg(seen.box.y())
      .arg(seen.box.width())
      .arg(seen.box.height());
}

// The pixels of a label's letters in the window: what changes when it draws them in no colour at
// all, its caption, and so the room it takes, staying as they are.
QRegion Letters(Game& game, ui::Label* label) {
  QWidget* window = &game.window();
  const QColor color = label->foreColor();
  const QImage shown = window->grab().toImage();
  label->setForeColor(Qt::transparent);
  const QImage bare = window->grab().toImage();
  label->setForeColor(color);
  QRegion letters;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) != bare.pixel(x, y)) {
        letters += QRect(x, y, 1, 1);
      }
    }
  }
  return letters;
}

QStringList Keys(const QString& key, int times) {
  return QStringList(times, key);
}

}  // namespace

class FitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

  // The player takes the widest name; the file holds it too at the last level and game with the
  // largest counters, or holds nothing, so that the save panel shows its other notice. Every room
  // is opened in turn through its record, after the largest counters are loaded where the file
  // holds them; the largest numbers are then picked where the player picks them.
  void everyLabelIsDrawnWhole_data() {
    QTest::addColumn<bool>("onFile");
    QTest::newRow("the name on file") << true;
    QTest::newRow("a new name") << false;
  }
  void everyLabelIsDrawnWhole() {
    QFETCH(bool, onFile);
    Game game;
    const Names names = ExtremeNames(game.label("LabPlayer")->font());
    if (onFile) {
      WriteRecords({Rec(names.widest, 9, 24, 32766, 32767), Rec(names.tallest, 9, 24, 32000, 32767),
                    Rec(u"Иван"_s, 1, 1, 1, 1)});
    }
    game.enterName(names.widest);
    QStringList found = Overflows(game);

    if (onFile) {
      game.click("L_Load");
      game.find<ui::ListBox>(u"ListLoad"_s)->setListIndex(0);
      found << Overflows(game);
      game.click("C_LoadYes");
      QCOMPARE(game.label("L_Och")->caption(), u"32766"_s);
      found << Overflows(game);
    }
    game.walkRooms([&](const Room&) { found << Overflows(game); });

    game.click("L_Bybor");
    game.click("LabUrov(8)");
    game.click("LabGame(23)");
    QCOMPARE(game.label("LabUrGam")->caption(), u"Выбрано :  Уровень - 9,  Игра - 24"_s);
    found << Overflows(game);
    game.click("ComVybNo");
    found.removeDuplicates();
    QVERIFY(NoneCut(found));
  }

  // Texts the game puts into labels that the panels above do not reach: every definition a hint
  // can show, and the counters at their largest.
  void textsSetWhileThePlayerPlaysAreDrawnWhole() {
    Game game;
    QList<QPair<const char*, QString>> texts = {
        {"L_Och", u"32767"_s},
        {"L_NRay", u"0,99"_s},
        {"LabPod", u"В каких строках или столбцах?"_s},
        {"LabHod(1)", u"32767"_s},
        {"Label3(3)", u"32767"_s},
    };
    for (const QString& meaning : Meanings) {
      texts.append({"LabPod", meaning});
    }
    QStringList found;
    for (const auto& [name, text] : texts) {
      ui::Label* label = game.label(QString::fromLatin1(name));
      label->setCaption(text);
      const QString why = Overflow(label);
      if (!why.isEmpty()) {
        found << why;
      }
    }
    QVERIFY(NoneCut(found));
  }

  // Each entry of the load list lies in its row: no wider than its column, and with the marks
  // over its capitals and the tails under its letters inside the row's height.
  void loadListRowsHoldTheirNames() {
    Game game;
    const Names names = ExtremeNames(game.find<QWidget>(u"ListLoad"_s)->font());
    const QStringList stored = {names.widest, names.tallest, u"ЁЁЁЁЁЁЁЁ"_s, u"ЖЖЖЖЖЖЖЖ"_s,
                                u"Ёжик"_s};
    QList<SaveRec> recs;
    for (const QString& name : stored) {
      recs << Rec(name, 1, 1, 1, 1);
    }
    WriteRecords(recs);
    game.enterName(u"Иван"_s);
    game.click("L_Load");
    QListWidget* view = game.find<ui::ListBox>(u"ListLoad"_s)->view();
    QCOMPARE(view->count(), stored.size());
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    QStringList found;
    for (int i = 0; i < view->count(); ++i) {
      QListWidgetItem* item = view->item(i);
      const QRect row = view->visualItemRect(item);
      const QVariant own = item->data(Qt::FontRole);
      const QFontMetrics metrics(own.isValid() ? own.value<QFont>() : view->font());
      const QString text = item->text();
      // The line stands in the middle of the row, between the list's margins.
      const int baseline = row.top() + (row.height() - metrics.height()) / 2 + metrics.ascent();
      const QRect ink = metrics.tightBoundingRect(text).translated(row.left() + margin, baseline);
      if (metrics.horizontalAdvance(text) > row.width() - 2 * margin || !row.contains(ink)) {
        found << QStringLiteral("%1: letters at %2,%3 %4x%5 in a row at %6,%7 %8x%9")
                     .arg(text)
                     .arg(ink.x())
                     .arg(ink.y())
                     .arg(ink.width())
                     .arg(ink.height())
                     .arg(row.x())
                     .arg(row.y())
                     .arg(row.width())
                     .arg(row.height());
      }
      if (!view->viewport()->rect().contains(row)) {
        found << text + u": its row runs out of the list"_s;
      }
    }
    QVERIFY(NoneCut(found));
    // A name that fits keeps the list's own font.
    QCOMPARE(view->item(4)->data(Qt::FontRole).value<QFont>(), view->font());
  }

  // The widest and the tallest names a player can type show whole in the name box as they are
  // typed, not scrolled out of it at the left: the ink in the box is as wide as the name drawn
  // in the box's font, and stays clear of its edges.
  void nameBoxShowsTheWholeName() {
    Game game;
    auto* box = game.find<ui::TextBox>(u"T_Igr"_s);
    const Names names = ExtremeNames(box->font());
    QStringList found;
    for (const QString& name : {names.widest, names.tallest}) {
      box->clear();
      Type(box, name);
      QCOMPARE(box->text(), name);
      const QImage shown = box->grab().toImage();
      QRect ink;
      for (int x = 0; x < shown.width(); ++x) {
        for (int y = 0; y < shown.height(); ++y) {
          const QColor c = shown.pixelColor(x, y);
          if (DarkBlueInk(c)) {
            ink |= QRect(x, y, 1, 1);
          }
        }
      }
      const int drawn = QFontMetrics(box->font()).tightBoundingRect(name).width();
      if (ink.width() < drawn - 2 || ink.left() < 2 || ink.right() > shown.width() - 3 ||
          ink.top() < 1 || ink.bottom() > shown.height() - 2) {
        found << QStringLiteral("%1: ink %2..%3 x %4..%5 of %6 px drawn, in a box %7 x %8")
                     .arg(name)
                     .arg(ink.left())
                     .arg(ink.right())
                     .arg(ink.top())
                     .arg(ink.bottom())
                     .arg(drawn)
                     .arg(shown.width())
                     .arg(shown.height());
      }
    }
    QVERIFY(NoneCut(found));
    // A short name keeps the box's own face and size.
    box->clear();
    Type(box, u"ИВАН"_s);
    QCOMPARE(box->font(), box->parentWidget()->font());
  }

  // Each stop of the keys in turn, with the widest texts the game puts there: the name panel, the
  // board and the commands, every number of the selection panel and its buttons, the save and
  // load panels, the records table with the widest and tallest names and the largest numbers,
  // and the rules.
  void theFocusMarkLeavesEveryTextWhole() {
    Game game;
    QVERIFY(QTest::qWaitForWindowActive(&game.window()));
    const Names names = ExtremeNames(game.label("LabPlayer")->font());
    WriteRecords({Rec(names.widest, 9, 24, 32766, 32767), Rec(names.tallest, 9, 24, 32000, 32767)});
    QStringList found = WalkMarks(game, {u"Tab"_s});
    game.enterName(u"Иван"_s);
    const QStringList board = {u"Right"_s, u"Right"_s, u"Right"_s, u"Down"_s,  u"Left"_s,
                               u"Left"_s,  u"Left"_s,  u"Down"_s,  u"Right"_s, u"Right"_s,
                               u"Right"_s, u"Down"_s,  u"Left"_s,  u"Left"_s,  u"Left"_s};
    found << WalkMarks(game, board + Keys(u"Tab"_s, 7));
    // The numbers row by row, over the levels and on into the games.
    Press(game, Qt::Key_Tab);
    Press(game, Qt::Key_Space);
    found << WalkMarks(game, Keys(u"Right"_s, 10) + QStringList{u"Down"_s} + Keys(u"Left"_s, 10) +
                                 QStringList{u"Down"_s} + Keys(u"Right"_s, 10) + Keys(u"Tab"_s, 2));
    // The save panel, the load panel, the rules and the records, each from the command after the
    // one that opened the panel before.
    for (const int stops : {2, 3, 5, 1 + 5 * 3}) {
      Press(game, Qt::Key_Escape);
      Press(game, Qt::Key_Tab);
      Press(game, Qt::Key_Space);
      found << WalkMarks(game, Keys(u"Tab"_s, stops));
    }
    found.removeDuplicates();
    QVERIFY(NoneCut(found));

    // The hint label with every definition it can show: its letters clear of the mark.
    ui::Label* hint = game.label("LabPod");
    for (const QString& meaning : Meanings) {
      hint->setCaption(meaning);
      const QRect ink = TextInk(hint);
      if (!ink.isNull() && !hint->rect().adjusted(3, 3, -3, -3).contains(ink)) {
        found << u"LabPod: "_s + meaning;
      }
    }
    QVERIFY(NoneCut(found));
  }

  // Where the design's box is too small for its text at the design's font, the letters keep a
  // pixel of air from the box's border, or from the edge of a label without one, and are drawn
  // no narrower than they read at the size they are shown in: 85 % of their width in a bold
  // face, below which its strokes run together, 75 % in a regular one. The numbers of the
  // selection panel, the widest name beside the board, and the save panel's and the records
  // table's headers.
  void squeezedTextsKeepAirAndShape() {
    Game game;
    game.enterName(u"ЖЖЖЖЖЖЖЖ"_s);
    QList<ui::Label*> labels = {game.label("LabPlayer")};
    for (int i = 0; i < kGamesPerLevel; ++i) {
      labels << game.label(QStringLiteral("LabGame(%1)").arg(i));
    }
    for (int i = 0; i < kLevels; ++i) {
      labels << game.label(QStringLiteral("LabUrov(%1)").arg(i));
    }
    for (int i = 0; i < 10; ++i) {
      labels << game.label(QStringLiteral("Label2(%1)").arg(i));
    }
    QStringList found;
    for (ui::Label* label : labels) {
      const auto [first, last] = InkColumns(label);
      const int border = label->border() ? ui::BorderWidth(label->appearance()) : 0;
      const QString what = QStringLiteral("%1 \"%2\"").arg(label->objectName(), label->caption());
      if (first < border + 1 || last > label->QWidget::width() - border - 2) {
        found << QStringLiteral("%1: letters in columns %2..%3 of %4, a border of %5")
                     .arg(what)
                     .arg(first)
                     .arg(last)
                     .arg(label->QWidget::width())
                     .arg(border);
      }
      QFont plain = label->font();
      plain.setPixelSize(label->shownFont().pixelSize());
      const int full = DrawnWidth(plain, label->caption());
      if (last - first + 1 < (plain.bold() ? 0.85 : 0.75) * full - 1) {
        found << QStringLiteral("%1: %2 pixels wide, where its letters at %3 pixels take %4")
                     .arg(what)
                     .arg(last - first + 1)
                     .arg(plain.pixelSize())
                     .arg(full);
      }
    }
    QVERIFY(NoneCut(found));
  }

  // Each line of the rules shows a whole focus mark where the player sees it, not hidden in part
  // under the white box below it, and the mark keeps a pixel clear of the letters of the lines
  // beside it.
  void theRulesLinesShowWholeMarksClearOfTheOtherLines() {
    Game game;
    QVERIFY(QTest::qWaitForWindowActive(&game.window()));
    game.enterName(u"Иван"_s);
    for (const QString& key : Keys(u"Tab"_s, 4) + QStringList{u"Space"_s}) {
      Press(game, QKeySequence::fromString(key)[0].key());
    }
    auto* panel = game.find<QWidget>(u"FrPlayer"_s);
    QList<ui::Label*> lines;
    for (int i = 0; i < 5; ++i) {
      lines << game.label(QStringLiteral("Label6(%1)").arg(i));
    }
    QStringList found;
    for (ui::Label* line : lines) {
      QCOMPARE(QApplication::focusWidget(), line);
      MarkSeen seen = SeeMark(game, panel);
      const QString what = line->objectName() + u": "_s;
      if (const QString why = WholeMark(seen); !why.isEmpty()) {
        found << what + why;
      }
      const QRect edge(line->mapTo(&game.window(), QPoint(0, 0)), line->size());
      if (!edge.contains(seen.box)) {
        found << what + u"its mark reaches beyond it"_s;
      }
      // The mark's two lines and a pixel on either side of them.
      const QRegion band =
          QRegion(seen.box.adjusted(-1, -1, 1, 1)).subtracted(seen.box.adjusted(3, 3, -3, -3));
      for (ui::Label* other : lines) {
        if (other != line && Letters(game, other).intersects(band)) {
          found << what + u"its mark runs within a pixel of the letters of "_s +
                       other->objectName();
        }
      }
      Press(game, Qt::Key_Tab);
    }
    QVERIFY(NoneCut(found));
  }

  // The load list shows one focus mark at a time: on the entry the keys stand on, and on its
  // frame only while it holds no entry to stand on.
  void theLoadListShowsOneMark_data() {
    QTest::addColumn<int>("saved");
    QTest::newRow("two saved games") << 2;
    QTest::newRow("none") << 0;
  }
  void theLoadListShowsOneMark() {
    QFETCH(int, saved);
    Game game;
    QVERIFY(QTest::qWaitForWindowActive(&game.window()));
    QList<SaveRec> recs;
    for (int i = 0; i < saved; ++i) {
      recs << Rec(QStringLiteral("Игрок%1").arg(i), 1, 1, 1, 1);
    }
    WriteRecords(recs);
    game.enterName(u"Иван"_s);
    for (const QString& key : Keys(u"Tab"_s, 3) + QStringList{u"Space"_s}) {
      Press(game, QKeySequence::fromString(key)[0].key());
    }
    auto* list = game.find<ui::ListBox>(u"ListLoad"_s);
    QListWidget* view = list->view();
    QCOMPARE(QApplication::focusWidget(), view);
    MarkSeen seen = SeeMark(game, game.find<QWidget>(u"Fr_Load"_s));
    const QRect frame(view->mapTo(&game.window(), QPoint(0, 0)), view->size());
    if (saved > 0) {
      const QRect entry = view->visualItemRect(view->currentItem())
                              .translated(view->viewport()->mapTo(&game.window(), QPoint(0, 0)));
      QVERIFY2(!seen.box.isEmpty(), "the entry the keys stand on shows nothing");
      QVERIFY2(entry.contains(seen.box),
               qPrintable(QStringLiteral("a mark at %1,%2 %3x%4 beside the entry's at %5,%6 %7x%8")
                              .arg(seen.box.x())
                              .arg(seen.box.y())
                              .arg(seen.box.width())
                              .arg(seen.box.height())
                              .arg(entry.x())
                              .arg(entry.y())
                              .arg(entry.width())
                              .arg(entry.height())));
    } else {
      const QString why = WholeMark(seen);
      QVERIFY2(why.isEmpty(), qPrintable(why));
      QCOMPARE(seen.box, frame);
    }
  }

  // The name box shows what is typed in the middle, as the design sets no text of it at the left.
  void nameBoxCentresItsText() {
    Game game;
    auto* box = game.find<ui::TextBox>(u"T_Igr"_s);
    Type(box, u"ИВАН"_s);
    const QImage shown = box->grab().toImage();
    int first = shown.width();
    int last = -1;
    for (int x = 0; x < shown.width(); ++x) {
      for (int y = 0; y < shown.height(); ++y) {
        const QColor c = shown.pixelColor(x, y);
        if (DarkBlueInk(c)) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
      }
    }
    QVERIFY2(last > first, "no text drawn in the dark blue of the box");
    QVERIFY2(qAbs((first + last) / 2 - shown.width() / 2) <= 3,
             qPrintable(QStringLiteral("text at %1..%2 in a box %3 wide")
                            .arg(first)
                            .arg(last)
                            .arg(shown.width())));
  }
};

QTEST_MAIN(FitTest)
#include "fit_test.moc"
