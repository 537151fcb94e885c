// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// QCOMPARE as every test of the game uses it: a comparison of two texts, or of two lists of
// texts, prints both as UTF-8, so that a failing comparison of Russian words reads as the player
// would read them; Qt Test's own prints every letter outside ASCII as its code (\u0418\u0433...).
// A character that shows no mark of its own (a tab, a non-breaking space, a soft hyphen) is
// written as its code, and so are a quote and a backslash, so that two texts that differ by a
// blank show where. Every other comparison is Qt Test's own. Each test includes this header, the
// window tests through tests/fixture.h.

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTest>

#include <algorithm>
#include <type_traits>

namespace comparetexts {

using namespace Qt::StringLiterals;

// The kinds of value compared as texts: the game's strings and the literals a test writes.
template <class T>
inline constexpr bool kText =
    std::is_convertible_v<const T&, QStringView> || std::is_same_v<T, QLatin1StringView> ||
    std::is_convertible_v<const T&, const char*>;

template <class T>
QString TextOf(const T& text) {
  if constexpr (std::is_convertible_v<const T&, QStringView>) {
    return QStringView(text).toString();
  } else if constexpr (std::is_same_v<T, QLatin1StringView>) {
    return QString(text);
  } else {
    return QString::fromUtf8(static_cast<const char*>(text));
  }
}

// A text in quotes, as UTF-8, its unmarked characters as their codes.
inline QByteArray Quoted(const QString& text) {
  QString shown;
  for (const QChar c : text) {
    const bool marked = c == u' ' || (c.isPrint() && c.category() != QChar::Separator_Space &&
                                      c != u'"' && c != u'\\' && c != QChar::SoftHyphen);
    shown += marked ? QString(c) : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
  }
  return '"' + shown.toUtf8() + '"';
}

inline QByteArray Quoted(const QStringList& texts) {
  QByteArray shown = "(";
  for (qsizetype i = 0; i < texts.size(); ++i) {
    shown += (i > 0 ? ", " : "") + Quoted(texts[i]);
  }
  return shown + ')';
}

// Fails the test where the two differ, as Qt Test does, with both as UTF-8.
template <class Shown>
bool Same(const Shown& actual, const Shown& expected, const char* actualName,
          const char* expectedName, const char* file, int line) {
  if (actual == expected) {
    return true;
  }
  // The two names padded alike, letter by letter, so that the texts stand one above the other.
  const QString actualLine = u"   Actual   ("_s + QString::fromUtf8(actualName) + u')';
  const QString expectedLine = u"   Expected ("_s + QString::fromUtf8(expectedName) + u')';
  const qsizetype width = std::max(actualLine.size(), expectedLine.size());
  const QByteArray message =
      "Compared texts are not the same\n" + actualLine.leftJustified(width).toUtf8() + ": " +
      Quoted(actual) + "\n" + expectedLine.leftJustified(width).toUtf8() + ": " + Quoted(expected);
  QTest::qFail(message.constData(), file, line);
  return false;
}

template <class A, class B>
bool Compare(const A& actual, const B& expected, const char* actualName, const char* expectedName,
             const char* file, int line) {
  if constexpr (kText<A> && kText<B>) {
    return Same(TextOf(actual), TextOf(expected), actualName, expectedName, file, line);
  } else if constexpr (std::is_convertible_v<const A&, QStringList> &&
                       std::is_convertible_v<const B&, QStringList>) {
    return Same(QStringList(actual), QStringList(expected), actualName, expectedName, file, line);
  } else {
    return QTest::qCompare(actual, expected, actualName, expectedName, file, line);
  }
}

}  // namespace comparetexts

// What a failed check does: return from the test function, or what this Qt Test does instead.
#ifdef QTEST_FAIL_ACTION
#define ZELVO_FAIL_ACTION QTEST_FAIL_ACTION
#else
#define ZELVO_FAIL_ACTION return
#endif

#undef QCOMPARE
#define QCOMPARE(actual, expected)                                                          \
  do {                                                                                      \
    if (!comparetexts::Compare(actual, expected, #actual, #expected, __FILE__, __LINE__)) { \
      ZELVO_FAIL_ACTION;                                                                    \
    }                                                                                       \
  } while (false)
