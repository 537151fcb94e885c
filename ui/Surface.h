#pragma once

#include "ui/Control.h"
#include "ui/look.h"

#include <QWidget>

class QPainter;

namespace ui {

// What labels and images share: an optional border whose look is the Appearance (flat or 3D,
// switchable while the game runs), and a background colour that a transparent control does not
// paint. Each paints itself with one painter: background, content, border.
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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  // The inside of the border.
  QRect inside() const;
  virtual void paintContent(QPainter& painter) = 0;

 private:
  void updateMargins();

  bool border_ = false;
  int appearance_ = kFlat;
  bool transparent_ = false;
  QColor back_;
};

}  // namespace ui
