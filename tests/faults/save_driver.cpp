// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays one save in the game's own window, offscreen, on a prepared save file in the current
// folder, with the fault that the preloaded library (syscall_faults.cpp) sets armed for the save
// alone, and tells whether the save ended as one may: the file as it was and a message, the
// right record written and the game counted as saved, or the panel's question asked again and a
// second "Да" then saving rightly.
//   save_driver append|overwrite|tail|byte|beyond|new|last
// tail and byte save after a broken tail of three bytes and of one; beyond overwrites the
// player's record as the last of the 999 that the panel keeps, in a file with one more; new
// saves where there is no file yet; last saves the finished series, the last game of the series
// solved in a loaded game, where a save that fails must leave the program running and a save that
// succeeds must end it. A save that fails must also leave the game unsaved for the exit question,
// and a write or sync that fails is told as such, over the panel the player answered. Exits with
// 0 when the save ended rightly after the fault, 2 when it ended rightly and the fault was never
// reached, and 1 otherwise, with the reason on the error output.
//
//   save_driver reads
// opens every panel on files of many lengths, the fault library counting the bytes each opening
// reads, and fails when one reads more than the 999 records every panel works with, whatever the
// file's length, or reads any of a file too long to count.
//
//   save_driver stopped
// saves without a window into files of three records, a sync failing after the write so that the
// save is undone, and stops the program, through the library, before each of the undo's steps in
// turn: killed, however far the undo got, each whole record of the file must be as it was or the
// one the save meant, never old bytes mixed with new; sent a signal that ends the game (SIGTERM,
// SIGINT, SIGHUP), the game must end by it only once its undo has left the file as it was, as an
// undo run to its end does.
//
//   save_driver readers
// halts (SIGSTOP) another copy's save before each step of its undo in turn, while the game's
// window opens its panels: each must wait for the save's lock and say that the file is busy,
// listing nothing; once the other copy is let go and its undo is done, the load list shows the
// file as it was.

#include "game/ModZelvo.h"
#include "save/SaveRec.h"
#include "save/endsignals.h"
#include "save/rules.h"
#include "save/savefile.h"
#include "tests/named.h"
#include "tests/records.h"
#include "window/F_Zelvo.h"
#include "window/panels/filestate.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QByteArray Bytes(const QList<SaveRec>& recs) {
  QByteArray bytes;
  for (const SaveRec& rec : recs) {
    const RecordBytes one = ToBytes(rec);
    bytes += QByteArray(one.data(), kRecordLength);
  }
  return bytes;
}

const QString kSave = u"С о х р а н и т ь ?"_s;
const QString kOverwrite = u"П е р е п и с а т ь ?"_s;
const QString kLastGame = u"Это была последняя Игра !"_s;
// What the finished series says before the program ends: its save, into the loaded game's record.
const QString kSeriesEndTitle = u" КОНЕЦ СЕРИИ"_s;
const QString kSeriesSaved =
    u"Игра сохранена под именем Иван поверх записи 2. Программа закрывается."_s;
const QString kWontOpen = u"Файл записей dorvik.sav не удается открыть или создать."_s;
const QString kBusy = u"Файл записей dorvik.sav занят: игра не сохранена."_s;
const QString kBusyToRead = u"Файл записей dorvik.sav занят: прочитать его пока не удается."_s;
const QString kWontLock = u"Файл записей dorvik.sav не удается заблокировать: игра не сохранена."_s;
const QString kWontWrite = u"В файл записей dorvik.sav не удается записать: игра не сохранена."_s;
const QString kExitUnsaved = u"Выйти из игры  БЕЗ   СОХРАНЕНИЯ ?"_s;

// A save file as it stands before the save (none for a new one), the file after a right save,
// and the panel's question. The last game's record is the one loaded, written over with the
// counters the series ends with.
struct Scenario {
  bool exists = true;
  QByteArray before;
  QByteArray after;
  QString question;
  bool last = false;
};

const SaveRec kMine = Rec(u"Иван"_s, 1, 1, 1, 1, 1);
const QList<SaveRec> kTwo{Rec(u"Анна"_s, 2, 2, 3, 3, 1), Rec(u"Петр"_s, 4, 4, 5, 6, 0.83)};

