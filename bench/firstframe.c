// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures how long a program takes to put its first complete frame on an X screen, and how much
// memory it held by then.
//
//   firstframe [-v] <quiet-ms> -- <program> [args...]
//
// The clock starts at the fork. The window is the first top-level window mapped afterwards whose
// _NET_WM_PID is the started program or one of its descendants (so that a wrapper such as
// /usr/bin/time may stand in between), or simply the first one mapped when it has no such
// property. Every damage reported on that window is timed; once none has come for <quiet-ms>, the
// last one marks the first complete frame. Meant for a server without a window manager (Xvfb),
// where a program's top-level window is a child of the root itself.
//
// Prints first_frame_ms=<float> and peak_rss_kb=<int> (VmHWM of the process that owns the window),
// then ends the program with SIGTERM and reaps it. With -v every damage is listed on stderr.

#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { kMapTimeoutMs = 20000, kSettleTimeoutMs = 20000, kReapTimeoutMs = 5000, kMaxWindows = 256 };

typedef struct {
  Window window;
  Damage damage;
  double last_damage;  // 0 until the first damage
} Tracked;

static Tracked tracked[kMaxWindows];
static int tracked_count;

static double NowMs(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (double)ts.tv_sec * 1e3 + (double)ts.tv_nsec / 1e6;
}

// A window may be gone again before we ask about it; that is no reason to stop measuring.
static int IgnoreXErrors(Display* display, XErrorEvent* error) {
  (void)display;
  (void)error;
  return 0;
}

static pid_t ParentOf(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
  FILE* file = fopen(path, "r");
  if (!file) {
    return 0;
  }
  char line[1024];
  size_t n = fread(line, 1, sizeof line - 1, file);
  fclose(file);
  line[n] = '\0';
  // The command name may hold spaces and parentheses; the fields resume after the last ')'.
  const char* rest = strrchr(line, ')');
  int parent = 0;
  if (!rest || sscanf(rest + 1, " %*c %d", &parent) != 1) {
    return 0;
  }
  return (pid_t)parent;
}

static int DescendsFrom(pid_t pid, pid_t ancestor) {
  for (int depth = 0; pid > 1 && depth < 64; ++depth) {
    if (pid == ancestor) {
      return 1;
    }
    pid = ParentOf(pid);
  }
  return 0;
}

static long PeakRssKb(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* file = fopen(path, "r");
  if (!file) {
    return -1;
  }
  char line[256];
  long kb = -1;
  while (fgets(line, sizeof line, file)) {
    if (sscanf(line, "VmHWM: %ld kB", &kb) == 1) {
      break;
    }
  }
  fclose(file);
  return kb;
}

