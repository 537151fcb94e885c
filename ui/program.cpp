// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/program.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

Program::Program(int& argc, char** argv, const QString& name)
    : app_(std::make_unique<QApplication>(argc, argv)), toolkit_(std::make_unique<QTranslator>()) {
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
