// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace ui {

// A short wait on the window's own thread that leaves the window alive: while it lasts the
// pointer shows busy and the window keeps painting, but whatever the player types or clicks
// meanwhile, and a request to close the window, is dropped rather than kept for later, so that
// nothing reaches the controls until the wait is over.
// Whether a busy wait runs its pause now, while the window takes no answer from the player.
bool BusyWaiting();

class BusyWait {
 public:
  BusyWait() = default;
  // The pointer as it was before the first pause.
  ~BusyWait();
  BusyWait(const BusyWait&) = delete;
  BusyWait& operator=(const BusyWait&) = delete;

  // Runs the window's events for the given milliseconds; the first pause shows the busy pointer.
  void pause(int ms);

 private:
  bool pointerBusy_ = false;
};

}  // namespace ui
