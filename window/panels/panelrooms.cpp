// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The three rooms of saved games as rooms of the window: the records table, the load panel and the
// save panel, each with its panel, its record of what the keys need of it, and its controls wired
// once the panel is built (window/panels/build_panels.cpp), the first time it is shown.

#include "game/ModZelvo.h"
#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/panels/paneltexts.h"

#include <functional>

using namespace ModZelvo;

// Ctrl+H opens the records, Ctrl+O the load panel and Ctrl+S the save panel, as their command
// labels do. Escape closes each as a click on the table, or "Нет", does.
void F_Zelvo::AddSavedGameRooms() {
  Fr_Tabl = design::MakeRoomPanel(this, "Fr_Tabl", {60, 5880, 4755, 3915}, [this] {
    BuildRecordsPanel();
    ConnectRecordsPanel();
  });
  L_Tabl->onClick = [this] { L_Tabl_Click(); };
  // A click anywhere on the records table closes it, its free area included.
  Fr_Tabl->onClick = [this] { CloseRecords(); };
  AddRoom({
      .frame = Fr_Tabl,
      .stops = std::bind_front(&F_Zelvo::RecordsStops, this),
      .cancel = std::bind_front(&F_Zelvo::CloseRecords, this),
      .arrows = std::bind_front(&F_Zelvo::MoveOverRecords, this),
      .focusIn = std::bind_front(&F_Zelvo::DescribeFocusedRecord, this),
      .command = L_Tabl,
      .key = QKeySequence(Qt::CTRL | Qt::Key_H),
  });

  Fr_Load = design::MakeRoomPanel(this, "Fr_Load", {0, 5460, 4755, 3855}, [this] {
    BuildLoadPanel();
    ConnectLoadPanel();
  });
  L_Load->onClick = [this] { L_Load_Click(); };
  AddRoom({
      .frame = Fr_Load,
      .stops = [this] { return QList<QWidget*>() << ListLoad << C_LoadYes << C_LoadNo; },
      .cancel = std::bind_front(&F_Zelvo::C_LoadNo_Click, this),
      .arrows = std::bind_front(&F_Zelvo::LoadListEdge, this),
      .command = L_Load,
      .key = QKeySequence(Qt::CTRL | Qt::Key_O),
  });

  // Ctrl+S saves while the save command could be clicked, and says why it cannot while saving is
  // off, as long as no room covers the board.
  Fr_Save = design::MakeRoomPanel(this, "Fr_Save", {60, 4740, 4755, 3795}, [this] {
    BuildSavePanel();
    ConnectSavePanel();
  });
  L_Save->onClick = [this] { L_Save_Click(); };
  AddRoom({
      .frame = Fr_Save,
      .stops = [this] { return QList<QWidget*>() << C_SaveYes << C_SaveNo; },
      .cancel = std::bind_front(&F_Zelvo::C_SaveNo_Click, this),
      .command = L_Save,
      .key = QKeySequence(Qt::CTRL | Qt::Key_S),
      .keyAllowed = [this] { return ui::ReachedSomewhere(L_Save) || (!Saveable && !ShownRoom()); },
      .keyAct = std::bind_front(&F_Zelvo::SaveByKey, this),
  });
}

// A click anywhere on the records table closes it. The headers share one handler with the save
// panel's; there a click hides the records table, which is not shown then, and so does nothing.
// The title and every cell are stops of the keys.
void F_Zelvo::ConnectRecordsPanel() {
  Label10->onClick = [this] { CloseRecords(); };
  Label10->setFocusPolicy(Qt::StrongFocus);
  for (int c = design::kColumns; c < design::kTwoRowsOfColumns; ++c) {
    Label2[c]->onClick = [this] { CloseRecords(); };
  }
  for (int r = 0; r < design::kRecordRows; ++r) {
    for (ui::Label* cell : RecordRowAt(r)) {
      cell->onClick = [this] { CloseRecords(); };
      cell->setFocusPolicy(Qt::StrongFocus);
    }
  }
}

void F_Zelvo::ConnectLoadPanel() {
  ListLoad->onClick = [this] { ListLoad_Click(); };
  ListLoad->setUnpickedWords(paneltexts::kNothingPickedWords);
  C_LoadYes->onClick = [this] { C_LoadYes_Click(); };
  C_LoadNo->onClick = [this] { C_LoadNo_Click(); };
}

// The save panel's headers share the records table's handler, which does nothing while the save
// panel is shown: a screen reader takes them as text to read, with nothing to press.
void F_Zelvo::ConnectSavePanel() {
  for (int c = 0; c < design::kColumns; ++c) {
    Label2[c]->onClick = [this] { CloseRecords(); };
    ui::SpeakAs(Label2[c], ui::Spoken::Text);
  }
  C_SaveYes->onClick = [this] { C_SaveYes_Click(); };
  C_SaveNo->onClick = [this] { C_SaveNo_Click(); };
}
