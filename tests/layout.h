// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's layout file, tests/layout.tsv: one line for every control the design names, with
// the control it stands in, its place and size in twips and whether it is shown at start. Beside
// it, tests/looks.tsv: one line for every label, with its text colour, background, border, font
// and alignment. The window test compares the window with both; the target regenerate-layout
// writes them anew.

#include <QList>
#include <QMap>
#include <QString>

class QWidget;

struct Placed {
  QString name;
  QString parent;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool shown = false;
};

// A control as the window has it, in twips as the controls read them back.
Placed PlacedOf(const QWidget* control);
// A control's place for a test's message: its parent, place, size and whether shown.
QString Shown(const Placed& placed);

// The controls the design names (Qt's own inner widgets have names of Qt's), each parent's
// children from the bottom of its stack up, each followed by its own.
QList<QWidget*> NamedControls(QWidget& window);

// Writes the layout file from these controls, in their order.
void WriteLayout(const QList<QWidget*>& controls);
// The layout file's lines by control name; a line that does not read ends the test program.
QMap<QString, Placed> ReadLayout();

// A label's look as one line of the looks file after its name: text colour, background, border,
// font and alignment, separated by tabs; empty for a control that is no label.
QString LookOf(const QWidget* control);
// Writes the looks file from the labels among these controls, in their order.
void WriteLooks(const QList<QWidget*>& controls);
// The looks file's lines by label name, each the fields after the name as LookOf gives them.
QMap<QString, QString> ReadLooks();
