// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the game as its save file, and runs every panel that reads it: the load
// panel, loading each game it lists, the records table, and the save panel up to its "Да". Whatever
// the file holds, the game must not crash, read out of bounds, or take over a game it cannot play,
// and a save must change the one record it chose and nothing else, or nothing at all with a word
// to the player.
//
// An input is read as:
//   byte 0        bits 0-2: the player's name has 1 + that many characters; bits 3-7: below 16
//                 for a file of the body as it is, or else a long file of 973 + that many
//                 records (989 to 1004), the body's records over and over, ending in the body's
//                 broken tail
//   next bytes    the name's characters, one byte each in the code page; a byte of a character
//                 that the name box refuses stands for a letter, and so does a blank in front
//   the rest      the body
// so that a short input reaches the limit of 999 records, and past it.

#include "game/ModZelvo.h"
#include "save/SaveRec.h"
#include "save/rules.h"
#include "save/savefile.h"
#include "tests/named.h"
#include "window/F_Zelvo.h"
#include "window/panels/filestate.h"

#include <QApplication>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

// Kept for the whole run, as the game keeps its window.
QApplication* application = nullptr;
F_Zelvo* window = nullptr;
int messages = 0;

// The folder of the game's save file, which the run leaves as it found it; the run itself stays
// in the folder it was started in, where its corpus and its findings are.
QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

QString FilePath() {
  return Folder().filePath(savefile::kFileName);
}

template <class Control>
Control* Find(const char* name) {
  auto* control = FindNamed<Control>(*window, QString::fromLatin1(name));
  if (!control) {
    std::abort();
  }
  return control;
}

void CheckPlayable() {
  using namespace ModZelvo;
  if (CurLevel < 1 || CurLevel > 9 || CurGame < 1 || CurGame > 24 || GoodMoves < 1 ||
      GoodMoves > AllMoves) {
    std::abort();
  }
}

void Check(bool holds) {
  if (!holds) {
    std::abort();
  }
}

// One input taken apart: the player's name and the file's bytes.
struct Case {
  QString name;
  QByteArray file;
};

// The fewest records of a long file.
constexpr int kLongFile = 989;

Case Read(const std::uint8_t* data, std::size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
  const int control = input.isEmpty() ? 0 : quint8(input[0]);
  const int nameLength = 1 + (control & 7);
  QByteArray name = input.mid(1, nameLength);
  if (name.isEmpty()) {
    name = "A";
  }
  if (name[0] == ' ') {
    name[0] = 'A';
  }
  const QByteArray body = input.mid(1 + nameLength);
  Case one;
  QStringDecoder decode("windows-1251");
  one.name = decode.decode(name);
  for (QChar& c : one.name) {
    if (!savefile::NameCharacter(c)) {
      c = u'A';
    }
  }
  const int wanted = control >> 3;
  const qsizetype records = body.size() / kRecordLength;
  if (wanted < 16 || records == 0) {
    one.file = body;
    return one;
  }
  const int count = kLongFile - 16 + wanted;
  one.file.reserve(count * kRecordLength + kRecordLength);
  for (int n = 0; n < count; ++n) {
    one.file += body.mid((n % records) * kRecordLength, kRecordLength);
  }
  one.file += body.mid(records * kRecordLength);
  return one;
}

// The record the save panel writes: the current game under the player's name.
QByteArray CurrentRecord() {
  using namespace ModZelvo;
  SaveRec rec;
  rec.Name = PlayerName.all();
  rec.Game = CurGame;
  rec.Level = CurLevel;
  rec.GoodMoves = qint16(std::min(GoodMoves, int(std::numeric_limits<qint16>::max())));
  rec.AllMoves = qint16(std::min(AllMoves, int(std::numeric_limits<qint16>::max())));
  rec.Rating = Rating;
  const RecordBytes bytes = ToBytes(rec);
  return QByteArray(bytes.data(), kRecordLength);
}

