// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/control.h"

#include <QWidget>

#include <functional>

namespace ui {

// The game's one window. Its client area is sized in twips and centred on the screen when first
// shown; it can be resized, minimised and closed but not maximised, and its controls keep their
// places whatever its size. A close request from any source asks onCloseRequest, which may cancel
// it; mouse moves over the window's own background, not over a control, reach onMouseMove. Keys
// that no control takes reach onKeyDown; Tab and Shift+Tab ask onTab where the focus goes next;
// onAction runs after every click of a control, by mouse, key or screen reader.
class Form : public QWidget {
 public:
  Form();

  std::function<void(bool& cancel)> onCloseRequest;
  std::function<void(const MouseMove&)> onMouseMove;
  std::function<void(int key, int shift)> onKeyDown;
  std::function<bool(bool forward)> onTab;
  std::function<void()> onAction;

  void setClientSize(int width, int height);
  void setCaption(const QString& caption) { setWindowTitle(caption); }
  QString caption() const { return windowTitle(); }
  void setBackColor(const QColor& color);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  bool placed_ = false;
};

}  // namespace ui
