// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/placed.h"

#include <QLineEdit>

#include <functional>

namespace ui {

// A one-line text box. Change runs after every change of the text, typed or set by code; KeyPress
// receives the character code of each key typed (kEnterKey for Enter) before the box takes the key;
// Refuse runs when the character filter has dropped a character typed or pasted, once the box has
// taken the rest.
class TextBox : public Placed<QLineEdit> {
 public:
  explicit TextBox(QWidget* parent);

  std::function<void()> onChange;
  std::function<void(int)> onKeyPress;
  std::function<void()> onRefuse;

  // The text color and the background; the prompt is drawn in a grey that reads on it.
  void setForeColor(const QColor& color);
  void setBackColor(const QColor& color);
  void setToolTipText(const QString& text);
  // A greyed prompt that the empty box shows; it is not the box's text.
  void setPrompt(const QString& prompt);
  // Characters the filter refuses are dropped as they are typed or pasted.
  void setCharacterFilter(std::function<bool(QChar)> keep);
  QString toolTipText() const { return tip_; }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FollowText();
  void FitText();
  void FadePrompt();
  QRect TextArea() const;

  QString tip_;
  // The face the box was given; a name too wide for it is drawn condensed or smaller.
  QFont designFont_;
  bool fitting_ = false;
  // How deep the box is in taking events (one may bring others), and whether the filter dropped a
  // character meanwhile.
  int taking_ = 0;
  bool refused_ = false;
};

}  // namespace ui
