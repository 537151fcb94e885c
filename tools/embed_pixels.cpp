// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns a picture into C++ source holding its pixels, so that the program shows it without
// decoding anything:
//
//   embed_pixels <picture.png> <output.cpp> <name>
//
// writes `extern const unsigned char <name>[]` (ARGB32, premultiplied, rows from the top) with
// `<name>Width` and `<name>Height`.

#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: embed_pixels <picture.png> <output.cpp> <name>\n");
    return 2;
  }
  const QImage image =
      QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) {
    std::fprintf(stderr, "embed_pixels: cannot read %s\n", argv[1]);
    return 1;
  }
  QByteArray out = "// Written by tools/embed_pixels from " +
                   QByteArray(argv[1]).split('/').last() + "; do not edit.\n";
  const QByteArray name(argv[3]);
  out += "extern const int " + name + "Width = " + QByteArray::number(image.width()) + ";\n";
  out += "extern const int " + name + "Height = " + QByteArray::number(image.height()) + ";\n";
  out += "alignas(4) extern const unsigned char " + name + "[] = {";
  for (int y = 0; y < image.height(); ++y) {
    const uchar* row = image.constScanLine(y);
    for (int x = 0; x < image.width() * 4; ++x) {
      out += (x % 16 == 0 ? "\n    " : " ") + QByteArray::number(row[x]) + ",";
    }
  }
  out += "\n};\n";
  QFile file(QString::fromLocal8Bit(argv[2]));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size()) {
    std::fprintf(stderr, "embed_pixels: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
