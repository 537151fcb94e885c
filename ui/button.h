// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/placed.h"
#include "ui/press.h"

#include <QPushButton>

#include <functional>

namespace ui {

// A push button. Its caption is plain text: an ampersand shows as itself. With the keyboard
// focus, Enter presses it as Space does, and while the player is on the keys it shows the focus
// mark of the game's labels in place of the style's own. A mouse press clicks it on its release by
// the rules of the game's labels (ui/press.h).
class Button : public Placed<QPushButton> {
 public:
  explicit Button(QWidget* parent);

  std::function<void()> onClick;

  void setCaption(const QString& caption);
  QString caption() const { return caption_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool hitButton(const QPoint& at) const override;

 private:
  QString caption_;
  HeldPress press_;
};

}  // namespace ui
