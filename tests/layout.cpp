// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/layout.h"

#include "ui/units.h"

#include <QFile>
#include <QWidget>

#include <utility>

namespace {

// Where the layout file lives in the source tree, as the build gives it.
const QString kLayoutFile = QStringLiteral(ZELVO_LAYOUT);

// Each line begins with # and ends with a newline, so ReadLayout skips the whole block; a line
// without the # would be split into fields and end the program.
const char kLayoutHead[] =
    "# The window's controls as the game opens it, every panel built as its first showing builds\n"
    "# it: name, the control it stands in, left, top, width and height in twips, as the controls\n"
    "# read them back (15 to a logical pixel: a design value between two pixels shows as the "
    "pixel\n"
    "# it lands on), and 1 if shown at start.\n"
    "# window_test compares the window with it control by control. After an intended change of\n"
    "# the layout, write it anew from the window and review the difference:\n"
    "#   cmake --build <build folder> --target regenerate-layout && git diff tests/layout.tsv\n";
// Holds no newline, as ReadLayout compares it with a line whose newline is cut off. If it were
// reworded here but not in the file, the old heading would count as data and fail on its last
// field, which is neither 0 nor 1.
const char kLayoutColumns[] = "name\tparent\tleft\ttop\twidth\theight\tshown";

}  // namespace

Placed PlacedOf(const QWidget* control) {
  const QRect at = control->geometry();
  // The parent's name is read unchecked, so the control must have a parent; those from
  // NamedControls do, being descendants of the window.
  Placed placed{control->objectName(), control->parentWidget()->objectName()};
  placed.left = ui::Twips(at.left());
  placed.top = ui::Twips(at.top());
  placed.width = ui::Twips(at.width());
  placed.height = ui::Twips(at.height());
  // isHidden tells the control's own state: one that stands in a hidden panel without being hidden
  // itself still counts as shown.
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
    if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_"))) {
      named << control;
    }
  }
  return named;
}

void WriteLayout(const QList<QWidget*>& controls) {
  QFile file(kLayoutFile);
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
  QFile file(kLayoutFile);
  // Text turns a CRLF ending into a plain newline; otherwise the carriage return would stay on the
  // last field and fail the 0 or 1 test.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    qFatal("cannot read %s", qPrintable(kLayoutFile));
  }
  QMap<QString, Placed> lines;
  while (!file.atEnd()) {
    QString line = QString::fromUtf8(file.readLine());
    if (line.endsWith(u'\n')) {
      line.chop(1);
    }
    if (line.isEmpty() || line.startsWith(u'#') || line == QLatin1String(kLayoutColumns)) {
      continue;
    }
    // Seven fields: two names, four whole numbers and the shown flag.
    const QStringList fields = line.split(u'\t');
    // The size is tested first, so fields[6] is read only when it exists. The value calls below
    // give an empty string for a missing field, which lets a short line reach the error message
    // with its text.
    bool read = fields.size() == 7 && (fields[6] == u'0' || fields[6] == u'1');
    Placed placed{fields.value(0), fields.value(1)};
    for (auto [at, value] :
         {std::pair{2, &placed.left}, {3, &placed.top}, {4, &placed.width}, {5, &placed.height}}) {
      bool number = false;
      *value = fields.value(at).toInt(&number);
      read = read && number;
    }
    placed.shown = fields.value(6) == u'1';
    // A second line for a name would replace the first in the map and hide it from the comparison,
    // so it is an error.
    if (!read || lines.contains(placed.name)) {
      qFatal("%s: this line does not read, or names its control again: %s", qPrintable(kLayoutFile),
             qPrintable(line));
    }
    lines.insert(placed.name, placed);
  }
  return lines;
}
