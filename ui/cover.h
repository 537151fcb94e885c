// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QWidget>

namespace ui {

// A see-through cover over a part of the window that is shown while any of the given panels is
// shown and takes every mouse event there. A panel shorter than what it has to hide thus still
// leaves nothing under it to be clicked, and its looks stay exactly as they are: the cover paints
// nothing, so what lies under it shows through.
class Cover : public QWidget {
 public:
  Cover(QWidget* parent, const QList<QWidget*>& panels);

  void place(int left, int top, int width, int height);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void follow();

  QList<QWidget*> panels_;
};

}  // namespace ui
