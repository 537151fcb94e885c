// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/control.h"

#include <QKeySequence>
#include <QList>
#include <QMargins>
#include <QWidget>

#include <functional>

class QShortcut;

namespace ui {

// Where a window's frame goes on a screen: the client area and the frame around it centred on the
// screen's available area, and moved right and down as far as it takes for the frame's top-left
// corner, where its title bar begins, to stay on that area, however small the screen.
QPoint FramePlace(const QRect& available, const QSize& client, const QMargins& frame);

// The game's one window. Its client area is sized in twips and centred with its frame on the
// screen when first shown (FramePlace); it can be resized, minimised and closed but not maximised,
// and its controls keep their places whatever its size. A close request from any source asks
// onCloseRequest, which may cancel it; mouse moves over the window's own background, not over a
// control, reach onMouseMove. Keys that no control takes reach onKeyDown; Tab and Shift+Tab ask
// onTab where the focus goes next; onAction runs after every click of a control, by mouse, key or
// screen reader. onFocusIn learns where the focus comes from when it comes to a control of the
// window, before a screen reader is told, so that the words the control says can suit the move.
class Form : public QWidget {
 public:
  Form();

  // A key of the window, such as Ctrl+S, that runs act wherever the focus stands in the window,
  // as long as can says it may at the moment it is pressed; while it may not, the key goes on
  // to the control with the focus as if it meant nothing, and a text box always takes the letters
  // typed into it. On a keyboard of another alphabet the key keeps its Latin letter.
  void bindKey(const QKeySequence& key, std::function<bool()> can, std::function<void()> act);

  std::function<void(bool& cancel)> onCloseRequest;
  std::function<void(const MouseMove&)> onMouseMove;
  std::function<void(int key, int shift)> onKeyDown;
  std::function<bool(bool forward)> onTab;
  std::function<void()> onAction;
  std::function<void(QWidget* from, QWidget* to)> onFocusIn;

  void setClientSize(int width, int height);
  void setCaption(const QString& caption) { setWindowTitle(caption); }
  QString caption() const { return windowTitle(); }
  void setBackColor(const QColor& color);

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Key {
    QShortcut* shortcut;
    std::function<bool()> can;
  };

  void place();

  bool placed_ = false;
  // Whether the window has been placed with its frame's real size.
  bool framed_ = false;
  QList<Key> keys_;
};

}  // namespace ui
