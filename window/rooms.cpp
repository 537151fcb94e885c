// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rooms' records: each room adds its own where it is built, and the window's keys, its cover
// and its screen-reader words walk them.

#include "window/F_Zelvo.h"
#include "window/design.h"

#include <algorithm>

// A room's panel lies hidden at its design place until the room is shown; a screen reader takes
// it for a dialog. A panel that two rooms share is made ready once. A room's key clicks its command
// label while a click could reach the label; a room with a key and no label says what the key
// does, which it may do while no room covers the board, as every command may.
void F_Zelvo::AddRoom(Room room) {
  const bool known = std::any_of(Rooms.begin(), Rooms.end(),
                                 [&room](const Room& other) { return other.frame == room.frame; });
  if (!known) {
    room.frame->hide();
    ui::SpeakAs(room.frame, ui::Spoken::Dialog);
  }
  if (!room.shows) {
    const ui::Frame* frame = room.frame;
    room.shows = [frame] { return frame->visible(); };
  }
  ui::Label* command = room.command;
  if (!room.key.isEmpty() && command) {
    if (!room.keyAllowed) {
      room.keyAllowed = [command] { return ui::ReachedSomewhere(command); };
    }
    if (!room.keyAct) {
      room.keyAct = [command] { command->act(); };
    }
  } else if (!room.key.isEmpty()) {
    Q_ASSERT_X(room.keyAct, "AddRoom", "a room's key with no command label needs its keyAct");
    if (!room.keyAllowed) {
      room.keyAllowed = [this] { return !ShownRoom(); };
    }
  }
  Rooms.push_back(std::move(room));
}

// Under the rooms' panels and over everything else: while a panel is shown, no point of the board
// or of the command labels takes a click or shows, even below the save panel, which is shorter
// than they reach.
void F_Zelvo::CoverThePanels() {
  QList<QWidget*> panels;
  for (const Room& room : Rooms) {
    if (!panels.contains(room.frame)) {
      panels << room.frame;
    }
  }
  PanelCover = new ui::Cover(this, panels);
  PanelCover->setObjectName(QStringLiteral("PanelCover"));
  PanelCover->place(design::kPanelLeft, design::kPanelTop, 4695, 3855);
  PanelCover->setBackColor(design::TitleBar());
  PanelCover->stackUnder(panels.first());
}

// The room shown over the board, the one laid last over the others should two be shown; none
// while the board is uncovered.
const Room* F_Zelvo::ShownRoom() const {
  for (auto room = Rooms.rbegin(); room != Rooms.rend(); ++room) {
    if (room->shows()) {
      return &*room;
    }
  }
  return nullptr;
}
