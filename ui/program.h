// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>
#include <memory>

class QApplication;
class QTranslator;

namespace ui {

// Gives each of the standard input, output and error that the program was started without the
// null device, so that no file or connection the program opens later takes its place: a warning
// written to the standard error would otherwise go into whatever took descriptor 2, the X
// server's connection among them, which then hangs with no window. Called first of all, before
// the toolkit opens anything.
void OpenClosedStandardDescriptors();

// The toolkit for the whole run of a program, made from the program's arguments before its window
// and kept until the window is gone: the program takes the given name, and the toolkit's own texts
// (a text box's menu and the like) are in Russian where Qt has them.
class Program {
 public:
  Program(int& argc, char** argv, const QString& name);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // A logout through the desktop's session manager asks the question that a close request asks,
  // where the session manager lets the program ask: a question cancelled keeps the program and
  // cancels the logout, one answered ends the program as a close does. While the window waits a
  // little and takes no answer (BusyWait), the logout is cancelled unasked, as a close request is
  // dropped then.
  void askOnLogout(std::function<void(bool& cancel)> question);

  // Handles the events of the program's windows until the program ends, and gives its exit code.
  int run();

 private:
  std::unique_ptr<QApplication> app_;
  std::unique_ptr<QTranslator> toolkit_;
};

}  // namespace ui
