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
    : app_(std::make_unique<QApplication>(argc, argv)), toolkit_(std::make_unique<QTranslator>()) {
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
