// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture.h"

#include <QImageReader>

namespace ui {
namespace {

// A file that is missing or can't be decoded gives a null pixmap, which pixmap() tests for.
QPixmap Read(const QString& path) {
  QImageReader reader(path, "png");
  return QPixmap::fromImage(reader.read());
}

}  // namespace

Picture::Picture(const QPixmap& pixmap) {
  auto data = std::make_shared<Data>();
  data->pixmap = pixmap;
  data->loaded = true;
  data_ = std::move(data);
}

// Nothing is read here. Equality compares the shared data, so two calls with one path give unequal
// pictures.
Picture Picture::FromFile(const QString& path) {
  Picture picture;
  auto data = std::make_shared<Data>();
  data->file = path;
  picture.data_ = std::move(data);
  return picture;
}

QPixmap Picture::pixmap(qreal density) const {
  if (!data_) {
    return {};
  }
  if (!data_->loaded) {
    // Set before reading, so a failed read is not repeated; the first call's density settles the
    // pixels for every copy.
    data_->loaded = true;
    if (density > 1) {
      QString dense = data_->file;
      dense.insert(dense.lastIndexOf(u'.'), QStringLiteral("@2x"));
      data_->pixmap = Read(dense);
      data_->pixmap.setDevicePixelRatio(2);
    }
    if (data_->pixmap.isNull()) {
      data_->pixmap = Read(data_->file);
    }
  }
  return data_->pixmap;
}

}  // namespace ui
