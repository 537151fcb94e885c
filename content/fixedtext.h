// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>

// A text of exactly N characters, as the game keeps its puzzle strings, words and player names.
// It starts as N zero characters; assigning keeps the first N characters of a longer text and
// pads a shorter one with blanks on the right. Comparison is by character code.
template <std::size_t N>
struct FixedText {
  std::array<char16_t, N> ch{};

  FixedText& operator=(QStringView text) {
    for (std::size_t i = 0; i < N; ++i) {
      ch[i] = i < std::size_t(text.size()) ? text[qsizetype(i)].unicode() : u' ';
    }
    return *this;
  }

  // The characters up to the first zero one: a text that was never assigned reads as empty.
  QString text() const {
    std::size_t len = 0;
    while (len < N && ch[len] != 0) {
      ++len;
    }
    return QString(reinterpret_cast<const QChar*>(ch.data()), qsizetype(len));
  }

  // All N characters as they stand, zeros and padding blanks included.
  QStringView all() const { return QStringView(ch.data(), qsizetype(N)); }

  char16_t at(std::size_t i) const { return ch[i]; }
  char16_t& at(std::size_t i) { return ch[i]; }

  bool operator==(const FixedText&) const = default;
};

// A text without the blanks (space characters) at its both ends; blanks inside it stay. Names
// and captions are trimmed so, never of other white space.
inline QString TrimBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == u' ') {
    ++first;
  }
  while (last > first && text[last - 1] == u' ') {
    --last;
  }
  return text.mid(first, last - first);
}
