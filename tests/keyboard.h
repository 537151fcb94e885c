// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Keys as a player's keyboard sends them: through the window system into the game's window, so
// that each reaches whatever control holds the keyboard focus at that moment.

#include "tests/fixture.h"

#include <QApplication>
#include <QTest>

inline void Press(Game& game, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(game.window().windowHandle(), key, modifiers);
}

// Typed text, Cyrillic included, key by key.
inline void TypeKeys(Game& game, const QString& text) {
  for (const QChar c : text) {
    const auto key = Qt::Key(c.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Press, game.window().windowHandle(), key, QString(c),
                        Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, game.window().windowHandle(), key, QString(c),
                        Qt::NoModifier);
  }
}

inline QWidget* Focused() {
  return QApplication::focusWidget();
}

// The control's design name, or what stands for no control, for messages and comparisons.
inline QString FocusName() {
  QWidget* focused = Focused();
  return focused ? focused->objectName() : QStringLiteral("(none)");
}
