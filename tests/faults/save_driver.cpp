// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays one save in the game's own window, offscreen, on a prepared save file in the current
// folder, with the fault that the preloaded library (syscall_faults.cpp) sets armed for the save
// alone, and tells whether the save ended as one may: the file as it was and a message, the
// right record written and the game counted as saved, or the panel's question asked again and a
// second "Да" then saving rightly.
//   save_driver append|overwrite|tail
// Exits with 0 when the save ended rightly after the fault, 2 when it ended rightly and the fault
// was never reached, and 1 otherwise, with the reason on the error output.

#include "game/ModZelvo.h"
#include "save/SaveRec.h"
#include "save/savefile.h"
#include "tests/records.h"
#include "window/F_Zelvo.h"

#include <QApplication>
#include <QFile>

#include <dlfcn.h>

#include <cstdio>
#include <vector>

namespace {

QByteArray Bytes(const QList<SaveRec>& recs) {
  QByteArray bytes;
  for (const SaveRec& rec : recs) {
    const RecordBytes one = ToBytes(rec);
    bytes += QByteArray(one.data(), kRecordLength);
  }
  return bytes;
}

// A save file as it stands before the save, the file after a right save, and the panel's
// question.
struct Scenario {
  QByteArray before;
  QByteArray after;
  QString question;
};

bool ScenarioNamed(const QByteArray& name, Scenario& scenario) {
  const SaveRec mine = Rec(u"Иван"_qs, 1, 1, 1, 1, 1);
  const QList<SaveRec> two{Rec(u"Анна"_qs, 2, 2, 3, 3, 1), Rec(u"Петр"_qs, 4, 4, 5, 6, 0.83)};
  const QString kSave = u"С о х р а н и т ь ?"_qs;
  const QString kOverwrite = u"П е р е п и с а т ь ?"_qs;
  if (name == "append") {
    scenario = {Bytes(two), Bytes(two + QList{mine}), kSave};
  } else if (name == "overwrite") {
    const QList<SaveRec> three{two[0], Rec(u"Иван"_qs, 7, 7, 9, 9, 1), two[1]};
    scenario = {Bytes(three), Bytes({two[0], mine, two[1]}), kOverwrite};
  } else if (name == "tail") {
    scenario = {Bytes(two) + QByteArray("\x7f\x01\x02", 3), Bytes(two + QList{mine}), kSave};
  } else {
    return false;
  }
  return true;
}

QByteArray FileBytes() {
  QFile file(savefile::kFileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

template <class Control>
Control* Find(F_Zelvo& window, const char* name) {
  auto* control = window.findChild<Control*>(QString::fromLatin1(name));
  if (!control) {
    std::fprintf(stderr, "no control named %s\n", name);
    std::exit(1);
  }
  return control;
}

// The preloaded library's switch, when there is one.
void Arm() {
  if (auto* arm = reinterpret_cast<void (*)()>(::dlsym(RTLD_DEFAULT, "zelvo_faults_arm"))) {
    arm();
  }
}
bool DisarmAndAskFired() {
  auto* disarm = reinterpret_cast<int (*)()>(::dlsym(RTLD_DEFAULT, "zelvo_faults_disarm"));
  return disarm && disarm() != 0;
}

int Wrong(const char* why) {
  std::fprintf(stderr, "%s\n", why);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Scenario scenario;
  if (argc != 2 || !ScenarioNamed(argv[1], scenario)) {
    return Wrong("usage: save_driver append|overwrite|tail");
  }
  {
    QFile file(savefile::kFileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(scenario.before) != scenario.before.size()) {
      return Wrong("the save file cannot be prepared");
    }
  }
  std::vector<QString> boxes;
  ui::SetMsgBoxHook([&](const ui::MsgBoxRequest& request) {
    boxes.push_back(request.text);
    return ui::kOk;
  });
  ui::SetEndHook([] {});
  F_Zelvo window;
  window.show();
  Find<ui::TextBox>(window, "T_Igr")->setText(u"Иван"_qs);
  Find<ui::Button>(window, "ComOK")->click();
  auto* panel = Find<ui::Frame>(window, "Fr_Save");
  // The save panel's controls are made when it is first shown, as the player's first save does;
  // built here before the faults begin, so that they count only the calls on the file.
  panel->ensureBuilt();
  auto* yes = Find<ui::Button>(window, "C_SaveYes");
  ModZelvo::Unchanged = false;

  Arm();
  Find<ui::Label>(window, "L_Save")->onClick();
  bool askedAgain = false;
  if (panel->isVisible()) {
    yes->click();
    // A fault that makes the file look changed may ask again; the question must then be the
    // file's, and the second answer saves.
    if (panel->isVisible()) {
      askedAgain = true;
      if (Find<ui::Label>(window, "Label4")->caption() != scenario.question) {
        return Wrong("asked again, but not what the file holds");
      }
      yes->click();
    }
  }
  const bool fired = DisarmAndAskFired();
  const QByteArray after = FileBytes();

  if (panel->isVisible()) {
    return Wrong("the panel is still open");
  }
  for (const QString& text : boxes) {
    std::fprintf(stderr, "message: %s\n", qPrintable(text));
  }
  if (!boxes.empty()) {
    if (after != scenario.before) {
      return Wrong("a message, but the file has changed");
    }
    if (ModZelvo::Unchanged) {
      return Wrong("a message, but the game counts as saved");
    }
    if (!fired) {
      return Wrong("a message, but no fault");
    }
  } else if (after != scenario.after || !ModZelvo::Unchanged) {
    return Wrong("no message, but not the right save");
  }
  if (askedAgain) {
    std::fprintf(stderr, "asked again\n");
  }
  return fired ? 0 : 2;
}
