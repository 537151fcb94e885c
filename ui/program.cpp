// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/program.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

Program::Program(int& argc, char** argv, const QString& name)
    : app_(StartToolkit(argc, argv)), toolkit_(std::make_unique<QTranslator>()) {
  QApplication::setApplicationName(name);
  if (toolkit_->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(toolkit_.get());
  }
}

Program::~Program() = default;

int Program::run() {
  return QApplication::exec();
}

}  // namespace ui