// What the save must leave: the file with the last record of the player's name among the 999
// that every panel keeps overwritten, or with the game added after the last whole record; or,
// with no room for one more, the file as it was and a message.
struct Expected {
  QByteArray file;
  bool overwrite = false;
  bool message = false;
};

Expected ExpectedSave(const QByteArray& before) {
  const qint64 count = before.size() / kRecordLength;
  qint64 last = 0;
  for (qint64 n = 1; n <= std::min<qint64>(count, savefile::kMostRecords); ++n) {
    RecordBytes bytes;
    std::copy_n(before.constData() + (n - 1) * kRecordLength, kRecordLength, bytes.data());
    if (FromBytes(bytes).Name == ModZelvo::PlayerName) {
      last = n;
    }
  }
  const QByteArray mine = CurrentRecord();
  if (last > 0) {
    QByteArray after = before;
    after.replace((last - 1) * kRecordLength, kRecordLength, mine);
    return {after, true, false};
  }
  if (count >= savefile::kMostRecords) {
    return {before, false, true};
  }
  return {before.left(count * kRecordLength) + mine, false, false};
}

QByteArray FileBytes() {
  QFile file(FilePath());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  application = new QApplication(*argc, *argv);
  if (!Folder().isValid()) {
    std::abort();
  }
  savefile::SetFolder(Folder().path());
  ui::SetMsgBoxHook([](const ui::MsgBoxRequest&) {
    ++messages;
    return ui::kOk;
  });
  ui::SetEndHook([] {});
  ModZelvo::ResetBeforeStartUp();
  window = new F_Zelvo;
  Find<ui::TextBox>("T_Igr")->setText(QStringLiteral("Фаззер"));
  Find<ui::Button>("ComOK")->click();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Case input = Read(data, size);
  {
    QFile file(FilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      std::abort();
    }
    file.write(input.file);
  }
  messages = 0;
  // A long file's list of nearly a thousand games, each entry fitted to its place, would take
  // most of the run's time; the load panel's limit is the window tests' to try, and a long file
  // goes straight to the records table and the save.
  if (input.file.size() < kLongFile * kRecordLength) {
    auto* open_load = Find<ui::Label>("L_Load");
    // The load panel is built when it first opens, so its list is looked for once it is open.
    open_load->onClick();
    auto* list = Find<ui::ListBox>("ListLoad");
    const int entries = list->listCount();
    for (int row = 0; row < entries && row < 12; ++row) {
      list->setListIndex(row);
      Find<ui::Button>("C_LoadYes")->click();
      CheckPlayable();
      open_load->onClick();
    }
    Find<ui::Button>("C_LoadNo")->click();
  }

  Find<ui::Label>("L_Tabl")->onClick();
  Find<ui::Frame>("Fr_Tabl")->onClick();
  Check(messages == 0 && FileBytes() == input.file);

  // The save under a name the name box could have taken, with the game last loaded.
  ModZelvo::PlayerName = input.name;
  ModZelvo::Unchanged = false;
  const Expected expected = ExpectedSave(input.file);
  Find<ui::Label>("L_Save")->setEnabled(true);
  Find<ui::Label>("L_Save")->onClick();
  const QString question = Find<ui::Label>("Label4")->caption();
  Check(question == (expected.overwrite ? QStringLiteral("П е р е п и с а т ь ?")
                                        : QStringLiteral("С о х р а н и т ь ?")));
  Find<ui::Button>("C_SaveYes")->click();
  Check(!Find<ui::Frame>("Fr_Save")->isVisible() && !ModZelvo::OpenFile);
  Check(FileBytes() == expected.file);
  Check((messages > 0) == expected.message && ModZelvo::Unchanged == !expected.message);

  // And the panel answered "Нет" writes nothing.
  const QByteArray saved = FileBytes();
  Find<ui::Label>("L_Save")->onClick();
  Find<ui::Button>("C_SaveNo")->click();
  Check(!ModZelvo::OpenFile && FileBytes() == saved);
  return 0;
}