bool ScenarioNamed(const QByteArray& name, Scenario& scenario) {
  if (name == "append") {
    scenario = {true, Bytes(kTwo), Bytes(kTwo + QList{kMine}), kSave};
  } else if (name == "overwrite") {
    const QList<SaveRec> three{kTwo[0], Rec(u"Иван"_s, 7, 7, 9, 9, 1), kTwo[1]};
    scenario = {true, Bytes(three), Bytes({kTwo[0], kMine, kTwo[1]}), kOverwrite};
  } else if (name == "tail") {
    scenario = {true, Bytes(kTwo) + QByteArray("\x7f\x01\x02", 3), Bytes(kTwo + QList{kMine}),
                kSave};
  } else if (name == "byte") {
    scenario = {true, Bytes(kTwo) + QByteArray("\x7f", 1), Bytes(kTwo + QList{kMine}), kSave};
  } else if (name == "beyond") {
    QList<SaveRec> many;
    for (int n = 1; n <= 998; ++n) {
      many << Rec(QStringLiteral("И%1").arg(n), 1, 1, 1, 1, 1);
    }
    const SaveRec past = Rec(u"Петр"_s, 4, 4, 5, 6, 0.83);
    scenario = {true, Bytes(many + QList{Rec(u"Иван"_s, 7, 7, 9, 9, 1), past}),
                Bytes(many + QList{kMine, past}), kOverwrite};
  } else if (name == "new") {
    scenario = {false, QByteArray(), Bytes({kMine}), kSave};
  } else if (name == "last") {
    scenario = {true, Bytes({kTwo[0], Rec(u"Иван"_s, 9, 24, 40, 50), kTwo[1]}), QByteArray(),
                kOverwrite, true};
  } else {
    return false;
  }
  return true;
}

QByteArray BytesOf(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

template <class Control>
Control* Find(F_Zelvo& window, const char* name) {
  auto* control = FindNamed<Control>(window, QString::fromLatin1(name));
  if (!control) {
    std::fprintf(stderr, "no control named %s\n", name);
    std::exit(1);
  }
  return control;
}

// The preloaded library's switches and what it saw, when there is one.
template <class Function>
Function Library(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_DEFAULT, name));
}
void Arm() {
  if (auto* arm = Library<void (*)()>("zelvo_faults_arm")) {
    arm();
  }
}
bool DisarmAndAskFired() {
  auto* disarm = Library<int (*)()>("zelvo_faults_disarm");
  return disarm && disarm() != 0;
}
bool Seen(const char* what) {
  auto* ask = Library<int (*)()>(what);
  return ask && ask() != 0;
}

int Wrong(const char* why) {
  std::fprintf(stderr, "%s\n", why);
  return 1;
}

// The fault the library sets, by its kind.
QByteArray FaultKind() {
  return qgetenv("ZELVO_FAULT").split(':').value(0);
}

// Loads the player's game at level 9, game 24 and makes every swap of its solution but the last,
// which it returns as two cells.
std::pair<int, int> AllButTheLastSwap(F_Zelvo& window) {
  Find<ui::Label>(window, "L_Load")->onClick();
  Find<ui::ListBox>(window, "ListLoad")->setListIndex(1);
  Find<ui::Button>(window, "C_LoadYes")->click();
  const QString puzzle = ModZelvo::CurPuzzle.text();
  std::vector<std::pair<int, int>> swaps;
  BoardLetters letters = ModZelvo::Board;
  for (int i = 0; i < kCells; ++i) {
    if (letters[i] == puzzle[i]) {
      continue;
    }
    for (int j = i + 1; j < kCells; ++j) {
      if (letters[j] == puzzle[i] && letters[j] != puzzle[j]) {
        swaps.emplace_back(i, j);
        std::swap(letters[i], letters[j]);
        break;
      }
    }
  }
  auto click = [&](int cell) {
    const QByteArray name = "I_Slo(" + QByteArray::number(cell) + ")";
    Find<ui::Image>(window, name.constData())->onClick();
  };
  for (std::size_t k = 0; k + 1 < swaps.size(); ++k) {
    click(swaps[k].first);
    click(swaps[k].second);
  }
  return swaps.back();
}

