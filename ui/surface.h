// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/control.h"
#include "ui/look.h"

#include <QWidget>

class QPainter;
class QRegion;

namespace ui {

// What labels and images share: an optional border whose look is the Appearance (flat or 3D,
// switchable while the game runs), and a background color that a transparent control does not
// paint. Each paints itself with one painter: background, content, border. While the player is on
// the keys, the control with the keyboard focus shows the focus mark over the edge of the part of
// it that shows, leaving out
// any letters of the labels it overlaps.
class Surface : public Control<QWidget> {
 public:
  explicit Surface(QWidget* parent);

  void setBorder(bool on);
  bool border() const { return border_; }
  void setAppearance(int appearance);
  int appearance() const { return appearance_; }

  void setBackColor(const QColor& color);
  QColor backColor() const { return back_; }
  void setTransparent(bool on);
  bool transparent() const { return transparent_; }
  // The pixels its text covers, none for a control that shows no text.
  virtual QRect inkRect() const { return {}; }
  virtual bool showsText() const { return false; }
  // The part of the control that shows, where its focus mark lies: all of it but the strips along
  // its edges that a shown control of its panel laid over it hides, by painting there or by
  // writing its own text there.
  QRect shownPart() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // The inside of the border.
  QRect inside() const;
  // The part of an area of the control that the controls laid over it leave: where one of them
  // lies across a whole edge of the area, that strip is left out.
  QRect uncovered(QRect area) const;
  virtual void paintContent(QPainter& painter) = 0;

 private:
  void updateMargins();
  // Where the focus mark may be painted: all of the control but the letters of the others of its
  // panel that reach into it.
  QRegion markRegion() const;

  bool border_ = false;
  int appearance_ = kFlat;
  bool transparent_ = false;
  QColor back_;
};

}  // namespace ui
