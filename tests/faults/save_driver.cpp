// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays one save in the game's own window, offscreen, on a prepared save file in the current
// folder, with the fault that the preloaded library (syscall_faults.cpp) sets armed for the save
// alone, and tells whether the save ended as one may: the file as it was and a message, the
// right record written and the game counted as saved, or the panel's question asked again and a
// second "Да" then saving rightly.
//   save_driver append|overwrite|tail|byte|beyond|new|last
// tail and byte save after a broken tail of three bytes and of one; beyond overwrites the
// player's record past the 999 that the panel keeps, which only the same-name search reads; new
// saves where there is no file yet; last saves the finished series, the last game of the series
// solved in a loaded game, where a save that fails must leave the program running and a save that
// succeeds must end it. A save that fails must also leave the game unsaved for the exit question,
// and a write or sync that fails is told as such, over the panel the player answered. Exits with
// 0 when the save ended rightly after the fault, 2 when it ended rightly and the fault was never
// reached, and 1 otherwise, with the reason on the error output.
//
//   save_driver reads
// opens every panel on files of many lengths, the fault library counting the bytes each opening
// reads, and fails when one reads more than its panel works with: a panel's work is bounded by
// the file's length nowhere, and a file too long to count is refused unread.
//
//   save_driver stopped
// saves without a window into files of three records, a sync failing after the write so that the
// save is undone, and stops the program, through the library, before each of the undo's steps in
// turn: however far the undo got, each whole record of the file must be as it was or the one the
// save meant, never old bytes mixed with new, and an undo run to its end leaves the file as it was.

#include "game/ModZelvo.h"
#include "save/SaveRec.h"
#include "save/rules.h"
#include "save/savefile.h"
#include "tests/named.h"
#include "tests/records.h"
#include "window/F_Zelvo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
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
    for (int n = 1; n <= 999; ++n) {
      many << Rec(QStringLiteral("И%1").arg(n), 1, 1, 1, 1, 1);
    }
    scenario = {true, Bytes(many + QList{Rec(u"Иван"_s, 7, 7, 9, 9, 1)}),
                Bytes(many + QList{kMine}), kOverwrite};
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
    QStringList meant{u"dorvik.sav"_s};
    if (scenario.exists) {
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

// Every panel opened on files of many lengths, each opening's reading counted: the load panel
// reads its 999 records at most, the records table its 998, the save panel each record of the
// file once in its search for the player's name, and no panel a byte of a file too long to count.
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
        {"L_Tabl", "Fr_Tabl", std::min<qint64>(records, savefile::kMostRecordsInTable)},
        {"L_Save", "C_SaveNo", records},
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

// The save of one record into a file as it stood, stopped before the k-th call that changes the
// file, in a child process: whether the child was stopped, and the file as it was left.
struct Stopped {
  bool killed = false;
  bool undone = false;
  QByteArray after;
};

Stopped SaveStoppedBefore(int stop, const QByteArray& before, qint64 number, const SaveRec& mine) {
  {
    QFile file(savefile::kFileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(before) != before.size()) {
      std::exit(Wrong("stopped: the save file cannot be prepared"));
    }
  }
  const pid_t saving = ::fork();
  if (saving == 0) {
    // The save's write goes through and its sync fails, so that the undo runs.
    Library<void (*)(const char*)>("zelvo_faults_set")("fsync:1");
    Library<void (*)(int)>("zelvo_faults_stop_before")(stop);
    Arm();
    auto file = savefile::SaveFile::Open(savefile::Access::ReadWrite);
    ::_exit(file && !file->Put(number, mine, before.size()) ? 0 : 1);
  }
  int status = 0;
  if (saving < 0 || ::waitpid(saving, &status, 0) != saving) {
    std::exit(Wrong("stopped: the saving process did not run"));
  }
  Stopped stopped;
  stopped.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  stopped.undone = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  stopped.after = BytesOf(savefile::kFileName);
  return stopped;
}

int StopTheUndo() {
  if (!Library<void (*)(int)>("zelvo_faults_stop_before")) {
    return Wrong("stopped: the fault library is not preloaded");
  }
  QTemporaryDir folder;
  if (!folder.isValid() || !QDir::setCurrent(folder.path())) {
    return Wrong("stopped: no folder of its own");
  }
  const QList<SaveRec> three{Rec(u"А"_s, 2, 2, 3, 3, 1), Rec(u"Б"_s, 4, 4, 5, 6, 0.83),
                             Rec(u"В"_s, 5, 5, 7, 9, 0.77)};
  const SaveRec mine = Rec(u"Иван"_s, 9, 9, 30, 40);
  const struct {
    const char* name;
    QByteArray before;
    qint64 number;  // the record the save writes
  } cases[] = {
      {"append over a broken tail", Bytes(three) + QByteArray("\xc0\xed\xed", 3), 4},
      {"append", Bytes(three), 4},
      {"overwrite", Bytes(three), 2},
  };
  for (const auto& one : cases) {
    // The first two calls are the save's write and its failing sync; the undo's begin at 3.
    bool undoneToTheEnd = false;
    for (int stop = 3; !undoneToTheEnd; ++stop) {
      if (stop >= 20) {
        return Wrong("stopped: the undo never ends");
      }
      const Stopped stopped = SaveStoppedBefore(stop, one.before, one.number, mine);
      if (stopped.undone) {
        if (stopped.after != one.before) {
          std::fprintf(stderr, "%s: undone to the end, ", one.name);
          return Wrong("but the file is not as it was");
        }
        undoneToTheEnd = true;
        continue;
      }
      if (!stopped.killed) {
        std::fprintf(stderr, "%s, stopped before call %d: ", one.name, stop);
        return Wrong("the save neither failed nor was stopped");
      }
      for (qsizetype at = 0; at + kRecordLength <= stopped.after.size(); at += kRecordLength) {
        const QByteArray record = stopped.after.mid(at, kRecordLength);
        const bool asItWas =
            at + kRecordLength <= one.before.size() && record == one.before.mid(at, kRecordLength);
        const bool asMeant = at == (one.number - 1) * kRecordLength && record == Bytes({mine});
        if (!asItWas && !asMeant) {
          std::fprintf(stderr, "%s, stopped before call %d: record %lld ", one.name, stop,
                       static_cast<long long>(at / kRecordLength + 1));
          return Wrong("mixes old bytes with new");
        }
      }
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
  Scenario scenario;
  if (argc != 2 || !ScenarioNamed(argv[1], scenario)) {
    return Wrong("usage: save_driver append|overwrite|tail|byte|beyond|new|last|reads|stopped");
  }
  return PlayASave(scenario);
}