int PlayASave(const Scenario& scenario) {
  if (scenario.exists) {
    QFile file(savefile::kFileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(scenario.before) != scenario.before.size()) {
      return Wrong("the save file cannot be prepared");
    }
  }
  // Every message but the congratulation, and whether it stood over the save panel; a question
  // is answered No, so that the exit question keeps the window open.
  std::vector<QString> boxes;
  bool eachOverThePanel = true;
  bool congratulated = false;
  QString farewell;
  QString asked;
  ui::Frame* panel = nullptr;
  ui::SetMsgBoxHook([&](const ui::MsgBoxRequest& request) {
    if (request.buttons == ui::Buttons::YesNo) {
      asked = request.text;
      return ui::kNo;
    }
    if (request.text == kLastGame) {
      congratulated = true;
    } else if (request.title == kSeriesEndTitle) {
      farewell = request.text;
    } else {
      boxes.push_back(request.text);
      eachOverThePanel = eachOverThePanel && panel && panel->isVisible();
    }
    return ui::kOk;
  });
  bool ended = false;
  ui::SetEndHook([&] { ended = true; });
  F_Zelvo window;
  window.show();
  Find<ui::TextBox>(window, "T_Igr")->setText(u"Иван"_s);
  Find<ui::Button>(window, "ComOK")->click();
  panel = Find<ui::Frame>(window, "Fr_Save");
  // The panels' controls are made when they are first shown, as the player's first save does;
  // built here before the faults begin, so that they count only the calls on the file.
  panel->ensureBuilt();
  Find<ui::Frame>(window, "Fr_Load")->ensureBuilt();
  auto* yes = Find<ui::Button>(window, "C_SaveYes");
  const std::pair<int, int> last = scenario.last ? AllButTheLastSwap(window) : std::pair{0, 0};
  ModZelvo::Unchanged = false;

  Arm();
  if (scenario.last) {
    for (const int cell : {last.first, last.second}) {
      const QByteArray name = "I_Slo(" + QByteArray::number(cell) + ")";
      Find<ui::Image>(window, name.constData())->onClick();
    }
  } else {
    Find<ui::Label>(window, "L_Save")->onClick();
  }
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

  // Another program's work under the name moved the file aside; what stands there now is not the
  // game's to read.
  const QByteArray kind = FaultKind();
  const bool swapped = fired && (kind == "fifo" || kind == "folder" || kind == "link");
  const QByteArray after = BytesOf(swapped ? u"dorvik.old"_s : savefile::kFileName);
  QByteArray expected = scenario.after;
  if (scenario.last) {
    const SaveRec finished =
        Rec(u"Иван"_s, 9, 24, ModZelvo::GoodMoves, ModZelvo::AllMoves, ModZelvo::Rating);
    expected = Bytes({kTwo[0], finished, kTwo[1]});
  }

  if (panel->isVisible()) {
    return Wrong("the panel is still open");
  }
  if (scenario.last && !congratulated) {
    return Wrong("the last game was not congratulated");
  }
  for (const QString& text : boxes) {
    std::fprintf(stderr, "message: %s\n", qPrintable(text));
  }
  if (Seen("zelvo_faults_touched")) {
    return Wrong("the game opened under the name what its look had not found there");
  }
  if (Seen("zelvo_faults_input_used")) {
    return Wrong("the game took its standard input for the save file");
  }
  if (Seen("zelvo_faults_written_before_cut_synced")) {
    return Wrong("bytes went back into the file before its cut was synced");
  }
  if (Seen("zelvo_faults_written_unsynced")) {
    return Wrong("a write to the file was left without a sync");
  }
  if (fired && (kind == "pread" || kind == "eof" || kind == "open") && boxes.empty()) {
    return Wrong("an opening or a read failed, but the save went on as if it had not");
  }
  // A name that names another file each time the game looks is the one case where a file that
  // no program locks ends as a busy one.
  const bool busy = std::find(boxes.begin(), boxes.end(), kBusy) != boxes.end();
  if (busy && !(fired && kind == "restat")) {
    return Wrong("a busy file, but no other program holds its lock");
  }
  if (fired && kind == "restat" && boxes != std::vector{kBusy}) {
    return Wrong("the name names another file at every look, but the file is not told busy");
  }
  if (fired && kind == "vanish" && boxes != std::vector{kWontOpen}) {
    return Wrong("the file is gone at every look, but not the message that it cannot be opened");
  }
  if (fired && kind == "gone" && !boxes.empty()) {
    return Wrong("the file went away for a moment and came back, but is not saved into");
  }
  if (fired && kind == "sharedlock" && !boxes.empty()) {
    return Wrong("a file system that cannot lock, but the panel does not read the file as it is");
  }
  if (fired && kind == "flock" && boxes != std::vector{kWontLock}) {
    return Wrong("a lock that fails, but not the message that the file cannot be locked");
  }
  if (!boxes.empty()) {
    // A panel that opens where there was no file leaves an empty one behind.
    const bool asBefore =
        scenario.exists ? after == scenario.before : after == "(no file)" || after.isEmpty();
    if (!asBefore) {
      return Wrong("a message, but the file has changed");
    }
    if (ModZelvo::Unchanged) {
      return Wrong("a message, but the game counts as saved");
    }
    if (!fired) {
      return Wrong("a message, but no fault");
    }
    if (ended || !farewell.isEmpty()) {
      return Wrong("the save of the finished series failed, but the program ended");
    }
    // A write or a sync of the file that fails is the disk's: the player hears that the game
    // could not be written, over the panel that was answered. In a new file the first sync is
    // its folder's, which fails the opening.
    const bool writing = kind == "pwrite" || (kind == "fsync" && scenario.exists);
    if (writing && (boxes != std::vector{kWontWrite} || !eachOverThePanel)) {
      return Wrong("a write that fails, but not its message over the save panel");
    }
    window.close();
    if (asked != kExitUnsaved || !window.isVisible()) {
      return Wrong("a save that failed, but the exit question does not warn that it is unsaved");
    }
  } else if (after != expected || !ModZelvo::Unchanged) {
    return Wrong("no message, but not the right save");
  } else if (scenario.last && !ended) {
    return Wrong("the finished series is saved, but the program goes on");
  } else if (scenario.last && farewell != kSeriesSaved) {
    return Wrong("the finished series is saved, but the program ends without saying so");
  } else if (!scenario.exists && !Seen("zelvo_faults_folder_synced")) {
    return Wrong("the file is made, but its folder is not synced");
  }
  if (swapped) {
    if (boxes != std::vector{kWontOpen}) {
      return Wrong("another thing under the name, but not the message that it cannot be opened");
    }
    QDir here;
    QStringList left = here.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    // The file moved aside is the one that stood under the name when it was swapped: the old
    // one, or in a new file the one the panel made, if the swap came after it.
    QStringList meant{u"dorvik.sav"_s};
    if (scenario.exists || QFileInfo::exists(u"dorvik.old"_s)) {
      meant << u"dorvik.old"_s;
    }
    if (kind == "link") {
      meant << u"dorvik.pipe"_s;
    }
    left.sort();
    meant.sort();
    if (left != meant || (kind == "folder" && !QDir(u"dorvik.sav"_s).isEmpty())) {
      return Wrong("another thing under the name, and something was written");
    }
  }
  if (askedAgain) {
    std::fprintf(stderr, "asked again\n");
  }
  return fired ? 0 : 2;
}

