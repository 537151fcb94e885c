// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/fit.h"
#include "ui/surface.h"

#include <memory>

namespace ui {

// A label: a caption drawn as plain text, never as markup, in its text color, font and
// alignment. A read of the caption or the text color returns exactly what was last set. A
// disabled label shows its caption greyed and gets no mouse events.
//
// The caption is always drawn whole: one that its font would carry past the label's edges is
// drawn in the same face condensed, or a size smaller, for this label alone; the font that is set
// stays what it was.
class Label : public Surface {
 public:
  explicit Label(QWidget* parent);

  void setCaption(const QString& caption);
  QString caption() const { return caption_; }

  void setForeColor(const QColor& color);
  QColor foreColor() const { return fore_; }

  void setLeftAligned(bool left);
  void setTopAligned(bool top);
  void setWordWrapped(bool wrap);
  // The blanks at the ends of the caption take no room: the caption stands where its letters
  // alone would, as a name filled with blanks to the length of its field stands where the name
  // typed stood. The caption still reads back with its blanks.
  void setLettersOnly(bool on);
  // Labels that are drawn alike, as the numbers of one grid: each in the font in which the
  // captions of all of them fit, so that none stands narrower or smaller than its neighbours.
  static void DrawAlike(const QList<Label*>& labels);
  // The alignment and wrapping the caption is drawn with, as Qt's text flags.
  int textFlags() const;

  // Where the caption is drawn: inside the border with a pixel to spare at its sides, clear of
  // the focus mark where the label takes the focus, and clear of the controls laid over the
  // label's edges, so that none of them hides part of it.
  QRect textRect() const;
  // The font the caption is drawn in.
  QFont shownFont() const;
  QRect inkRect() const override;
  bool showsText() const override;

 protected:
  void paintContent(QPainter& painter) override;

 private:
  QString caption_;
  QColor fore_;
  bool left_ = false;
  bool top_ = false;
  bool wrap_ = false;
  bool lettersOnly_ = false;

  // The last fitting, kept while caption, font, place and flags stay the same.
  struct Fitted {
    QString caption;
    QFont font;
    QRect rect;
    int flags = 0;
    QFont shown;
  };
  mutable Fitted fitted_;
  // The labels drawn alike with this one, and their last fitting.
  struct Alike {
    QList<Label*> labels;
    QFont font;
    QList<FitCase> cases;
    QFont shown;
  };
  std::shared_ptr<Alike> alike_;

  QColor backdrop() const;
  // What is drawn of the caption.
  QString drawn() const;
};

}  // namespace ui
