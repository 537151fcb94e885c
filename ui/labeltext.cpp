// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/labeltext.h"

#include "ui/label.h"

#include <QFontMetrics>

namespace ui {

bool OffersShownText(const Label* label) {
  return !label->accessibleName().isEmpty();
}

QString LabelText::shown() const {
  return label_->caption().trimmed();
}

QString LabelText::text(int startOffset, int endOffset) const {
  const QString all = shown();
  if (endOffset < 0 || endOffset > all.size()) {
    endOffset = int(all.size());
  }
  startOffset = qBound(0, startOffset, endOffset);
  return all.mid(startOffset, endOffset - startOffset);
}

int LabelText::characterCount() const {
  return int(shown().size());
}

// Each letter where the label draws it: the caption in the font and alignment it is drawn with,
// on one line; a caption wrapped over lines gives each letter the place of all of it.
QRect LabelText::characterRect(int offset) const {
  const Label* label = label_;
  const QString all = shown();
  if (offset < 0 || offset >= all.size()) {
    return {};
  }
  const QFontMetrics metrics(label->shownFont());
  const QRect whole = metrics.boundingRect(label->textRect(), label->textFlags(), all);
  QRect letter = whole;
  if (!(label->textFlags() & Qt::TextWordWrap)) {
    letter.setLeft(whole.left() + metrics.horizontalAdvance(all.left(offset)));
    letter.setWidth(qMax(1, metrics.horizontalAdvance(all.at(offset))));
  }
  return QRect(label->mapToGlobal(letter.topLeft()), letter.size());
}

int LabelText::offsetAtPoint(const QPoint& point) const {
  for (int i = 0; i < characterCount(); ++i) {
    if (characterRect(i).contains(point)) {
      return i;
    }
  }
  return -1;
}

}  // namespace ui