// Every panel opened on files of many lengths, each opening's reading counted: each reads the 999
// records it works with at most, and none a byte of a file too long to count.
int CountTheReads() {
  auto* counted = Library<long long (*)()>("zelvo_faults_bytes_read");
  auto* anew = Library<void (*)()>("zelvo_faults_count_reads");
  if (!counted || !anew) {
    return Wrong("reads: the fault library is not preloaded");
  }
  int messages = 0;
  ui::SetMsgBoxHook([&](const ui::MsgBoxRequest&) {
    ++messages;
    return ui::kOk;
  });
  ui::SetEndHook([] {});
  // The files, however long, stand in a folder of the run's own, which goes with it.
  QTemporaryDir folder;
  if (!folder.isValid() || !QDir::setCurrent(folder.path())) {
    return Wrong("reads: no folder of its own");
  }
  F_Zelvo window;
  window.show();
  Find<ui::TextBox>(window, "T_Igr")->setText(u"Иван"_s);
  Find<ui::Button>(window, "ComOK")->click();
  const qint64 most = savefile::kMostRecordsCounted;
  for (const qint64 records :
       {qint64(0), qint64(999), qint64(5000), most, most + 1, qint64(1) << 28}) {
    const qint64 length = records * kRecordLength + 23;
    {
      QFile file(savefile::kFileName);
      if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !file.resize(length)) {
        return Wrong("reads: the save file cannot be prepared");
      }
    }
    const bool countable = records <= most;
    const struct {
      const char* command;
      const char* close;
      qint64 read;
    } panels[] = {
        {"L_Load", "C_LoadNo", std::min<qint64>(records, savefile::kMostRecords)},
        {"L_Tabl", "Fr_Tabl", std::min<qint64>(records, savefile::kMostRecords)},
        {"L_Save", "C_SaveNo", std::min<qint64>(records, savefile::kMostRecords)},
    };
    for (const auto& panel : panels) {
      messages = 0;
      anew();
      Arm();
      Find<ui::Label>(window, panel.command)->onClick();
      DisarmAndAskFired();
      const long long read = counted();
      const qint64 allowed = countable ? panel.read * kRecordLength : 0;
      std::fprintf(stderr, "%s on %lld records: %lld bytes read\n", panel.command,
                   static_cast<long long>(records), read);
      if (read > allowed) {
        return Wrong("reads: a panel read more than it works with");
      }
      if ((messages == 0) != countable) {
        return Wrong("reads: a file too long to count, but no message, or a message for one");
      }
      if (countable) {
        if (std::strcmp(panel.close, "Fr_Tabl") == 0) {
          Find<ui::Frame>(window, panel.close)->onClick();
        } else {
          Find<ui::Button>(window, panel.close)->click();
        }
      }
    }
  }
  return 0;
}

