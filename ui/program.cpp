// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/program.h"

#include "ui/busywait.h"
#include "ui/end.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSessionManager>
#include <QTranslator>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace ui {
namespace {

// In a Wayland session that also offers X (its XWayland server), the window goes to X. Through
// the Wayland shell a program can neither ask for a title bar without the maximise button of a
// window that may be resized, nor say where its message boxes stand; and the title bar that Qt
// draws itself, where the compositor leaves title bars to the programs, cuts the caption short
// beside its buttons. Over X the desktop's own window manager draws the title bar with the whole
// caption and only the buttons the window asks for, and keeps each message box with the window
// it belongs to. A session without X, or a platform asked for other than Wayland, stays as asked.
void PreferXUnderWayland() {
  const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
  const bool wayland = asked.isEmpty() ? qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                                             qgetenv("XDG_SESSION_TYPE") == "wayland"
                                       : asked.startsWith("wayland");
  if (wayland && !qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb;" + (asked.isEmpty() ? QByteArray("wayland") : asked));
  }
}

std::unique_ptr<QApplication> StartToolkit(int& argc, char** argv) {
  PreferXUnderWayland();
  return std::make_unique<QApplication>(argc, argv);
}

}  // namespace

// The descriptors are looked at from the lowest up, so that the null device, opened at the
// lowest free descriptor, lands on the one that is closed.
void OpenClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
      continue;
    }
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0 && null != fd) {
      ::dup2(null, fd);
      ::close(null);
    }
  }
}

Program::Program(int& argc, char** argv, const QString& name)
    : app_(StartToolkit(argc, argv)), toolkit_(std::make_unique<QTranslator>()) {
  QApplication::setApplicationName(name);
  if (toolkit_->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(toolkit_.get());
  }
}

Program::~Program() = default;

// The session manager's request to commit the program's data comes before a logout; the
// question may be asked only once it has granted the program its turn to talk to the player.
void Program::askOnLogout(std::function<void(bool& cancel)> question) {
  QObject::connect(app_.get(), &QGuiApplication::commitDataRequest, app_.get(),
                   [question = std::move(question)](QSessionManager& manager) {
                     if (BusyWaiting()) {
                       manager.cancel();
                       return;
                     }
                     if (!manager.allowsInteraction()) {
                       return;
                     }
                     bool cancel = false;
                     question(cancel);
                     if (cancel) {
                       manager.cancel();
                       return;
                     }
                     manager.release();
                     EndProgram();
                   });
}

int Program::run() {
  return QApplication::exec();
}

}  // namespace ui
