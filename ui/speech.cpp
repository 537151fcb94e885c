// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/speech.h"

#include "ui/label.h"
#include "ui/spoken.h"
#include "ui/tables.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QVariantHash>

namespace ui {
namespace {

// What a control says is kept with it, as properties of its own.
constexpr char kRole[] = "zelvoSpokenAs";
constexpr char kPicked[] = "zelvoPicked";
constexpr char kCaptions[] = "zelvoSpokenCaptions";
constexpr char kMeaning[] = "zelvoMeaning";
constexpr char kWordsOf[] = "zelvoWordsOf";
constexpr char kDescription[] = "zelvoDescription";
constexpr char kStanding[] = "zelvoStanding";
constexpr char kArrivalAsked[] = "zelvoArrivalAsked";
constexpr char kArrivalKeys[] = "zelvoArrivalKeys";
constexpr char kInRow[] = "zelvoInRow";
constexpr char kAnnouncementCount[] = "zelvoAnnouncementCount";
// The announcers a window keeps.
constexpr int kAnnouncers = 8;

int announcements = 0;
// The keys pressed so far, which end an arrival once it has been asked for.
int keys_pressed = 0;

// The time since the program started, which the arrival words are measured in.
qint64 Now() {
  static const QElapsedTimer clock = [] {
    QElapsedTimer started;
    started.start();
    return started;
  }();
  return clock.elapsed();
}

}  // namespace

void SpeakAs(QWidget* control, Spoken role) {
  control->setProperty(kRole, int(role));
}

Spoken SpokenAs(const QWidget* control) {
  // A control that was given no role has no such property; that reads as 0, which is
  // Spoken::Default.
  return Spoken(control->property(kRole).toInt());
}

void SetPicked(QWidget* choice, bool picked) {
  // An unset property reads as false, so unpicking a choice that was never picked sends no event
  // either.
  if (IsPicked(choice) == picked) {
    return;
  }
  choice->setProperty(kPicked, picked);
  // The event names the states that changed, not their new values, so checked is set for unpicking
  // too.
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(choice, changed);
  QAccessible::updateAccessibility(&event);
}

bool IsPicked(const QWidget* choice) {
  return choice->property(kPicked).toBool();
}

void SpeakCaptionAs(QWidget* label, const QString& caption, const QString& words) {
  QVariantHash captions = label->property(kCaptions).toHash();
  const bool changed = captions.value(caption).toString() != words;
  captions.insert(caption, words);
  label->setProperty(kCaptions, captions);
  // A screen reader that keeps the names it has read (Orca 48 does) hears the new words of the
  // caption the label shows now.
  if (const auto* shown = dynamic_cast<const Label*>(label);
      changed && shown && shown->caption() == caption) {
    TellNameChanged(label);
  }
}

void SpeakWithMeaning(QWidget* label, const QString& meaning) {
  label->setProperty(kMeaning, meaning);
}

void SpeakAsWordsOf(QWidget* label, QWidget* panel) {
  // The property holds a plain pointer, so the panel must outlive every later WordsOf call on this
  // label.
  label->setProperty(kWordsOf, QVariant::fromValue<QObject*>(panel));
}

QWidget* WordsOf(const QWidget* label) {
  return qobject_cast<QWidget*>(label->property(kWordsOf).value<QObject*>());
}

void SpeakDescription(QWidget* control, const QString& words) {
  control->setProperty(kDescription, words);
  control->setProperty(kStanding, QVariant());
}

void SpeakTooltip(QWidget* control) {
  control->setProperty(kDescription, QVariant());
  control->setProperty(kStanding, QVariant());
}

void ArriveAt(QWidget* control) {
  control->setProperty(kArrivalAsked, QVariant());
}

void SpeakOnArrival(QWidget* control, const ArrivalWords& words) {
  control->setProperty(kDescription, words.arrival);
  control->setProperty(kStanding, words.standing);
}

std::optional<QString> SpokenDescription(const QWidget* control) {
  const QVariant words = control->property(kDescription);
  if (!words.isValid()) {
    return std::nullopt;
  }
  const QVariant standing = control->property(kStanding);
  if (!standing.isValid()) {
    return words.toString();
  }
  const QVariant asked = control->property(kArrivalAsked);
  const bool arriving =
      control->hasFocus() &&
      (!asked.isValid() || (Now() - asked.toLongLong() < kArrivalMs &&
                            control->property(kArrivalKeys).toInt() == keys_pressed));
  return arriving ? words.toString() : standing.toString();
}

std::optional<QString> AskDescription(QWidget* control) {
  if (control->property(kStanding).isValid() && control->hasFocus() &&
      !control->property(kArrivalAsked).isValid()) {
    control->setProperty(kArrivalAsked, Now());
    control->setProperty(kArrivalKeys, keys_pressed);
  }
  return SpokenDescription(control);
}

void NoteKeyPressed() {
  ++keys_pressed;
}

// A cell that says other words now is renamed for a screen reader, so that it reads the row with
// them whenever it comes to it.
void SpeakInRowAs(QWidget* cell, const QString& words) {
  if (InRowWords(cell) == words) {
    return;
  }
  cell->setProperty(kInRow, words);
  const TableSpec* table = MemberOf(cell);
  if (table && table->readsInRow(cell)) {
    TellNameChanged(cell);
  }
}

QString InRowWords(const QWidget* cell) {
  return cell->property(kInRow).toString();
}

bool ReadWithItsRow(const QWidget* cell) {
  const TableSpec* table = MemberOf(cell);
  return table && table->readsInRow(cell);
}

void TellNameChanged(QWidget* control) {
  QAccessibleEvent changed(control, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

QString SpokenCaption(const QWidget* label, const QString& caption) {
  if (caption.trimmed().isEmpty()) {
    return {};
  }
  // The lookup takes the caption untrimmed, as it was given to SpeakCaptionAs. isValid tells a
  // missing entry from words that are empty. With the meaning "Score" and no words given, " 12 "
  // becomes "Score: 12".
  const QVariant words = label->property(kCaptions).toHash().value(caption);
  const QString said = words.isValid() ? words.toString() : caption.trimmed();
  const QString meaning = label->property(kMeaning).toString();
  return meaning.isEmpty() ? said : meaning + QStringLiteral(": ") + said;
}

Announcer::Announcer(QWidget* window) : QWidget(window) {
  setObjectName(QStringLiteral("Announcer"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 0, 0);
  hide();
}

// A screen reader speaks a notification when it is told that one shows; the announcer itself stays
// hidden, so that nothing of the window changes.
void Announcer::say(const QString& text, int count) {
  setProperty(kAnnouncementCount, count);
  // A screen reader that keeps the names it has read (Orca 48 does) is told of the new words.
  if (text != text_) {
    text_ = text;
    TellNameChanged(this);
  }
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

int Announcements() {
  return announcements;
}

// A screen reader reads a notification's words when it comes to the event, which may be after
// the next announcement on a busy machine: each announcement goes to an announcer of its own,
// the one longest unused of a few, and keeps its words until that one is used again.
void Announce(QWidget* window, const QString& text) {
  ++announcements;
  Announcer* oldest = nullptr;
  int count = 0;
  for (QObject* child : window->children()) {
    if (auto* announcer = dynamic_cast<Announcer*>(child)) {
      ++count;
      if (!oldest || announcer->property(kAnnouncementCount).toInt() <
                         oldest->property(kAnnouncementCount).toInt()) {
        oldest = announcer;
      }
    }
  }
  if (count < kAnnouncers) {
    oldest = new Announcer(window);
  }
  oldest->say(text, announcements);
}

}  // namespace ui