void PrepareTheFile(const QByteArray& bytes) {
  QFile file(savefile::kFileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    std::exit(Wrong("the save file cannot be prepared"));
  }
}

// Starts the save of one record into the file in a child process, as the game saves: the signals
// that end the game wait for saves, and the file is locked before it is written. The save's write
// goes through and its sync fails, so that the undo runs, and the library sends the child the
// given signal before the k-th call that changes the file. The child exits with 0 once the save
// has failed and been undone.
pid_t StartASave(int stop, int signal, qint64 length, qint64 number, const SaveRec& mine) {
  const pid_t saving = ::fork();
  if (saving == 0) {
    savefile::EndSignalsWaitForSaves();
    Library<void (*)(const char*)>("zelvo_faults_set")("fsync:1");
    Library<void (*)(int)>("zelvo_faults_stop_with")(signal);
    Library<void (*)(int)>("zelvo_faults_stop_before")(stop);
    Arm();
    auto file = savefile::SaveFile::Open(savefile::Access::ReadWrite);
    const bool locked = file && file->Lock() == savefile::SaveFile::Locking::Locked;
    ::_exit(locked && !file->Put(number, mine, length) ? 0 : 1);
  }
  if (saving < 0) {
    std::exit(Wrong("the saving process did not start"));
  }
  return saving;
}

// How the save in the child ended: by the signal, or undone to its end; and the file it left.
struct Stopped {
  bool bySignal = false;
  bool undone = false;
  QByteArray after;
};

Stopped SaveStoppedBefore(int stop, int signal, const QByteArray& before, qint64 number,
                          const SaveRec& mine) {
  PrepareTheFile(before);
  const pid_t saving = StartASave(stop, signal, before.size(), number, mine);
  int status = 0;
  if (::waitpid(saving, &status, 0) != saving) {
    std::exit(Wrong("stopped: the saving process did not run"));
  }
  Stopped stopped;
  stopped.bySignal = WIFSIGNALED(status) && WTERMSIG(status) == signal;
  stopped.undone = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  stopped.after = BytesOf(savefile::kFileName);
  return stopped;
}

