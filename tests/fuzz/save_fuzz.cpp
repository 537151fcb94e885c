// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the game as its save file, and runs every panel that reads it: the load
// panel, loading each game it lists, the records table and the save panel. Whatever the file
// holds, the game must not crash, read out of bounds, or take over a game it cannot play.

#include "game/ModZelvo.h"
#include "save/savefile.h"
#include "window/F_Zelvo.h"
#include "window/panels/filestate.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// Kept for the whole run, as the game keeps its window.
QApplication* application = nullptr;
F_Zelvo* window = nullptr;

// The game's current folder, where its save file lands; removed when the run ends.
QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

template <class Control>
Control* Find(const char* name) {
  auto* control = window->findChild<Control*>(QString::fromLatin1(name));
  if (!control) {
    std::abort();
  }
  return control;
}

void CheckPlayable() {
  using namespace ModZelvo;
  if (CurLevel < 1 || CurLevel > 9 || CurGame < 1 || CurGame > 24 || AllMoves < 1 ||
      GoodMoves < 1) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  application = new QApplication(*argc, *argv);
  QDir::setCurrent(Folder().path());
  ui::SetMsgBoxHook([](const ui::MsgBoxRequest&) { return ui::kOk; });
  ui::SetEndHook([] {});
  ModZelvo::ResetToStart();
  window = new F_Zelvo;
  Find<ui::TextBox>("T_Igr")->setText(QStringLiteral("Фаззер"));
  Find<ui::Button>("ComOK")->click();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    QFile file(savefile::kFileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      std::abort();
    }
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  auto* open_load = Find<ui::Label>("L_Load");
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

  Find<ui::Label>("L_Tabl")->onClick();
  Find<ui::Frame>("Fr_Tabl")->onClick();

  Find<ui::Label>("L_Save")->setEnabled(true);
  Find<ui::Label>("L_Save")->onClick();
  Find<ui::Button>("C_SaveNo")->click();
  if (ModZelvo::FileNo != 0) {
    std::abort();
  }
  return 0;
}
