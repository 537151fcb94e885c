// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/layout.h"

#include "ui/label.h"
#include "ui/units.h"

#include <QFile>
#include <QWidget>

#include <utility>

namespace {

// Where the layout file lives in the source tree, as the build gives it.
const QString kLayoutFile = QStringLiteral(ZELVO_LAYOUT);

const char kLayoutHead[] =
    "# The window's controls as the game opens it, every panel built as its first showing builds\n"
    "# it: name, the control it stands in, left, top, width and height in twips, as the controls\n"
    "# read them back (15 to a logical pixel: a design value between two pixels shows as the "
    "pixel\n"
    "# it lands on), and 1 if shown at start.\n"
    "# window_test compares the window with it control by control. After an intended change of\n"
    "# the layout, write it anew from the window and review the difference:\n"
    "#   cmake --build <build folder> --target regenerate-layout && git diff tests/layout.tsv\n";
// LinesOf drops a line only if it equals this text exactly, so the writer and the reader share the
// one constant. A new column changes the field count that ReadLayout checks as well.
const char kLayoutColumns[] = "name\tparent\tleft\ttop\twidth\theight\tshown";

const QString kLooksFile = QStringLiteral(ZELVO_LOOKS);

// Each line begins with # because that sign alone makes LinesOf skip it.
const char kLooksHead[] =
    "# The look of every label as the game builds it, every panel built, under Fusion's own\n"
    "# palette: name, text colour (desktop: the palette's), background (transparent or a\n"
    "# colour), border (none, or its appearance: 0 flat, 1 sunken), font (its size in pixels,\n"
    "# bold, italic) and the caption's alignment. window_test compares the window with it label\n"
    "# by label; the target regenerate-layout writes it anew with the layout.\n";
const char kLooksColumns[] = "name\ttext\tbackground\tborder\tfont\talignment";

// Opaque red gives #ff0000, and the same red at alpha 128 gives #80ff0000, so a change in
// transparency alone still shows as a difference.
QString ColourName(const QColor& colour) {
  return colour.alpha() == 255 ? colour.name(QColor::HexRgb) : colour.name(QColor::HexArgb);
}

// Reads a file of the tests' own by lines, leaving out its comments and its column names.
QStringList LinesOf(const QString& path, const char* columns) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    // qFatal ends the program, so a missing file cannot pass for an empty list of lines.
    qFatal("cannot read %s", qPrintable(path));
  }
  QStringList lines;
  while (!file.atEnd()) {
    QString line = QString::fromUtf8(file.readLine());
    // readLine keeps the line's end. The last line of the file may have none, so a character is
    // cut only where the end is there.
    if (line.endsWith(u'\n')) {
      line.chop(1);
    }
    if (!line.isEmpty() && !line.startsWith(u'#') && line != QLatin1String(columns)) {
      lines << line;
    }
  }
  return lines;
}

}  // namespace

// The control must have a parent, since the parent's name is read without a check. The controls
// from NamedControls all have one, being found below the window. Left and top count from that
// parent's corner.
Placed PlacedOf(const QWidget* control) {
  const QRect at = control->geometry();
  Placed placed{control->objectName(), control->parentWidget()->objectName()};
  placed.left = ui::Twips(at.left());
  placed.top = ui::Twips(at.top());
  placed.width = ui::Twips(at.width());
  placed.height = ui::Twips(at.height());
  // isHidden tells the control's own state. With isVisible, a control in a closed panel would read
  // as hidden merely because the panel is.
  placed.shown = !control->isHidden();
  return placed;
}

QString Shown(const Placed& placed) {
  return QStringLiteral("in %1 at %2, %3, %4 x %5 twips, %6")
      .arg(placed.parent)
      .arg(placed.left)
      .arg(placed.top)
      .arg(placed.width)
      .arg(placed.height)
      .arg(placed.shown ? QStringLiteral("shown") : QStringLiteral("hidden"));
}

QList<QWidget*> NamedControls(QWidget& window) {
  QList<QWidget*> named;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    const QString name = control->objectName();
    // The names are what the two files are keyed by, so a control without one could not be looked
    // up. The list holds plain pointers, and the widgets still belong to the window.
    if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_"))) {
      named << control;
    }
  }
  return named;
}

