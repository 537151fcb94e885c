// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the toolkit layer keeps of the words a screen reader hears, for the interfaces that tell
// them (ui/accessible.cpp): the spoken names of captions, the meanings of values, and the
// controls of a window through which it announces.

#include "ui/speech.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace ui {

// The name a label says for the caption it shows: the words given for that caption, or else the
// caption without its blanks at either end, after what its value means.
QString SpokenCaption(const QWidget* label, const QString& caption);

// The words given for the description of a control, if any (SpeakDescription, SpeakOnArrival),
// and for a cell when its whole row is read (SpeakInRowAs). AskDescription answers a screen
// reader's question for them: the first question after an arrival starts its time.
std::optional<QString> SpokenDescription(const QWidget* control);
std::optional<QString> AskDescription(QWidget* control);
// A key has been pressed: the arrivals already asked for are over.
void NoteKeyPressed();
QString InRowWords(const QWidget* cell);

// Tells a screen reader that a control's name has changed, where the words it says have changed
// without a change of its caption or name.
void TellNameChanged(QWidget* control);

// A control through which a window announces: never shown, never in reach of the mouse or the
// keys; each announcement tells a screen reader that it shows, with the new text and the count of
// announcements it makes (its property "zelvoAnnouncementCount").
class Announcer : public QWidget {
 public:
  explicit Announcer(QWidget* window);

  void say(const QString& text, int count);
  QString text() const { return text_; }

 private:
  QString text_;
};

}  // namespace ui
