// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace ui {

// How a screen reader takes a control. By default a label is text, a label or image that takes
// clicks is a button, a panel is a group named by its caption and the window is the one frame.
enum class Spoken {
  Default,
  // A panel shown over the board that asks something: its name is its title, its description
  // what it asks.
  Dialog,
  // A panel whose controls stand in rows and columns: the table itself (see SpeakAsTable).
  Table,
  // A line of text to be read, even where a click on it closes its panel.
  Text,
  // One of a group of which one is picked: spoken as a radio button, checked when picked.
  Choice,
  // Nothing to a screen reader: part of a picture that another control speaks for.
  Silent,
};

void SpeakAs(QWidget* control, Spoken role);
Spoken SpokenAs(const QWidget* control);

// A choice that is picked is spoken as checked; a screen reader hears the change.
void SetPicked(QWidget* choice, bool picked);
bool IsPicked(const QWidget* choice);

// A label whose caption shows something other than the words it says, such as a question spelled
// out letter by letter, is named by the given words while it shows that caption.
void SpeakCaptionAs(QWidget* label, const QString& caption, const QString& words);

// A label that shows a value is named by what the value means and the value: "Рейтинг: 0,83".
void SpeakWithMeaning(QWidget* label, const QString& meaning);

// A label whose words its panel says in its own description: a screen reader takes it as a label
// of the panel, and does not read it out again when the panel opens.
void SpeakAsWordsOf(QWidget* label, QWidget* panel);
QWidget* WordsOf(const QWidget* label);

// Controls that stand in rows and columns, spoken as a table with the given name: the rows of
// cells, from the top, each from the left, and the headers of the columns, if any. A row whose
// first cell is hidden is not in the table. Where the panel is spoken as a table it is the table;
// otherwise the table stands in the panel, in the place of the cells and headers.
void SpeakAsTable(QWidget* panel, const QString& name, const QList<QWidget*>& headers,
                  const QList<QList<QWidget*>>& rows);

// The words a screen reader reads as the control's description, in place of its tooltip; empty
// words give it none. SpeakTooltip gives it its tooltip again. A screen reader reads the words
// afresh each time it presents the control: no event tells it of a change, as the desktop's
// bridge would send it the control in place of the words, which a screen reader fails on.
void SpeakDescription(QWidget* control, const QString& words);
void SpeakTooltip(QWidget* control);

// The description of a control that the focus has come to, in two parts: the arrival words, which
// a screen reader hears as it presents the control the focus came to (where the focus stands in
// a row read whole, news), and the standing words, which it hears whenever it asks again, as its
// "where am I" does (what the control does). A screen reader asks for the words many times as it
// presents a control once; the arrival words answer it for kArrivalMs from its first question,
// until a key is pressed after it, and only while the control has the focus. ArriveAt starts an
// arrival: the focus has just come to the control. SpeakOnArrival may change both parts meanwhile,
// as a board laid out anew does.
inline constexpr int kArrivalMs = 2000;
struct ArrivalWords {
  QString arrival;
  QString standing;
};
void ArriveAt(QWidget* control);
void SpeakOnArrival(QWidget* control, const ArrivalWords& words);

// The words a cell of a table says when a screen reader reads its whole row, as one does when the
// focus comes to the row from elsewhere. Read alone, as the focus moves along its row, the cell
// says its name. ReadWithItsRow tells whether the row of the cell that has just taken the focus
// is read whole.
void SpeakInRowAs(QWidget* cell, const QString& words);
bool ReadWithItsRow(const QWidget* cell);

// Tells a screen reader something at once, whatever control it stands on: what a move did, a
// definition. It hears the text as a notification of the window. Announcements counts them, so
// that a caller can tell whether anything was announced since it last looked.
void Announce(QWidget* window, const QString& text);
int Announcements();

}  // namespace ui