void WriteLayout(const QList<QWidget*>& controls) {
  QFile file(kLayoutFile);
  // The old file is emptied first, so a control that has left the window leaves no line behind.
  // Without the Text flag, line ends are written as plain \n on every platform, while LinesOf also
  // reads \r\n.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    qFatal("cannot write %s", qPrintable(kLayoutFile));
  }
  file.write(kLayoutHead);
  file.write(kLayoutColumns);
  file.write("\n");
  for (const QWidget* control : controls) {
    const Placed p = PlacedOf(control);
    file.write(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\n")
                   .arg(p.name, p.parent)
                   .arg(p.left)
                   .arg(p.top)
                   .arg(p.width)
                   .arg(p.height)
                   .arg(p.shown ? 1 : 0)
                   .toUtf8());
  }
}

QMap<QString, Placed> ReadLayout() {
  QMap<QString, Placed> lines;
  for (const QString& line : LinesOf(kLayoutFile, kLayoutColumns)) {
    // Seven fields: two names, four whole numbers and the shown flag.
    const QStringList fields = line.split(u'\t');
    // The size is tested first, which keeps fields[6] within the list on a short line. Below,
    // value() gives an empty string for a missing field, so such a line gets as far as the error
    // message.
    bool read = fields.size() == 7 && (fields[6] == u'0' || fields[6] == u'1');
    Placed placed{fields.value(0), fields.value(1)};
    for (auto [at, value] :
         {std::pair{2, &placed.left}, {3, &placed.top}, {4, &placed.width}, {5, &placed.height}}) {
      bool number = false;
      *value = fields.value(at).toInt(&number);
      // One bad number spoils the line for good: toInt gives 0 for it, which would otherwise pass
      // for a real place.
      read = read && number;
    }
    placed.shown = fields.value(6) == u'1';
    // The repeat has to be found before the insert, because QMap::insert would silently replace
    // the earlier line.
    if (!read || lines.contains(placed.name)) {
      qFatal("%s: this line does not read, or names its control again: %s", qPrintable(kLayoutFile),
             qPrintable(line));
    }
    lines.insert(placed.name, placed);
  }
  return lines;
}

QString LookOf(const QWidget* control) {
  const auto* label = dynamic_cast<const ui::Label*>(control);
  // The empty result is how WriteLooks tells labels from other controls.
  if (!label) {
    return {};
  }
  const QFont font = label->font();
  const int flags = label->textFlags();
  // The order is that of kLooksColumns after the name. A plain label might give desktop,
  // transparent, none, 13 px bold, left top. The appearance is written only with a border, so
  // changing it on a borderless label leaves the look as it was.
  const QStringList fields = {
      label->foreColor().isValid() ? ColourName(label->foreColor()) : QStringLiteral("desktop"),
      label->transparent() ? QStringLiteral("transparent") : ColourName(label->backColor()),
      label->border() ? QString::number(label->appearance()) : QStringLiteral("none"),
      QStringLiteral("%1 px%2%3")
          .arg(font.pixelSize())
          .arg(font.bold() ? QStringLiteral(" bold") : QString())
          .arg(font.italic() ? QStringLiteral(" italic") : QString()),
      QStringLiteral("%1 %2%3").arg(
          (flags & Qt::AlignLeft) ? QStringLiteral("left") : QStringLiteral("centre"),
          (flags & Qt::AlignTop) ? QStringLiteral("top") : QStringLiteral("middle"),
          (flags & Qt::TextWordWrap) ? QStringLiteral(" wrapped") : QString()),
  };
  return fields.join(u'\t');
}

void WriteLooks(const QList<QWidget*>& controls) {
  QFile file(kLooksFile);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    qFatal("cannot write %s", qPrintable(kLooksFile));
  }
  file.write(kLooksHead);
  file.write(kLooksColumns);
  file.write("\n");
  for (const QWidget* control : controls) {
    const QString look = LookOf(control);
    if (!look.isEmpty()) {
      file.write((control->objectName() + u'\t' + look + u'\n').toUtf8());
    }
  }
}

QMap<QString, QString> ReadLooks() {
  QMap<QString, QString> looks;
  for (const QString& line : LinesOf(kLooksFile, kLooksColumns)) {
    // Six fields: the name and the five of the look.
    const QStringList fields = line.split(u'\t');
    // split keeps empty fields, so a line with an empty field still counts six, and one with a tab
    // too many is refused.
    if (fields.size() != 6 || looks.contains(fields[0])) {
      qFatal("%s: this line does not read, or names its label again: %s", qPrintable(kLooksFile),
             qPrintable(line));
    }
    // Joined again with tabs, the fields are the very string LookOf returns, so a test can compare
    // the two directly.
    looks.insert(fields[0], fields.mid(1).join(u'\t'));
  }
  return looks;
}
