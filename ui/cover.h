// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/placed.h"

#include <QList>
#include <QWidget>

namespace ui {

// A cover over a part of the window that is shown while any of the given panels is shown and
// takes every mouse event there, painted in the window's bare background. A panel shorter than
// what it has to hide thus still leaves nothing under it to be clicked, nor any piece of it to be
// seen below its frame.
class Cover : public Placed<QWidget> {
 public:
  Cover(QWidget* parent, const QList<QWidget*>& panels);

  void setBackColor(const QColor& color);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void follow();

  QList<QWidget*> panels_;
  QColor back_;
};

}  // namespace ui
