// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

class QWidget;

namespace ui {

// A press of the left mouse button on a control, held until its release. The release acts only
// where the press and the release both reach the control as it stands at the release: it is
// shown and enabled, and nothing of its window lies over either place. A press held while a panel
// is shown is dropped, so that nothing under the panel, nor on a panel hidden and shown again
// meanwhile, takes it.
class HeldPress {
 public:
  void press(QPoint at);
  // Whether the press is held still: not released, and no panel shown since.
  bool held() const;
  // Whether a release at that place, in the control's pixels, would act now.
  bool reaches(const QWidget* control, QPoint at) const;
  // The release: whether it acts. The press is over either way.
  bool release(const QWidget* control, QPoint at);

 private:
  bool held_ = false;
  QPoint at_;
  unsigned showings_ = 0;
};

// Drops every press held at this moment; a panel calls it as it is shown.
void DropHeldPresses();

}  // namespace ui
