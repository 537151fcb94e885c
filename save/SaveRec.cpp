// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/SaveRec.h"

#include <QSet>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <bit>
#include <cstring>

namespace {

constexpr const char* kCodePage = "windows-1251";

// Where each field stands in the record: the name's bytes first, then the four counters of two
// bytes each, then the rating's eight.
constexpr int kGameAt = kNameLength;
constexpr int kLevelAt = kGameAt + 2;
constexpr int kGoodMovesAt = kLevelAt + 2;
constexpr int kAllMovesAt = kGoodMovesAt + 2;
constexpr int kRatingAt = kAllMovesAt + 2;
constexpr int kRatingBytes = 8;
static_assert(kRatingAt + kRatingBytes == kRecordLength);

void PutLittle16(char* at, qint16 value) {
  const auto u = quint16(value);
  at[0] = char(u & 0xFF);
  at[1] = char(u >> 8);
}

qint16 GetLittle16(const char* at) {
  return qint16(quint16(quint8(at[0])) | quint16(quint16(quint8(at[1])) << 8));
}

// The code page as the converter reads it, worked out once for each of its 256 bytes: the
// character a name's byte reads as, and the characters that turn into one byte and back unchanged.
// The code page has one character to a byte and keeps no state, so that a name reads byte by byte
// exactly as it reads whole, without a converter made for every record.
struct CodePage {
  std::array<char16_t, 256> read{};
  QSet<char16_t> held;
};

const CodePage& TheCodePage() {
  static const CodePage page = [] {
    CodePage scanned;
    for (int b = 0; b < 256; ++b) {
      const char byte = char(b);
      QStringDecoder decode(kCodePage);
      const QString one = decode.decode(QByteArrayView(&byte, 1));
      scanned.read[std::size_t(b)] = one.isEmpty() ? u' ' : one[0].unicode();
      if (one.size() != 1 || decode.hasError()) {
        continue;
      }
      QStringEncoder encode(kCodePage);
      const QByteArray back = encode.encode(one);
      if (!encode.hasError() && back.size() == 1 && back[0] == byte) {
        scanned.held.insert(one[0].unicode());
      }
    }
    return scanned;
  }();
  return page;
}

}  // namespace

RecordBytes ToBytes(const SaveRec& rec) {
  RecordBytes bytes{};
  QStringEncoder encode(kCodePage);
  const QByteArray name = encode.encode(rec.Name.all());
  std::memcpy(bytes.data(), name.constData(), kNameLength);
  PutLittle16(&bytes[kGameAt], rec.Game);
  PutLittle16(&bytes[kLevelAt], rec.Level);
  PutLittle16(&bytes[kGoodMovesAt], rec.GoodMoves);
  PutLittle16(&bytes[kAllMovesAt], rec.AllMoves);
  const auto rating = std::bit_cast<quint64>(rec.Rating);
  for (int i = 0; i < kRatingBytes; ++i) {
    bytes[kRatingAt + i] = char((rating >> (8 * i)) & 0xFF);
  }
  return bytes;
}

SaveRec FromBytes(const RecordBytes& bytes) {
  SaveRec rec;
  for (int i = 0; i < kNameLength; ++i) {
    rec.Name.at(i) = TheCodePage().read[quint8(bytes[std::size_t(i)])];
  }
  rec.Game = GetLittle16(&bytes[kGameAt]);
  rec.Level = GetLittle16(&bytes[kLevelAt]);
  rec.GoodMoves = GetLittle16(&bytes[kGoodMovesAt]);
  rec.AllMoves = GetLittle16(&bytes[kAllMovesAt]);
  quint64 rating = 0;
  for (int i = 0; i < kRatingBytes; ++i) {
    rating |= quint64(quint8(bytes[kRatingAt + i])) << (8 * i);
  }
  rec.Rating = std::bit_cast<double>(rating);
  return rec;
}

bool CodePageHolds(QChar c) {
  return TheCodePage().held.contains(c.unicode());
}
