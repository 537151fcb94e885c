// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/textbox.h"

#include "ui/codes.h"
#include "ui/fit.h"
#include "ui/look.h"

#include <QEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

namespace ui {
namespace {

// Keeps the characters the filter holds and tells the box when it dropped one.
class CharacterFilter : public QValidator {
 public:
  CharacterFilter(std::function<bool(QChar)> keep, std::function<void()> dropped, QObject* parent)
      : QValidator(parent), keep_(std::move(keep)), dropped_(std::move(dropped)) {}

  State validate(QString& input, int& pos) const override {
    QString kept;
    int newPos = pos;
    for (qsizetype i = 0; i < input.size(); ++i) {
      if (keep_(input[i])) {
        kept += input[i];
      } else if (i < pos) {
        --newPos;
      }
    }
    if (kept.size() < input.size()) {
      dropped_();
    }
    input = kept;
    pos = newPos;
    return Acceptable;
  }

 private:
  std::function<bool(QChar)> keep_;
  std::function<void()> dropped_;
};

}  // namespace

TextBox::TextBox(QWidget* parent) : Placed<QLineEdit>(parent), designFont_(font()) {
  // The text stands in the middle of the box, as every text of the window not set at the left.
  setAlignment(Qt::AlignCenter);
  setAttribute(Qt::WA_NoMousePropagation);
  setMouseTracking(true);
  SetSelectionColors(this);
  connect(this, &QLineEdit::textChanged, this, [this] {
    FollowText();
    if (onChange) {
      onChange();
    }
  });
}

// A centred box hides its prompt while it has the focus, so an empty box with a prompt stands at
// the left, where the prompt shows behind the cursor; the first key centres the text again.
void TextBox::FollowText() {
  const bool prompting = text().isEmpty() && !placeholderText().isEmpty();
  setAlignment(prompting ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
  FitText();
}

// Where the box draws its line: inside its frame and the line edit's own margins, less a pixel
// at each end for the cursor.
QRect TextBox::TextArea() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  return contents.marginsRemoved(textMargins()).adjusted(3, 1, -3, -1);
}

// A name wider than the box would scroll its first letters out of sight as it is typed: the box
// draws it condensed, or a size smaller, until all of it shows, and in its own face again once
// it fits.
void TextBox::FitText() {
  const QFont fitted = FitFont(designFont_, text(), TextArea(), Qt::AlignCenter);
  if (fitted == font()) {
    return;
  }
  fitting_ = true;
  setFont(fitted);
  fitting_ = false;
}

void TextBox::changeEvent(QEvent* event) {
  // A face given from outside, by the box's owner or its parent, becomes the one to fit from.
  if (event->type() == QEvent::FontChange && !fitting_) {
    designFont_ = font();
    QLineEdit::changeEvent(event);
    FitText();
    return;
  }
  QLineEdit::changeEvent(event);
}

void TextBox::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  FitText();
}

void TextBox::setPrompt(const QString& prompt) {
  setPlaceholderText(prompt);
  FollowText();
}

void TextBox::setForeColor(const QColor& color) {
  SetTextColor(this, color);
  FadePrompt();
}

void TextBox::setBackColor(const QColor& color) {
  SetBaseColor(this, color);
  FadePrompt();
}

// The prompt is a grey of the box's own background: as far from it as a text must stand, and no
// further, so that it reads as a prompt and not as a name typed.
void TextBox::FadePrompt() {
  QPalette p = palette();
  const QColor back = p.color(QPalette::Active, QPalette::Base);
  const QColor ink = Contrast(Qt::black, back) > Contrast(Qt::white, back) ? Qt::black : Qt::white;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::PlaceholderText, Faded(ink, back, kReadable));
  }
  setPalette(p);
}

// A screen reader hears the tooltip as the box's description, in plain words.
void TextBox::setToolTipText(const QString& text) {
  tip_ = text;
  setToolTip(PlainToolTip(text));
  setAccessibleDescription(text.trimmed());
}

void TextBox::setCharacterFilter(std::function<bool(QChar)> keep) {
  const auto refused = [this] { refused_ = refused_ || taking_ > 0; };
  setValidator(new CharacterFilter(std::move(keep), refused, this));
}

// Every key, paste and drop reaches the box as an event; a refusal is told once the box has
// taken all of it. Text set by code is the game's own and never refused aloud.
bool TextBox::event(QEvent* event) {
  ++taking_;
  const bool done = QLineEdit::event(event);
  --taking_;
  if (taking_ == 0 && refused_) {
    refused_ = false;
    if (onRefuse) {
      onRefuse();
    }
  }
  return done;
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  int code = 0;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    code = kEnterKey;
  } else if (!event->text().isEmpty()) {
    code = event->text().at(0).unicode();
  }
  if (code != 0 && onKeyPress) {
    onKeyPress(code);
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace ui
