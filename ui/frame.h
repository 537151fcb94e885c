// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/control.h"

#include <QFrame>
#include <QPointer>

#include <functional>

namespace ui {

// A panel: a rectangle of its own background color, edged with an etched line that carries the
// panel's caption in the dialog font, holding other controls. Its children are placed from its
// top-left corner and inherit its font.
class Frame : public Control<QFrame> {
 public:
  explicit Frame(QWidget* parent);

  void setCaption(const QString& caption);
  QString caption() const { return caption_; }
  void setBackColor(const QColor& color);
  QColor backColor() const { return back_; }
  void setForeColor(const QColor& color);
  QColor foreColor() const { return fore_; }
  // A panel that is hidden takes the keyboard focus with it, back to the control that held it
  // when the panel was shown, or to the window where that one can no longer take it: no key
  // ever reaches a control of a hidden panel. A panel that is shown drops every mouse press held
  // from before, so that nothing it covers takes its release.
  void setVisible(bool visible) override;

  // A panel's controls may be made the first time it is shown, or when ensureBuilt() asks for
  // them: a panel the player never opens costs nothing at start-up.
  void setBuilder(std::function<void()> build) { build_ = std::move(build); }
  void ensureBuilt();
  bool built() const { return !build_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  std::function<void()> build_;
  QPointer<QWidget> focus_before_;
  QColor back_;
  QColor fore_;
};

}  // namespace ui