// Files of three records and the saves into them whose undo the runs stop.
const QList<SaveRec> kThree{Rec(u"А"_s, 2, 2, 3, 3, 1), Rec(u"Б"_s, 4, 4, 5, 6, 0.83),
                            Rec(u"В"_s, 5, 5, 7, 9, 0.77)};
const SaveRec kSaved = Rec(u"Иван"_s, 9, 9, 30, 40);
struct Undone {
  const char* name;
  QByteArray before;
  qint64 number;  // the record the save writes
};
const Undone kUndone[] = {
    {"append over a broken tail", Bytes(kThree) + QByteArray("\xc0\xed\xed", 3), 4},
    {"append", Bytes(kThree), 4},
    {"overwrite", Bytes(kThree), 2},
};

// Whether each whole record of the file is as it was or as the save meant it.
bool EachRecordWhole(const QByteArray& after, const Undone& one) {
  for (qsizetype at = 0; at + kRecordLength <= after.size(); at += kRecordLength) {
    const QByteArray record = after.mid(at, kRecordLength);
    const bool asItWas =
        at + kRecordLength <= one.before.size() && record == one.before.mid(at, kRecordLength);
    const bool asMeant = at == (one.number - 1) * kRecordLength && record == Bytes({kSaved});
    if (!asItWas && !asMeant) {
      std::fprintf(stderr, "record %lld: ", static_cast<long long>(at / kRecordLength + 1));
      return false;
    }
  }
  return true;
}

// A kill leaves each whole record as it was or as meant; a signal that ends the game waits for
// the undo's end, and the file is as it was.
int StopTheUndo() {
  if (!Library<void (*)(int)>("zelvo_faults_stop_with")) {
    return Wrong("stopped: the fault library is not preloaded");
  }
  QTemporaryDir folder;
  if (!folder.isValid() || !QDir::setCurrent(folder.path())) {
    return Wrong("stopped: no folder of its own");
  }
  for (const int signal : {SIGKILL, SIGTERM, SIGINT, SIGHUP}) {
    for (const Undone& one : kUndone) {
      // The first two calls are the save's write and its failing sync; the undo's begin at 3.
      bool undoneToTheEnd = false;
      for (int stop = 3; !undoneToTheEnd; ++stop) {
        if (stop >= 20) {
          return Wrong("stopped: the undo never ends");
        }
        const Stopped stopped = SaveStoppedBefore(stop, signal, one.before, one.number, kSaved);
        std::fprintf(stderr, "%s, signal %d before call %d: ", one.name, signal, stop);
        undoneToTheEnd = stopped.undone;
        if (!stopped.undone && !stopped.bySignal) {
          return Wrong("the save neither failed nor was stopped");
        }
        if ((stopped.undone || signal != SIGKILL) && stopped.after != one.before) {
          return Wrong("the save was undone or its end waited for, but the file is not as it was");
        }
        if (!EachRecordWhole(stopped.after, one)) {
          return Wrong("mixes old bytes with new");
        }
        std::fprintf(stderr, "%s\n", stopped.undone ? "undone" : "ended rightly");
      }
    }
  }
  return 0;
}

// The panels this copy opens while another copy's save is halted, and what each then says.
struct ReadingPanel {
  const char* command;
  const char* frame;
  QString busy;
};
const ReadingPanel kReadingPanels[] = {{"L_Load", "Fr_Load", kBusyToRead},
                                       {"L_Tabl", "Fr_Tabl", kBusyToRead},
                                       {"L_Save", "Fr_Save", kBusy}};

