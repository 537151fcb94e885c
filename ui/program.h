// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

class QApplication;
class QTranslator;

namespace ui {

// The toolkit for the whole run of a program, made from the program's arguments before its window
// and kept until the window is gone: the program takes the given name, and the toolkit's own texts
// (a text box's menu and the like) are in Russian where Qt has them.
class Program {
 public:
  Program(int& argc, char** argv, const QString& name);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Handles the events of the program's windows until the program ends, and gives its exit code.
  int run();

 private:
  std::unique_ptr<QApplication> app_;
  std::unique_ptr<QTranslator> toolkit_;
};

}  // namespace ui
