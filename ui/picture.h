// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QString>

#include <memory>

namespace ui {

// A picture as the game's images hold it. Copying one onto another image shares it. A picture
// made from a file of the program's resources is decoded only when it is first drawn, and from
// the file drawn for twice the density ("name@2x.png") where the screen has it, so that pictures
// the player has not seen yet cost nothing.
class Picture {
 public:
  Picture() = default;
  explicit Picture(const QPixmap& pixmap);
  static Picture FromFile(const QString& path);

  bool isNull() const { return !data_; }
  // The pixels for a screen of the given density.
  QPixmap pixmap(qreal density) const;

  bool operator==(const Picture& other) const { return data_ == other.data_; }

 private:
  struct Data {
    QString file;
    mutable QPixmap pixmap;
    mutable bool loaded = false;
  };
  std::shared_ptr<const Data> data_;
};

}  // namespace ui
