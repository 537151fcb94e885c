// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's controls by their design names. The toolkit's controls add no meta-object of their
// own to the Qt widget each is made of, so a control is looked for among the widgets of that name
// and known by its C++ type.

#include <QList>
#include <QRegularExpression>
#include <QWidget>

template <class Control>
Control* FindNamed(const QObject& in, const QString& name) {
  for (QWidget* widget : in.findChildren<QWidget*>(name)) {
    if (auto* control = dynamic_cast<Control*>(widget)) {
      return control;
    }
  }
  return nullptr;
}

template <class Control>
QList<Control*> FindAllNamed(const QObject& in, const QRegularExpression& name) {
  QList<Control*> found;
  for (QWidget* widget : in.findChildren<QWidget*>(name)) {
    if (auto* control = dynamic_cast<Control*>(widget)) {
      found.append(control);
    }
  }
  return found;
}
