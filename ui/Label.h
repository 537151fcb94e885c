#pragma once

#include "ui/Surface.h"

namespace ui {

// A label: a caption drawn as plain text, never as markup, in its text colour, font and
// alignment. A read of the caption or the text colour returns exactly what was last set. A
// disabled label shows its caption greyed and gets no mouse events.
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

 protected:
  void paintContent(QPainter& painter) override;

 private:
  QString caption_;
  QColor fore_;
  bool left_ = false;
  bool top_ = false;
  bool wrap_ = false;
};

}  // namespace ui