static pid_t WindowPid(Display* display, Window window) {
  const Atom net_wm_pid = XInternAtom(display, "_NET_WM_PID", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = NULL;
  pid_t pid = 0;
  if (XGetWindowProperty(display, window, net_wm_pid, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success &&
      data && format == 32 && count == 1) {
    pid = (pid_t) * (unsigned long*)data;
  }
  if (data) {
    XFree(data);
  }
  return pid;
}

static Tracked* Track(Display* display, Window window) {
  for (int i = 0; i < tracked_count; ++i) {
    if (tracked[i].window == window) {
      return &tracked[i];
    }
  }
  if (tracked_count == kMaxWindows) {
    return NULL;
  }
  Tracked* t = &tracked[tracked_count++];
  t->window = window;
  t->damage = XDamageCreate(display, window, XDamageReportRawRectangles);
  t->last_damage = 0;
  return t;
}

static void Stop(pid_t child, pid_t owner) {
  if (owner > 0 && owner != child) {
    // A wrapper in between (such as /usr/bin/time) must outlive the program to report on it.
    kill(owner, SIGTERM);
  } else {
    kill(child, SIGTERM);
  }
  const double give_up = NowMs() + kReapTimeoutMs;
  for (;;) {
    int status;
    pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child || (done < 0 && errno == ECHILD)) {
      return;
    }
    if (NowMs() > give_up) {
      if (owner > 0) {
        kill(owner, SIGKILL);
      }
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return;
    }
    usleep(2000);
  }
}

static void Usage(void) {
  fprintf(stderr, "usage: firstframe [-v] <quiet-ms> -- <program> [args...]\n");
  exit(2);
}

int main(int argc, char** argv) {
  int arg = 1;
  int verbose = 0;
  if (arg < argc && strcmp(argv[arg], "-v") == 0) {
    verbose = 1;
    ++arg;
  }
  if (arg + 2 >= argc || strcmp(argv[arg + 1], "--") != 0) {
    Usage();
  }
  char* end = NULL;
  const double quiet_ms = strtod(argv[arg], &end);
  if (end == argv[arg] || *end != '\0' || quiet_ms <= 0) {
    Usage();
  }
  char** program = &argv[arg + 2];

  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "firstframe: cannot open display '%s'\n",
            getenv("DISPLAY") ? getenv("DISPLAY") : "");
    return 1;
  }
  int damage_event, damage_error;
  if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
    fprintf(stderr, "firstframe: the X server has no DAMAGE extension\n");
    return 1;
  }
  int major = 1, minor = 1;
  XDamageQueryVersion(display, &major, &minor);
  XSetErrorHandler(IgnoreXErrors);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  // The pointer is kept off the place where windows map, so that neither program measured gets an
  // enter event, a tooltip or the pointer-root focus (and a blinking cursor) that the other lacks.
  XWarpPointer(display, None, root, 0, 0, 0, 0, 0, 0);
  XSync(display, False);
  const int fd = ConnectionNumber(display);
  fcntl(fd, F_SETFD, FD_CLOEXEC);

  const double start = NowMs();
  const pid_t child = fork();
  if (child < 0) {
    perror("firstframe: fork");
    return 1;
  }
  if (child == 0) {
    execvp(program[0], program);
    fprintf(stderr, "firstframe: cannot run %s: %s\n", program[0], strerror(errno));
    _exit(127);
  }

  Tracked* target = NULL;
  pid_t owner = 0;
  double mapped = 0;
  for (;;) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      const double at = NowMs();
      if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
          !event.xcreatewindow.override_redirect) {
        // Watched from its creation, so that no paint can slip in before the damage exists.
        Track(display, event.xcreatewindow.window);
      } else if (event.type == MapNotify && !target && event.xmap.event == root &&
                 !event.xmap.override_redirect) {
        const pid_t pid = WindowPid(display, event.xmap.window);
        if (pid == 0 || DescendsFrom(pid, child)) {
          target = Track(display, event.xmap.window);
          owner = pid;
          mapped = at;
          if (verbose) {
            fprintf(stderr, "map 0x%lx pid %d at %.2f ms\n", event.xmap.window, (int)pid,
                    at - start);
          }
        }
      } else if (event.type == damage_event + XDamageNotify) {
        const XDamageNotifyEvent* damage = (const XDamageNotifyEvent*)&event;
        for (int i = 0; i < tracked_count; ++i) {
          if (tracked[i].window == damage->drawable) {
            tracked[i].last_damage = at;
            if (verbose && &tracked[i] == target) {
              fprintf(stderr, "damage %dx%d+%d+%d at %.2f ms\n", damage->area.width,
                      damage->area.height, damage->area.x, damage->area.y, at - start);
            }
          }
        }
      }
    }

    const double now = NowMs();
    double deadline;
    if (!target) {
      int status;
      if (waitpid(child, &status, WNOHANG) == child) {
        if (WIFSIGNALED(status)) {
          fprintf(stderr, "firstframe: %s was killed by signal %d before its window mapped\n",
                  program[0], WTERMSIG(status));
        } else {
          fprintf(stderr, "firstframe: %s exited with code %d before its window mapped\n",
                  program[0], WEXITSTATUS(status));
        }
        return 1;
      }
      deadline = start + kMapTimeoutMs;
      if (now >= deadline) {
        fprintf(stderr, "firstframe: no window of %s mapped within %d s\n", program[0],
                kMapTimeoutMs / 1000);
        Stop(child, 0);
        return 1;
      }
    } else {
      const double last = target->last_damage > mapped ? target->last_damage : mapped;
      deadline = last + quiet_ms;
      if (now >= deadline) {
        break;
      }
      if (now - mapped > kSettleTimeoutMs) {
        fprintf(stderr, "firstframe: the window of %s was still changing %d s after it mapped\n",
                program[0], kSettleTimeoutMs / 1000);
        Stop(child, owner);
        return 1;
      }
    }
    // Short waits while nothing is mapped, so that a program that ends early is noticed.
    int wait_ms = (int)(deadline - now) + 1;
    if (!target && wait_ms > 50) {
      wait_ms = 50;
    }
    struct pollfd p = {fd, POLLIN, 0};
    poll(&p, 1, wait_ms);
  }

  if (target->last_damage == 0) {
    fprintf(stderr, "firstframe: the window mapped but nothing was drawn in it\n");
    Stop(child, owner);
    return 1;
  }
  printf("first_frame_ms=%.2f\n", target->last_damage - start);
  printf("peak_rss_kb=%ld\n", PeakRssKb(owner > 0 ? owner : child));
  fflush(stdout);
  Stop(child, owner);
  XCloseDisplay(display);
  return 0;
}