// Opens the panels while the other copy is halted, then lets it go on and waits for its end:
// whether each panel waited for the save and said the file is busy, showing nothing, and then the
// other copy's undo left the file as it was. The other copy never outlives the call.
bool PanelsWaitForTheUndo(F_Zelvo& window, pid_t saving, std::span<const ReadingPanel> panels,
                          std::vector<QString>& boxes, const QByteArray& before) {
  bool waited = true;
  for (const ReadingPanel& panel : panels) {
    boxes.clear();
    Find<ui::Label>(window, panel.command)->onClick();
    waited = waited && boxes == std::vector{panel.busy} &&
             !Find<ui::Frame>(window, panel.frame)->isVisible() && !ModZelvo::OpenFile;
  }
  int status = 0;
  if (waited) {
    ::kill(saving, SIGCONT);
  } else {
    std::fprintf(stderr, "a panel read the file while another copy's undo was under way; ");
    ::kill(saving, SIGKILL);
  }
  ::waitpid(saving, &status, 0);
  return waited && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
         BytesOf(savefile::kFileName) == before;
}

// Another copy of the game saves and fails, and is halted before each step of its undo in turn;
// meanwhile this copy opens its panels, which wait for the save's lock and say that the file is
// busy, never showing the record that the undo takes away. Let go, the other copy ends its undo,
// and the load list shows the file as it was.
int ReadDuringAnUndo() {
  if (!Library<void (*)(int)>("zelvo_faults_stop_with")) {
    return Wrong("readers: the fault library is not preloaded");
  }
  QTemporaryDir folder;
  if (!folder.isValid() || !QDir::setCurrent(folder.path())) {
    return Wrong("readers: no folder of its own");
  }
  std::vector<QString> boxes;
  ui::SetMsgBoxHook([&](const ui::MsgBoxRequest& request) {
    boxes.push_back(request.text);
    return ui::kOk;
  });
  ui::SetEndHook([] {});
  F_Zelvo window;
  window.show();
  Find<ui::TextBox>(window, "T_Igr")->setText(u"Петр"_s);
  Find<ui::Button>(window, "ComOK")->click();
  // The panels' controls are made before the first of them opens, as its first showing makes them.
  for (const ReadingPanel& panel : kReadingPanels) {
    Find<ui::Frame>(window, panel.frame)->ensureBuilt();
  }
  auto* list = Find<ui::ListBox>(window, "ListLoad");
  const QStringList three{u"А       "_s, u"Б       "_s, u"В       "_s};
  for (const Undone& one : {kUndone[0], kUndone[2]}) {
    for (int stop = 3;; ++stop) {
      PrepareTheFile(one.before);
      const pid_t saving = StartASave(stop, SIGSTOP, one.before.size(), one.number, kSaved);
      int status = 0;
      if (::waitpid(saving, &status, WUNTRACED) != saving) {
        return Wrong("readers: the saving process did not run");
      }
      if (WIFEXITED(status)) {
        break;
      }
      if (!WIFSTOPPED(status)) {
        return Wrong("readers: the saving process ended before its undo did");
      }
      std::fprintf(stderr, "%s, halted before call %d: ", one.name, stop);
      // The first halt tries every panel, the later ones the load list.
      const auto panels = std::span(kReadingPanels).first(stop == 3 ? 3 : 1);
      if (!PanelsWaitForTheUndo(window, saving, panels, boxes, one.before)) {
        return Wrong("the panels did not wait for the other copy's undo to end");
      }
      boxes.clear();
      Find<ui::Label>(window, "L_Load")->onClick();
      QStringList listed;
      for (int i = 0; i < list->listCount(); ++i) {
        listed << list->entry(i);
      }
      Find<ui::Button>(window, "C_LoadNo")->click();
      if (!boxes.empty() || listed != three) {
        return Wrong("after the undo, the load list is not the file as it was");
      }
      std::fprintf(stderr, "waited for\n");
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc == 2 && std::strcmp(argv[1], "reads") == 0) {
    return CountTheReads();
  }
  if (argc == 2 && std::strcmp(argv[1], "stopped") == 0) {
    return StopTheUndo();
  }
  if (argc == 2 && std::strcmp(argv[1], "readers") == 0) {
    return ReadDuringAnUndo();
  }
  Scenario scenario;
  if (argc != 2 || !ScenarioNamed(argv[1], scenario)) {
    return Wrong(
        "usage: save_driver append|overwrite|tail|byte|beyond|new|last|reads|stopped|readers");
  }
  return PlayASave(scenario);
}
