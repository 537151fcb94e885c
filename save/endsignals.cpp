// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/endsignals.h"

#include <signal.h>

#include <atomic>
#include <cerrno>
#include <initializer_list>

namespace savefile {
namespace {

// How many saves are under way, and the signal that came during one, 0 for none. The signal's
// handler may run on any thread of the program, so both are atomic, and free of locks.
std::atomic<int> savesUnderWay{0};
std::atomic<int> waitingSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

// Ends the game as the signal does where nothing handles it: the handler goes, and the signal is
// raised again. Raised inside the handler, it waits until the handler returns.
void EndBy(int signal) {
  struct sigaction plain = {};
  plain.sa_handler = SIG_DFL;
  ::sigemptyset(&plain.sa_mask);
  ::sigaction(signal, &plain, nullptr);
  ::raise(signal);
}

// The signal is noted before the saves are counted, and a save that ends counts itself out
// before it looks for a noted signal, so that whichever comes last ends the game.
void OnEndSignal(int signal) {
  const int kept = errno;
  waitingSignal.store(signal);
  if (savesUnderWay.load() == 0) {
    EndBy(signal);
  }
  errno = kept;
}

}  // namespace

void EndSignalsWaitForSaves() {
  struct sigaction handled = {};
  handled.sa_handler = OnEndSignal;
  handled.sa_flags = SA_RESTART;
  ::sigemptyset(&handled.sa_mask);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    ::sigaddset(&handled.sa_mask, signal);
  }
  // A signal the program was started to ignore, as SIGHUP under nohup, stays ignored.
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction before = {};
    if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN) {
      ::sigaction(signal, &handled, nullptr);
    }
  }
}

SaveUnderWay::SaveUnderWay() {
  savesUnderWay.fetch_add(1);
}

SaveUnderWay::~SaveUnderWay() {
  if (savesUnderWay.fetch_sub(1) == 1) {
    const int signal = waitingSignal.load();
    if (signal != 0) {
      EndBy(signal);
    }
  }
}

}  // namespace savefile
