#pragma once

#include "ui/Control.h"
#include "ui/look.h"

#include <QLabel>

namespace ui {

// What labels and images share: an optional border whose look is the Appearance (flat or 3D,
// switchable while the game runs), and a background colour that a transparent control does not
// paint.
class Surface : public Control<QLabel> {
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

 private:
  void updateMargins();

  bool border_ = false;
  int appearance_ = kFlat;
  bool transparent_ = false;
  QColor back_;
};

}  // namespace ui
