// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saved games with real files in the game's own current folder: the save panel, the load panel
// and the records table, and the faults of the disk and of other copies of the game they are safe
// against.

#include "tests/fixture.h"

#include "save/rules.h"
#include "save/savefile.h"
#include "tests/rating_cases.h"
#include "tests/records.h"
#include "ui/spoken.h"
#include "window/panels/filestate.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QTimer>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

using namespace ModZelvo;

namespace {

QByteArray Bytes(const SaveRec& rec) {
  const RecordBytes bytes = ToBytes(rec);
  return QByteArray(bytes.data(), kRecordLength);
}

QByteArray FileBytes() {
  QFile file(savefile::kFileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QByteArray& bytes) {
  QFile file(savefile::kFileName);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray Records(const QList<SaveRec>& recs) {
  QByteArray bytes;
  for (const SaveRec& rec : recs) {
    bytes += Bytes(rec);
  }
  return bytes;
}

// The file of records given as "name:good moves" entries, each of another player's game; "*"
// stands for the game that Иван saves at level 1, game 1.
QByteArray Entries(const QStringList& entries) {
  QByteArray bytes;
  for (const QString& entry : entries) {
    const QStringList parts = entry.split(u':');
    bytes += entry == u"*"_s ? Bytes(Rec(u"Иван"_s, 1, 1, 1, 1, 1))
                             : Bytes(Rec(parts[0], 2, 3, parts[1].toInt(), 40, 0.5));
  }
  return bytes;
}

// Puts something under the save file's name that is not a regular file, nor a link to one.
void PutInTheFilesPlace(const QString& kind) {
  const char* name = "dorvik.sav";
  if (kind == u"folder") {
    QCOMPARE(::mkdir(name, 0777), 0);
  } else if (kind == u"pipe") {
    QCOMPARE(::mkfifo(name, 0666), 0);
  } else if (kind == u"socket") {
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, name);
    QCOMPARE(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(sock);
  } else if (kind == u"device") {
    if (::geteuid() != 0) {
      QSKIP("only root can make a device");
    }
    QCOMPARE(::mknod(name, S_IFCHR | 0666, makedev(1, 3)), 0);
  } else if (kind == u"link to a device") {
    QCOMPARE(::symlink("/dev/null", name), 0);
  } else if (kind == u"link to a folder") {
    QCOMPARE(::mkdir("games", 0777), 0);
    QCOMPARE(::symlink("games", name), 0);
  } else if (kind == u"link to a pipe") {
    QCOMPARE(::mkfifo("pipe", 0666), 0);
    QCOMPARE(::symlink("pipe", name), 0);
  } else if (kind == u"link to nothing") {
    QCOMPARE(::symlink("elsewhere.sav", name), 0);
  } else if (kind == u"link to a link to nothing") {
    QCOMPARE(::symlink("elsewhere.sav", "between.sav"), 0);
    QCOMPARE(::symlink("between.sav", name), 0);
  } else {
    QFAIL("no such kind");
  }
}

// Runs the steps in a second process, as another program would, and waits for its end.
void InAnotherProcess(const std::function<bool()>& steps) {
  const pid_t other = ::fork();
  if (other == 0) {
    ::_exit(steps() ? 0 : 1);
  }
  QVERIFY(other > 0);
  int status = -1;
  QCOMPARE(::waitpid(other, &status, 0), other);
  QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// What another program does to put a new save file in place of the old one: writes it under a
// name of its own, then renames it over the old one.
bool Replace(const QByteArray& bytes) {
  const int fd = ::open("dorvik.new", O_WRONLY | O_CREAT | O_TRUNC, 0666);
  return fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() &&
         ::close(fd) == 0 && ::rename("dorvik.new", "dorvik.sav") == 0;
}

// The player and another user of the player's group, made for the test: neither stands in
// /etc/passwd, and the superuser, which the tests run as, takes either user for a while.
constexpr uid_t kPlayer = 4242;
constexpr uid_t kOtherUser = 4343;
constexpr gid_t kPlayersGroup = 4242;

// Acts as a user of the players' group while it lives, and as the superuser again after.
struct AsUser {
  explicit AsUser(uid_t user) {
    QVERIFY(::seteuid(0) == 0 && ::setegid(kPlayersGroup) == 0 && ::seteuid(user) == 0);
  }
  ~AsUser() { (void)!(::seteuid(0) == 0 && ::setegid(0) == 0); }
};

// The test's folder as one that the players' group shares, writable by all of it and without the
// sticky bit, and a file of the player's in it.
void ShareTheFolderWithTheGroup() {
  QCOMPARE(::chown(".", 0, kPlayersGroup), 0);
  QCOMPARE(::chmod(".", 0775), 0);
}
void GiveThePlayer(const char* name, const QByteArray& bytes) {
  QFile file(QString::fromLatin1(name));
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(bytes), bytes.size());
  file.close();
  QCOMPARE(::chown(name, kPlayer, kPlayersGroup), 0);
}

// A text file of the player's that is no save file; a save written into it as its third record
// would take its bytes from 48 on.
const QByteArray kNotes = "The player's own notes, which the game must never write into.";

// A second process that takes the save file's lock and holds it for the given time, as another
// copy of the game does while it saves: it adds the given bytes to the file's end just before it
// lets go. Returns once it holds the lock, or -1.
pid_t HoldLock(int holdMs, const QByteArray& added = {}) {
  int locked[2];
  if (::pipe(locked) != 0) {
    return -1;
  }
  const pid_t other = ::fork();
  if (other == 0) {
    const int fd = ::open("dorvik.sav", O_RDWR | O_APPEND);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) {
      ::_exit(1);
    }
    const char held = 'x';
    (void)!::write(locked[1], &held, 1);
    const timespec hold{holdMs / 1000, (holdMs % 1000) * 1000000L};
    ::nanosleep(&hold, nullptr);
    (void)!::write(fd, added.constData(), size_t(added.size()));
    ::_exit(0);
  }
  ::close(locked[1]);
  char held = 0;
  const bool holding = other > 0 && ::read(locked[0], &held, 1) == 1;
  ::close(locked[0]);
  return holding ? other : -1;
}

// Counts the paints of a control.
struct PaintCount : QObject {
  explicit PaintCount(QWidget* control) { control->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::Paint;
    return false;
  }
  int count = 0;
};

// A game with the player's name entered; the record it saves is at level 1, game 1. Every message
// box is looked behind: which panels of saved games it stands over, and whether any of them shows
// a text of the design's that the file has not replaced yet.
struct Saving : Game {
  explicit Saving(const QString& name = u"Иван"_s) {
    enterName(name);
    const ui::MsgBoxHook answer = ui::SetMsgBoxHook({});
    ui::SetMsgBoxHook([this, answer](const ui::MsgBoxRequest& request) {
      Behind behind;
      for (const char* name : {"Fr_Save", "Fr_Load", "Fr_Tabl"}) {
        ui::Frame* frame = FindNamed<ui::Frame>(window(), QString::fromLatin1(name));
        if (!frame || !frame->isVisible()) {
          continue;
        }
        behind.panels << QString::fromLatin1(name);
        for (QWidget* control : frame->findChildren<QWidget*>()) {
          auto* shown = dynamic_cast<ui::Label*>(control);
          behind.placeholder =
              behind.placeholder ||
              (shown && shown->isVisible() &&
               (shown->caption() == u"ИМЯ"_s || shown->caption() == kNameTakenAtStart));
        }
      }
      behindMessages.push_back(behind);
      return answer(request);
    });
  }

  // What stood behind a message box, in the order of the boxes.
  struct Behind {
    QStringList panels;
    bool placeholder = false;
  };
  std::vector<Behind> behindMessages;
  static inline const QString kNameTakenAtStart = u"Запись под таким именем уже есть !"_s;

  ui::Frame* panel(const char* name) { return find<ui::Frame>(QString::fromLatin1(name)); }
  QString cellText(int i) { return label(QStringLiteral("Label3(%1)").arg(i))->caption(); }
  bool cellShown(int i) { return label(QStringLiteral("Label3(%1)").arg(i))->visible(); }
  ui::ListBox* list() { return find<ui::ListBox>(u"ListLoad"_s); }
  QStringList entries() {
    QStringList names;
    for (int i = 0; i < list()->listCount(); ++i) {
      names << list()->entry(i);
    }
    return names;
  }
  void pick(int row) { list()->setListIndex(row); }
  // The rows of the records table that show, as name and good moves.
  QStringList table() {
    QStringList rows;
    for (int r = 0; r < 9; ++r) {
      ui::Label* name = label(QStringLiteral("LabIma(%1)").arg(r));
      if (name->visible()) {
        rows << name->caption() + u':' + label(QStringLiteral("LabHod(%1)").arg(r))->caption();
      }
    }
    return rows;
  }
};

}  // namespace

class SaveTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

  void savingWithNoFile() {
    Saving s;
    s.click("L_Save");
    QVERIFY(s.panel("Fr_Save")->isVisible());
    QCOMPARE(s.label("Label5")->caption(), u"Запись под именем - Иван"_s);
    QCOMPARE(s.label("Label4")->caption(), u"С о х р а н и т ь ?"_s);
    QCOMPARE(s.cellText(0), u"Иван    "_s);
    QCOMPARE(s.cellText(1), u"1"_s);
    QCOMPARE(s.cellText(2), u"1"_s);
    QCOMPARE(s.cellText(3), u"1"_s);
    QCOMPARE(s.cellText(4), u"1"_s);
    for (int i = 0; i < 10; ++i) {
      QCOMPARE(s.cellShown(i), i < 5);
    }
    QCOMPARE(QFileInfo(savefile::kFileName).size(), 0);
    // The new file is the player's to read and write, and others' as the umask allows.
    struct stat made = {};
    QCOMPARE(::stat(QFile::encodeName(savefile::kFileName).constData(), &made), 0);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    QCOMPARE(made.st_mode & 07777, 0666 & ~mask);
    QVERIFY(OpenFile);  // open while the panel is shown
    s.clickCell(5);     // covered by the panel: changes nothing
    QVERIFY(!Picked);
    s.click("C_SaveYes");
    QVERIFY(!s.panel("Fr_Save")->isVisible());
    QCOMPARE(FileBytes(), Bytes(Rec(u"Иван"_s, 1, 1, 1, 1, 1)));
    QVERIFY(Unchanged);
    QVERIFY(!OpenFile);
    // A save in the middle of the series leaves the game running.
    QVERIFY(!s.ended());
  }

  void noLeavesTheFileUnwritten() {
    Saving s;
    s.clickCell(5);
    s.clickCell(9);
    s.click("L_Save");
    s.click("C_SaveNo");
    QVERIFY(!s.panel("Fr_Save")->isVisible());
    QVERIFY(QFileInfo::exists(savefile::kFileName));
    QCOMPARE(QFileInfo(savefile::kFileName).size(), 0);
    QVERIFY(!Unchanged);
    QVERIFY(!s.ended());
  }

  void savingWhereTheNameIsInTheFile_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("player");
    QTest::addColumn<int>("written");  // record number, counted from 1
    QTest::newRow("the second of three")
        << QStringList{u"Иван"_s, u"Анна"_s, u"Петр"_s} << u"Анна"_s << 2;
    QTest::newRow("the third of five")
        << QStringList{u"А"_s, u"Б"_s, u"Иван"_s, u"Г"_s, u"Д"_s} << u"Иван"_s << 3;
    QTest::newRow("twice in a foreign file: the last wins")
        << QStringList{u"А"_s, u"Иван"_s, u"Б"_s, u"Иван"_s, u"В"_s} << u"Иван"_s << 4;
    QTest::newRow("names differing in case") << QStringList{u"Иван"_s} << u"иван"_s << 2;
    QTest::newRow("a name with a blank inside")
        << QStringList{u"Анна Б"_s, u"Анна"_s} << u"Анна Б"_s << 1;
  }
  void savingWhereTheNameIsInTheFile() {
    QFETCH(QStringList, names);
    QFETCH(QString, player);
    QFETCH(int, written);
    QList<SaveRec> recs;
    for (int i = 0; i < names.size(); ++i) {
      recs << Rec(names[i], 3, i + 1, 10 + i, 20 + i, 0.5);
    }
    Saving s(player);
    WriteFile(Records(recs));
    s.click("L_Save");
    const bool found = written <= names.size();
    QCOMPARE(s.label("Label5")->caption(),
             found ? u"Запись с таким именем уже есть !"_s : u"Запись под именем - "_s + player);
    QCOMPARE(s.label("Label4")->caption(),
             found ? u"П е р е п и с а т ь ?"_s : u"С о х р а н и т ь ?"_s);
    if (found) {
      // The stored game above, the current one below.
      QCOMPARE(s.cellText(2), QString::number(written));
      QCOMPARE(s.cellText(3), QString::number(10 + written - 1));
      QCOMPARE(s.cellText(9), recs[written - 1].Name.text());
      for (const int lower : {8, 7, 6, 5}) {
        QCOMPARE(s.cellText(lower), u"1"_s);
      }
      QVERIFY(s.cellShown(5));
    }
    s.click("C_SaveYes");
    QList<SaveRec> expected = recs;
    const SaveRec mine = Rec(player, 1, 1, 1, 1, 1);
    if (found) {
      expected[written - 1] = mine;
    } else {
      expected << mine;
    }
    QCOMPARE(FileBytes(), Records(expected));
  }

  void anOddLengthLosesItsTail() {
    Saving s;
    WriteFile(Bytes(Rec(u"Анна"_s, 2, 2, 2, 2, 1)) + QByteArray(1, '\x7f'));
    s.click("L_Save");
    QCOMPARE(RecCount, qint16(1));
    s.click("C_SaveYes");
    QCOMPARE(FileBytes(), Records({Rec(u"Анна"_s, 2, 2, 2, 2, 1), Rec(u"Иван"_s, 1, 1, 1, 1, 1)}));
  }

  void loading() {
    Saving s(u"Оля"_s);
    WriteFile(Records({Rec(u"Иван"_s, 2, 5, 37, 52, 0.71), Rec(u"Анна"_s, 4, 9, 29, 50, 0.57),
                       Rec(u"Петр"_s, 9, 24, 3, 3, 1)}));
    s.click("L_Bybor");
    s.click("ComVybYes");
    QVERIFY(!s.label("L_Save")->isEnabled());
    s.click("L_Load");
    QCOMPARE(s.entries(), (QStringList{u"Иван    "_s, u"Анна    "_s, u"Петр    "_s}));
    QCOMPARE(s.label("LabChto")->caption(), u"Ч т о   з а г р у з и т ь ?"_s);
    QVERIFY(OpenFile);
    s.pick(1);
    QCOMPARE(s.label("LabChto")->caption(), u"Анна"_s);
    s.click("C_LoadYes");
    QVERIFY(!s.panel("Fr_Load")->isVisible());
    QCOMPARE(PlayerName.text(), u"Анна    "_s);
    QCOMPARE(CurLevel, qint16(4));
    QCOMPARE(CurGame, qint16(9));
    QCOMPARE(GoodMoves, 29);
    QCOMPARE(AllMoves, 50);
    // The rating is recomputed from the counters: the stored 0,57, which the quotient taken in
    // floating point first gives, shows as the counters' 0,58.
    const RatingCase& shown = RatingCaseOf(29, 50);
    QCOMPARE(s.label("L_NRay")->caption(), QString::fromUtf16(shown.text));
    QCOMPARE(s.bar(), LitBar(shown.lit));
    QCOMPARE(s.label("L_Och")->caption(), u"29"_s);
    QCOMPARE(s.label("LabPlayer")->caption(), u"Анна    "_s);
    QCOMPARE(s.window().caption(), u"ZELVO  уровень - 4    игра - 9"_s);
    QCOMPARE(s.board(), Sorted(Puzzles[4][9].text()));
    QVERIFY(s.label("L_Save")->isEnabled());
    QVERIFY(!OpenFile);
  }

  // A game whose standard input is closed while it runs (one started so gets the null device
  // there first) finds the save file opened as descriptor 0, the lowest one free: it saves there,
  // new or not, as anywhere.
  void aGameWithoutAnInputSaves_data() {
    QTest::addColumn<bool>("fileThere");
    QTest::newRow("a new file") << false;
    QTest::newRow("the file there") << true;
  }
  void aGameWithoutAnInputSaves() {
    QFETCH(bool, fileThere);
    Saving s;
    const SaveRec anna = Rec(u"Анна"_s, 4, 9, 29, 50);
    if (fileThere) {
      WriteFile(Bytes(anna));
    }
    s.buildRooms();
    // The input is closed for the save alone, and given back however the test ends.
    struct Input {
      int kept = ::dup(0);
      Input() { ::close(0); }
      ~Input() {
        ::dup2(kept, 0);
        ::close(kept);
      }
    } closed;
    QVERIFY(closed.kept > 0);
    s.click("L_Save");
    QVERIFY(s.panel("Fr_Save")->isVisible());
    QCOMPARE(QFileInfo(u"/proc/self/fd/0"_s).symLinkTarget(),
             QFileInfo(savefile::kFileName).absoluteFilePath());
    s.click("C_SaveYes");
    QCOMPARE(FileBytes(),
             (fileThere ? Bytes(anna) : QByteArray()) + Bytes(Rec(u"Иван"_s, 1, 1, 1, 1, 1)));
    QVERIFY(s.boxes().empty());
  }

  void aLaterPickReplacesAnEarlierOne() {
    Saving s;
    WriteFile(Records({Rec(u"Иван"_s, 2, 5, 37, 52, 0.71), Rec(u"Анна"_s, 4, 9, 29, 50, 0.58),
                       Rec(u"Петр"_s, 7, 3, 3, 3, 1)}));
    s.click("L_Load");
    s.pick(0);
    s.pick(2);
    s.click("C_LoadYes");
    QCOMPARE(CurLevel, qint16(7));
    QCOMPARE(PlayerName.text(), u"Петр    "_s);
    // Opened again, the prompt asks, and "Да" without a pick does nothing.
    s.click("L_Load");
    QCOMPARE(s.label("LabChto")->caption(), u"Ч т о   з а г р у з и т ь ?"_s);
    s.click("C_LoadYes");
    QVERIFY(s.panel("Fr_Load")->isVisible());
    s.click("C_LoadNo");
    QVERIFY(!s.panel("Fr_Load")->isVisible());
  }

  void anEmptyListLoadsNothing() {
    Saving s;
    s.click("L_Load");
    QVERIFY(QFileInfo::exists(savefile::kFileName));
    QCOMPARE(s.list()->listCount(), 0);
    s.click("C_LoadYes");
    QVERIFY(s.panel("Fr_Load")->isVisible());
    s.click("C_LoadNo");
    QVERIFY(!s.panel("Fr_Load")->isVisible());
    QCOMPARE(CurLevel, qint16(1));
  }

  void aNameThatLooksLikeThePromptLoads() {
    Saving s;
    WriteFile(Records({Rec(u"Ч т"_s, 3, 3, 5, 6, 0.83)}));
    s.click("L_Load");
    s.pick(0);
    QCOMPARE(s.label("LabChto")->caption(), u"Ч т"_s);
    s.click("C_LoadYes");
    QCOMPARE(PlayerName.text(), u"Ч т     "_s);
    QCOMPARE(CurLevel, qint16(3));
  }

  // Records with values no game could have written: a level or game out of the series, counters
  // play cannot reach (more good moves than moves), a rating that is not the one the counters
  // give. They are neither listed nor shown in the records table.
  void damagedRecordsAreLeftOut() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QByteArray bytes =
        Records({Rec(u"Иван"_s, 2, 5, 37, 52, 0.71), Rec(u"Нуль"_s, 0, 5, 1, 1, 1),
                 Rec(u"Петр"_s, 3, 4, 5, 6, 0.83), Rec(u"Ходы"_s, 1, 1, 1, 0, 1),
                 Rec(u"Игра"_s, 1, 25, 1, 1, 1), Rec(u"Число"_s, 1, 1, 1, 1, nan),
                 Rec(u"Анна"_s, 9, 24, 1, -1, 1), Rec(u"Больше"_s, 4, 4, 32767, 1, 327.67),
                 Rec(u"Много"_s, 4, 4, 5, 6, 1e308), Rec(u"Минус"_s, 4, 4, 5, 6, -7.5),
                 Rec(u"Кроха"_s, 4, 4, 5, 6, 4.9e-324), Rec(u"Оля"_s, 6, 15, 8, 9, 0.88)});
    Saving s;
    WriteFile(bytes);
    s.click("L_Tabl");
    QCOMPARE(s.table(), (QStringList{u"Иван:1"_s, u"Иван:37"_s, u"Оля:8"_s, u"Петр:5"_s}));
    s.click("Fr_Tabl");
    s.click("L_Load");
    QCOMPARE(s.entries(), (QStringList{u"Иван    "_s, u"Петр    "_s, u"Оля     "_s}));
    s.pick(1);
    s.click("C_LoadYes");
    QCOMPARE(PlayerName.text(), u"Петр    "_s);
    QCOMPARE(CurLevel, qint16(3));
    QCOMPARE(CurGame, qint16(4));
    s.click("L_Load");
    s.pick(2);
    s.click("C_LoadYes");
    QCOMPARE(PlayerName.text(), u"Оля     "_s);
    QCOMPARE(CurLevel, qint16(6));
    QCOMPARE(FileBytes(), bytes);
  }

  // Records under names the name box could not have taken are neither offered for loading nor
  // shown in the records table; the others keep their places.
  void namesNoGameEnteredAreLeftOut() {
    QByteArray bytes = Records({Rec(u"Иван"_s, 2, 5, 37, 52, 0.71)});
    for (const QByteArray& name :
         {QByteArray("        "), QByteArray(" \xc0\xed\xed\xe0   "),
          QByteArray("\xc0\xed\0\xe0    ", 8), QByteArray("\xc0\xed\xed\xe0\0\0\0\0", 8),
          QByteArray("\xc0\x07\xed\xe0    "), QByteArray("Ivan\tK  "), QByteArray("Ivan\x1b   "),
          QByteArray(8, '\x7f'), QByteArray(8, '\x98'), QByteArray(8, '\xa0'),
          QByteArray(8, '\xad'), QByteArray("\xc0\xed\xad\xed\xe0   ")}) {
      bytes += name + Bytes(Rec(u"Имя"_s, 3, 3, 90, 90, 1)).mid(kNameLength);
    }
    bytes += Records({Rec(u"Оля"_s, 6, 15, 8, 9, 0.88)});
    Saving s(u"Петр"_s);
    WriteFile(bytes);
    s.click("L_Load");
    QCOMPARE(s.entries(), (QStringList{u"Иван    "_s, u"Оля     "_s}));
    s.pick(1);
    s.click("C_LoadYes");
    QCOMPARE(PlayerName.text(), u"Оля     "_s);
    s.click("L_Tabl");
    QCOMPARE(s.table(), (QStringList{u"Оля:8"_s, u"Иван:37"_s, u"Оля:8"_s}));
    QCOMPARE(FileBytes(), bytes);
  }

  void theRecordsTable_data() {
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QStringList>("rows");  // rows 1 and on, as name:moves
    QTest::newRow("12 40 7") << QList<int>{12, 40, 7}
                             << QStringList{u"Б:40"_s, u"А:12"_s, u"В:7"_s};
    QTest::newRow("2 2 5") << QList<int>{2, 2, 5} << QStringList{u"В:5"_s, u"Б:2"_s, u"А:2"_s};
    QTest::newRow("5 2 2") << QList<int>{5, 2, 2} << QStringList{u"А:5"_s, u"Б:2"_s, u"В:2"_s};
    QTest::newRow("2 5 2 2") << QList<int>{2, 5, 2, 2}
                             << QStringList{u"Б:5"_s, u"А:2"_s, u"В:2"_s, u"Г:2"_s};
    QTest::newRow("more than eight") << QList<int>{1, 9, 2, 8, 3, 7, 4, 6, 5, 10}
                                     << QStringList{u"К:10"_s, u"Б:9"_s, u"Г:8"_s, u"Е:7"_s,
                                                    u"З:6"_s,  u"И:5"_s, u"Ж:4"_s, u"Д:3"_s};
  }
  void theRecordsTable() {
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, rows);
    const QString names = u"АБВГДЕЖЗИК"_s;
    QList<SaveRec> recs;
    for (int i = 0; i < counts.size(); ++i) {
      recs << Rec(QString(names[i]), 1, 1, counts[i], 50);
    }
    Saving s;
    const QByteArray bytes = Records(recs);
    WriteFile(bytes);
    s.click("L_Tabl");
    QVERIFY(s.panel("Fr_Tabl")->isVisible());
    QCOMPARE(s.table(), QStringList{u"Иван:1"_s} + rows);
    QCOMPARE(FileBytes(), bytes);
    QVERIFY(!OpenFile);
  }

  void theRecordsTableWithNoFile() {
    Saving s;
    s.clickCell(0);
    s.clickCell(9);
    s.click("L_Tabl");
    QCOMPARE(s.table(), QStringList{u"Иван:2"_s});
    QCOMPARE(s.label("LabUro(0)")->caption(), u"1"_s);
    QCOMPARE(s.label("LabGam(0)")->caption(), u"1"_s);
    QCOMPARE(s.label("LabRay(0)")->caption(), u"1"_s);
    for (int r = 1; r < 9; ++r) {
      QVERIFY(!s.label(QStringLiteral("LabHod(%1)").arg(r))->visible());
    }
    QVERIFY(QFileInfo::exists(savefile::kFileName));
  }

  void anyClickClosesTheTable_data() {
    QTest::addColumn<QString>("target");
    for (const char* name : {"Fr_Tabl", "Label10", "Label2(7)", "LabIma(0)", "LabUro(0)",
                             "LabGam(0)", "LabHod(0)", "LabRay(0)"}) {
      QTest::newRow(name) << QString::fromLatin1(name);
    }
  }
  void anyClickClosesTheTable() {
    QFETCH(QString, target);
    Saving s;
    s.moveOver("L_Tabl", QPoint(20, 10));
    s.click("L_Tabl");
    s.click(target);
    QVERIFY(!s.panel("Fr_Tabl")->isVisible());
    QCOMPARE(s.label("L_Tabl")->appearance(), ui::k3D);
  }

  void theTableShowsANewSave() {
    Saving s;
    WriteFile(Records({Rec(u"А"_s, 1, 1, 4, 5, 0.8), Rec(u"Б"_s, 1, 1, 3, 5, 0.6)}));
    s.click("L_Tabl");
    QCOMPARE(s.table().size(), 3);
    s.click("L_Tabl");
    s.click("LabIma(1)");
    s.click("L_Save");
    s.click("C_SaveYes");
    s.click("L_Tabl");
    QCOMPARE(s.table(), (QStringList{u"Иван:1"_s, u"А:4"_s, u"Б:3"_s, u"Иван:1"_s}));
  }

  void aShorterFileLeavesNoOldRows() {
    Saving s;
    WriteFile(Records({Rec(u"А"_s, 1, 1, 4, 5, 0.8), Rec(u"Б"_s, 1, 1, 3, 5, 0.6)}));
    s.click("L_Tabl");
    s.click("Fr_Tabl");
    WriteFile(Records({Rec(u"В"_s, 1, 1, 2, 5, 0.4)}));
    s.click("L_Tabl");
    QCOMPARE(s.table(), (QStringList{u"Иван:1"_s, u"В:2"_s}));
  }

  // Every panel keeps the first 999 records, and the records table ranks all of them: a best game
  // saved as the 999th leads the table, and the row said to hold the best saved game names it. A
  // record past them is one the game never wrote, and no panel takes it.
  void aLongFile() {
    QList<SaveRec> recs;
    for (int n = 1; n <= 1000; ++n) {
      recs << Rec(QStringLiteral("И%1").arg(n), 1, 1, n < 999 ? 1 : n == 999 ? 500 : 700, 700);
    }
    Saving s;
    const QByteArray bytes = Records(recs);
    WriteFile(bytes);
    s.click("L_Load");
    QCOMPARE(s.list()->listCount(), 999);
    QCOMPARE(s.entries().last(), u"И999    "_s);
    s.click("C_LoadNo");
    s.click("L_Tabl");
    QCOMPARE(s.table().at(1), u"И999:500"_s);
    QCOMPARE(ui::InRowWords(s.label("LabIma(1)")), u"Лучшая сохраненная игра. Имя Игрока: И999"_s);
    s.click("Fr_Tabl");
    // No room for a new name: a message, and the file as it was.
    s.answer({ui::kOk});
    s.click("L_Save");
    s.click("C_SaveYes");
    QCOMPARE(s.boxes().size(), std::size_t(1));
    QCOMPARE(s.boxes().back().text, u"В файле записей уже 999 игр: новая запись не поместится."_s);
    QVERIFY(!s.panel("Fr_Save")->isVisible());
    QCOMPARE(FileBytes(), bytes);
  }

  void aNameInALongFileIsOverwritten() {
    QList<SaveRec> recs;
    for (int n = 1; n <= 999; ++n) {
      recs << Rec(n == 500 ? u"Иван"_s : QStringLiteral("И%1").arg(n), 1, 1, 1, 1, 1);
    }
    Saving s;
    WriteFile(Records(recs));
    s.clickCell(0);
    s.clickCell(9);
    s.click("L_Save");
    QCOMPARE(SameNameRec, qint16(500));
    s.click("C_SaveYes");
    recs[499] = Rec(u"Иван"_s, 1, 1, 2, 2, 1);
    QCOMPARE(FileBytes(), Records(recs));
  }

  // A write goes only into a file of the length that the choice of its place was made on; the
  // file of another length is left as it is.
  void aWriteKeepsToTheLengthItWasChosenOn_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("expected");  // the length the place was chosen on
    QTest::addColumn<bool>("written");
    const int length = 2 * kRecordLength + 3;  // two records and a broken tail
    QTest::newRow("after the last, on the file's length") << 3 << length << true;
    QTest::newRow("over the second, on the file's length") << 2 << length << true;
    QTest::newRow("after the last, on a shorter length") << 3 << 2 * kRecordLength << false;
    QTest::newRow("over the first, on a longer length") << 1 << length + 24 << false;
    QTest::newRow("over the first, on an empty file") << 1 << 0 << false;
  }
  void aWriteKeepsToTheLengthItWasChosenOn() {
    QFETCH(int, number);
    QFETCH(int, expected);
    QFETCH(bool, written);
    Game game;
    const QByteArray before =
        Records({Rec(u"А"_s, 2, 2, 3, 3, 1), Rec(u"Б"_s, 4, 4, 5, 6, 0.83)}) + "\x7f\x01\x02";
    WriteFile(before);
    auto file = savefile::SaveFile::Open(savefile::Access::ReadWrite);
    QVERIFY(file);
    const SaveRec mine = Rec(u"Иван"_s, 1, 1, 1, 1, 1);
    QCOMPARE(file->Put(number, mine, expected), written);
    file.reset();
    QCOMPARE(FileBytes(), written ? before.left((number - 1) * kRecordLength) + Bytes(mine) +
                                        before.mid(number * kRecordLength)
                                  : before);
  }

  void countersBeyondTheirFields() {
    Saving s;
    GoodMoves = 32768;
    s.answer({ui::kOk});
    s.click("L_Save");
    QCOMPARE(s.boxes().back().text, u"Ходов больше 32767: такую игру записать нельзя."_s);
    QVERIFY(!s.panel("Fr_Save")->isVisible());
    QVERIFY(!QFileInfo::exists(savefile::kFileName));
    GoodMoves = 32767;
    AllMoves = 32767;
    s.click("L_Save");
    s.click("C_SaveYes");
    QCOMPARE(FileBytes(), Bytes(Rec(u"Иван"_s, 1, 1, 32767, 32767, 1)));
  }

  // Whatever stands under the name but a regular file, or a link the game may follow to one, is
  // neither read nor written nor waited for: every panel says the file cannot be opened, and the
  // game goes on. A link to nothing leaves nothing created where it leads.
  void notARegularFileInTheFilesPlace_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("panel");
    for (const char* kind :
         {"folder", "pipe", "socket", "device", "link to a device", "link to a folder",
          "link to a pipe", "link to nothing", "link to a link to nothing"}) {
      const QByteArray k(kind);
      QTest::newRow(k + ", save") << QString::fromLatin1(kind) << u"L_Save"_s << u"Fr_Save"_s;
      QTest::newRow(k + ", load") << QString::fromLatin1(kind) << u"L_Load"_s << u"Fr_Load"_s;
      QTest::newRow(k + ", records") << QString::fromLatin1(kind) << u"L_Tabl"_s << u"Fr_Tabl"_s;
    }
  }
  void notARegularFileInTheFilesPlace() {
    QFETCH(QString, kind);
    QFETCH(QString, command);
    QFETCH(QString, panel);
    Saving s;
    PutInTheFilesPlace(kind);
    s.clickCell(5);
    s.clickCell(5);
    s.answer({ui::kOk});
    s.click(command);
    QCOMPARE(s.boxes().size(), std::size_t(1));
    QCOMPARE(s.boxes().back().text, u"Файл записей dorvik.sav не удается открыть или создать."_s);
    // The panel is not shown behind the message, with texts no file put there.
    QCOMPARE(s.behindMessages.back().panels, QStringList());
    QVERIFY(!s.find<ui::Frame>(panel)->isVisible());
    QVERIFY(!OpenFile);
    QVERIFY(!Unchanged);
    QVERIFY(!QFileInfo::exists(u"elsewhere.sav"_s));
    QVERIFY(!QFileInfo(savefile::kFileName).isFile());
    // The game goes on.
    s.clickCell(7);
    s.clickCell(11);
    QCOMPARE(InPlace, qint16(9));
  }

  // A link to a regular file is followed: the panels read the file it leads to and a save writes
  // there, the link staying a link.
  void aLinkToAFileIsFollowed() {
    Saving s;
    Unchanged = false;
    const QByteArray before = Records({Rec(u"Анна"_s, 4, 9, 29, 50, 0.58)});
    QVERIFY(QDir().mkdir(u"games"_s));
    {
      QFile file(u"games/kept.sav"_s);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(before);
    }
    QCOMPARE(::symlink("games/kept.sav", "dorvik.sav"), 0);
    s.click("L_Load");
    QCOMPARE(s.entries(), QStringList{u"Анна    "_s});
    s.click("C_LoadNo");
    s.click("L_Save");
    s.click("C_SaveYes");
    QVERIFY(Unchanged);
    QVERIFY(QFileInfo(savefile::kFileName).isSymLink());
    QFile kept(u"games/kept.sav"_s);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), before + Bytes(Rec(u"Иван"_s, 1, 1, 1, 1, 1)));
  }

  // A link is followed only when the player owns it, whatever the folder: in the player's own
  // folder, in one that the player's group shares, and in one open to all, as /tmp, another
  // user's link may lead to any file the player may write. Every panel refuses it, and nothing is
  // written where it leads.
  void aLinkOfAnotherUser_data() {
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("players");  // whether the link is the player's own
    for (const auto& [folder, mode] :
         {std::pair{"the player's folder", 0755}, std::pair{"a folder the group shares", 0775},
          std::pair{"a folder open to all, as /tmp", 01777}}) {
      QTest::newRow((QByteArray(folder) + ", the player's link").constData()) << mode << true;
      QTest::newRow((QByteArray(folder) + ", another user's link").constData()) << mode << false;
    }
  }
  void aLinkOfAnotherUser() {
    QFETCH(int, folderMode);
    QFETCH(bool, players);
    if (::geteuid() != 0) {
      QSKIP("only the superuser can play two users");
    }
    Saving s;
    Unchanged = false;
    QCOMPARE(::chown(".", folderMode == 0755 ? kPlayer : 0, kPlayersGroup), 0);
    QCOMPARE(::chmod(".", mode_t(folderMode)), 0);
    const QByteArray target = Records({Rec(u"Анна"_s, 4, 9, 29, 50, 0.58)});
    GiveThePlayer("target.sav", target);
    QCOMPARE(::symlink("target.sav", "dorvik.sav"), 0);
    QCOMPARE(::lchown("dorvik.sav", players ? kPlayer : kOtherUser, kPlayersGroup), 0);
    if (!players) {
      s.answer({ui::kOk, ui::kOk, ui::kOk});
    }
    {
      const AsUser player(kPlayer);
      if (players) {
        s.click("L_Load");
        QCOMPARE(s.entries(), QStringList{u"Анна    "_s});
        s.click("C_LoadNo");
        s.click("L_Tabl");
        QCOMPARE(s.table(), (QStringList{u"Иван:1"_s, u"Анна:29"_s}));
        s.click("Fr_Tabl");
        s.click("L_Save");
        s.click("C_SaveYes");
      } else {
        // Each panel says so, and none opens.
        std::size_t told = 0;
        for (const char* command : {"L_Load", "L_Tabl", "L_Save"}) {
          s.click(command);
          QCOMPARE(s.behindMessages.size(), ++told);
          QCOMPARE(s.behindMessages.back().panels, QStringList());
        }
      }
    }
    QCOMPARE(s.boxes().size(), std::size_t(players ? 0 : 3));
    for (const ui::MsgBoxRequest& box : s.boxes()) {
      QCOMPARE(box.text, u"Файл записей dorvik.sav не удается открыть или создать."_s);
    }
    QCOMPARE(Unchanged, players);
    QFile file(u"target.sav"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), players ? target + Bytes(Rec(u"Иван"_s, 1, 1, 1, 1, 1)) : target);
  }

  void anotherCopyOfTheGameSavesMeanwhile() {
    Saving s;
    WriteFile(Records({Rec(u"А"_s, 1, 1, 1, 1, 1), Rec(u"Б"_s, 1, 1, 1, 1, 1)}));
    s.click("L_Save");
    QCOMPARE(SameNameRec, qint16(0));
    // The other copy appends its game while this panel is open.
    QFile other(savefile::kFileName);
    QVERIFY(other.open(QIODevice::Append));
    other.write(Bytes(Rec(u"В"_s, 5, 5, 5, 5, 1)));
    other.close();
    s.click("C_SaveYes");
    QCOMPARE(FileBytes(), Records({Rec(u"А"_s, 1, 1, 1, 1, 1), Rec(u"Б"_s, 1, 1, 1, 1, 1),
                                   Rec(u"В"_s, 5, 5, 5, 5, 1), Rec(u"Иван"_s, 1, 1, 1, 1, 1)}));
  }

  // Another copy of the game changes the file while the panel is open: "Да" writes nothing,
  // shows the file as it is now and asks again, and the second "Да" writes where it now shows.
  void theFileChangedBeforeYes_data() {
    QTest::addColumn<QStringList>("before");     // name:good moves; the player is Иван
    QTest::addColumn<QStringList>("meanwhile");  // the file as the other copy leaves it
    QTest::addColumn<bool>("sameName");          // whether the panel then offers to overwrite
    QTest::addColumn<int>("upperMoves");         // the good moves the upper row then shows
    QTest::addColumn<QStringList>("after");      // after the second "Да"; * is the current game
    const QString kMine = u"*"_s;
    QTest::newRow("a record of the name appeared")
        << QStringList{u"А:3"_s} << QStringList{u"А:3"_s, u"Иван:5"_s} << true << 5
        << QStringList{u"А:3"_s, kMine};
    QTest::newRow("the shown record gone")
        << QStringList{u"А:3"_s, u"Иван:5"_s} << QStringList{u"А:3"_s, u"Б:5"_s} << false << 1
        << QStringList{u"А:3"_s, u"Б:5"_s, kMine};
    QTest::newRow("the shown record moved")
        << QStringList{u"Иван:5"_s, u"А:3"_s} << QStringList{u"А:3"_s, u"Иван:5"_s} << true << 5
        << QStringList{u"А:3"_s, kMine};
    QTest::newRow("the shown record changed")
        << QStringList{u"А:3"_s, u"Иван:5"_s} << QStringList{u"А:3"_s, u"Иван:9"_s} << true << 9
        << QStringList{u"А:3"_s, kMine};
  }
  void theFileChangedBeforeYes() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, meanwhile);
    QFETCH(bool, sameName);
    QFETCH(int, upperMoves);
    QFETCH(QStringList, after);
    Saving s;
    Unchanged = false;
    WriteFile(Entries(before));
    s.click("L_Save");
    WriteFile(Entries(meanwhile));
    s.click("C_SaveYes");
    QVERIFY(s.boxes().empty());
    QCOMPARE(FileBytes(), Entries(meanwhile));
    QVERIFY(s.panel("Fr_Save")->isVisible());
    QVERIFY(!Unchanged);
    QVERIFY(OpenFile);
    QCOMPARE(s.label("Label5")->caption(),
             sameName ? u"Запись с таким именем уже есть !"_s : u"Запись под именем - Иван"_s);
    QCOMPARE(s.label("Label4")->caption(),
             sameName ? u"П е р е п и с а т ь ?"_s : u"С о х р а н и т ь ?"_s);
    QCOMPARE(s.cellText(3), QString::number(upperMoves));
    QCOMPARE(s.cellShown(5), sameName);
    // While the player thinks it over, other copies of the game can save.
    {
      QFile other(savefile::kFileName);
      QVERIFY(other.open(QIODevice::ReadOnly));
      QCOMPARE(::flock(other.handle(), LOCK_EX | LOCK_NB), 0);
    }
    s.click("C_SaveYes");
    QVERIFY(!s.panel("Fr_Save")->isVisible());
    QCOMPARE(FileBytes(), Entries(after));
    QVERIFY(Unchanged);
  }

  // While the panel is open, the player's other programs or another user of the player's group
  // change what the name names, in a folder the group shares. "Да" saves only into the very file
  // the panel read: another file renamed over it, a copy of it among them, or a link put in its
  // place is refused with nothing written anywhere, even the player's own link to the player's
  // notes; a link of the player's to the very file is taken, another user's never; and a file
  // that was removed is made anew, asked about again where the panel offered to overwrite.
  void theNameChangedBeforeYes_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("players");        // whether the player makes the change
    QTest::addColumn<QStringList>("before");  // name:good moves; the player is Иван
    QTest::addColumn<QString>("message");     // empty where the game is saved
    QTest::addColumn<bool>("asked");          // whether the panel asks again first
    QTest::addColumn<QStringList>("after");   // the file saved into; * is the current game
    const QString kMine = u"*"_s;
    const QString kBusy = u"Файл записей dorvik.sav занят: игра не сохранена."_s;
    const QString kWontOpen = u"Файл записей dorvik.sav не удается открыть или создать."_s;
    const QStringList kTwo{u"А:3"_s, u"Иван:5"_s};
    QTest::newRow("another file renamed over it")
        << u"rename"_s << false << kTwo << kBusy << false << QStringList{};
    QTest::newRow("a copy renamed over it")
        << u"copy"_s << true << kTwo << kBusy << false << QStringList{};
    QTest::newRow("the player's link to the notes")
        << u"link to notes"_s << true << kTwo << kBusy << false << QStringList{};
    QTest::newRow("another user's link to the notes")
        << u"link to notes"_s << false << kTwo << kWontOpen << false << QStringList{};
    QTest::newRow("the player's link to the very file")
        << u"link to old"_s << true << kTwo << QString() << false << QStringList{u"А:3"_s, kMine};
    QTest::newRow("another user's link to the very file")
        << u"link to old"_s << false << kTwo << kWontOpen << false << QStringList{};
    QTest::newRow("removed") << u"remove"_s << false << QStringList{u"А:3"_s} << QString() << false
                             << QStringList{kMine};
    QTest::newRow("removed while an overwrite was shown")
        << u"remove"_s << true << kTwo << QString() << true << QStringList{kMine};
  }
  void theNameChangedBeforeYes() {
    QFETCH(QString, change);
    QFETCH(bool, players);
    QFETCH(QStringList, before);
    QFETCH(QString, message);
    QFETCH(bool, asked);
    QFETCH(QStringList, after);
    if (::geteuid() != 0) {
      QSKIP("only the superuser can play two users");
    }
    Saving s;
    Unchanged = false;
    ShareTheFolderWithTheGroup();
    GiveThePlayer("dorvik.sav", Entries(before));
    GiveThePlayer("notes.txt", kNotes);
    const QByteArray renamed = change == u"copy" ? Entries(before) : Entries({u"Б:4"_s});
    {
      const AsUser player(kPlayer);
      s.click("L_Save");
      // The file the panel read stays reachable under a second name, to be looked into after.
      QCOMPARE(::link("dorvik.sav", "old.sav"), 0);
      InAnotherProcess([&] {
        if (::seteuid(0) != 0 || ::seteuid(players ? kPlayer : kOtherUser) != 0) {
          return false;
        }
        if (change == u"rename" || change == u"copy") {
          return Replace(renamed);
        }
        const char* target = change == u"link to notes" ? "notes.txt" : "old.sav";
        return ::unlink("dorvik.sav") == 0 &&
               (change == u"remove" || ::symlink(target, "dorvik.sav") == 0);
      });
      if (!message.isEmpty()) {
        s.answer({ui::kOk});
      }
      s.click("C_SaveYes");
      QCOMPARE(s.panel("Fr_Save")->isVisible(), asked);
      if (asked) {
        QCOMPARE(s.label("Label4")->caption(), u"С о х р а н и т ь ?"_s);
        s.click("C_SaveYes");
      }
    }
    QVERIFY(!s.panel("Fr_Save")->isVisible());
    QVERIFY(!OpenFile);
    QCOMPARE(s.boxes().size(), std::size_t(message.isEmpty() ? 0 : 1));
    if (!message.isEmpty()) {
      QCOMPARE(s.boxes().back().text, message);
    }
    QCOMPARE(Unchanged, message.isEmpty());
    auto bytesOf = [](const QString& name) {
      QFile file(name);
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    };
    const bool intoTheOld = message.isEmpty() && change == u"link to old";
    QCOMPARE(bytesOf(u"old.sav"_s), intoTheOld ? Entries(after) : Entries(before));
    QCOMPARE(bytesOf(u"notes.txt"_s), kNotes);
    if (message.isEmpty()) {
      QCOMPARE(FileBytes(), Entries(after));
    } else if (change == u"rename" || change == u"copy") {
      QCOMPARE(FileBytes(), renamed);
    }
  }

  // Something that is not a file put in the file's place meanwhile is neither written nor taken
  // for an empty file: "Да" says the file cannot be opened, and the old file gets nothing.
  void aFolderInTheFilesPlaceBeforeYes() {
    Saving s;
    Unchanged = false;
    const QByteArray before = Entries({u"А:3"_s});
    WriteFile(before);
    s.click("L_Save");
    QCOMPARE(::link("dorvik.sav", "old.sav"), 0);
    InAnotherProcess(
        [] { return ::unlink("dorvik.sav") == 0 && ::mkdir("dorvik.sav", 0777) == 0; });
    s.answer({ui::kOk});
    s.click("C_SaveYes");
    QCOMPARE(s.boxes().size(), std::size_t(1));
    QCOMPARE(s.boxes().back().text, u"Файл записей dorvik.sav не удается открыть или создать."_s);
    QVERIFY(!s.panel("Fr_Save")->isVisible());
    QVERIFY(!OpenFile);
    QVERIFY(!Unchanged);
    QVERIFY(QFileInfo(savefile::kFileName).isDir());
    QFile old(u"old.sav"_s);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), before);
  }

  // The save panel looks for the player's name among the records the load list offers, the first
  // 999: a record of the name past them (only another program writes one) is neither offered for
  // loading nor written over, and a file that long has no room for the name.
  void theNameBeyondTheRecordsKept_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("mine");  // the numbers of the player's records
    QTest::newRow("the 1000th") << 1000 << QList<int>{1000};
    QTest::newRow("one of 1500") << 1500 << QList<int>{1234};
    QTest::newRow("kept and beyond: the kept one") << 1100 << QList<int>{500, 1001};
  }
  void theNameBeyondTheRecordsKept() {
    QFETCH(int, count);
    QFETCH(QList<int>, mine);
    QList<SaveRec> recs;
    for (int n = 1; n <= count; ++n) {
      recs << (mine.contains(n) ? Rec(u"Иван"_s, 3, 4, 77, 80)
                                : Rec(QStringLiteral("И%1").arg(n), 1, 1, 1, 1, 1));
    }
    Saving s;
    Unchanged = false;
    WriteFile(Records(recs));
    const bool kept = mine.first() <= 999;
    s.click("L_Load");
    QCOMPARE(s.entries().count(u"Иван    "_s), kept ? 1 : 0);
    s.click("C_LoadNo");
    s.click("L_Save");
    QCOMPARE(SameNameRec, qint64(kept ? mine.first() : 0));
    QCOMPARE(s.label("Label4")->caption(),
             kept ? u"П е р е п и с а т ь ?"_s : u"С о х р а н и т ь ?"_s);
    if (!kept) {
      s.answer({ui::kOk});
    }
    s.click("C_SaveYes");
    QCOMPARE(Unchanged, kept);
    if (kept) {
      QVERIFY(s.boxes().empty());
      recs[mine.first() - 1] = Rec(u"Иван"_s, 1, 1, 1, 1, 1);
    } else {
      QCOMPARE(s.boxes().back().text,
               u"В файле записей уже 999 игр: новая запись не поместится."_s);
    }
    QCOMPARE(FileBytes(), Records(recs));
  }

  // While another program holds the lock, the window paints, shows the busy pointer and takes no
  // input: a click on "Нет" and Escape meanwhile are dropped, and the save goes on once the lock
  // is let go. The pointer is the plain one again after.
  void theWindowStaysAliveWhileTheLockIsWaitedFor() {
    Saving s;
    Unchanged = false;
    const QByteArray before = Records({Rec(u"А"_s, 2, 2, 3, 3, 1)});
    WriteFile(before);
    s.click("L_Save");
    const pid_t other = HoldLock(600);
    QVERIFY(other > 0);
    ui::Label* question = s.label("Label4");
    PaintCount paints(question);
    bool panelOpen = false;
    bool pointerBusy = false;
    int paintsMeanwhile = 0;
    QTimer::singleShot(100, question, [&] { question->update(); });
    QTimer::singleShot(300, question, [&] {
      panelOpen = s.panel("Fr_Save")->isVisible() && OpenFile;
      paintsMeanwhile = paints.count;
      const QCursor* pointer = QApplication::overrideCursor();
      pointerBusy = pointer && pointer->shape() == Qt::WaitCursor;
      s.click("C_SaveNo");
      QTest::keyClick(&s.window(), Qt::Key_Escape);
    });
    s.click("C_SaveYes");
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    QVERIFY(panelOpen);
    QVERIFY(paintsMeanwhile > 0);
    QVERIFY(pointerBusy);
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(s.boxes().empty());
    QCOMPARE(FileBytes(), before + Bytes(Rec(u"Иван"_s, 1, 1, 1, 1, 1)));
    QVERIFY(Unchanged);
    QVERIFY(!s.panel("Fr_Save")->isVisible());
  }

  // A file of more records than the game can count (a 16-bit number) is one it cannot use: every
  // panel says the file cannot be read, from its length alone, without reading it through, and
  // shows nothing. A file of as many records as it can count opens as any other.
  void aFileTooLongToCount_data() {
    QTest::addColumn<qint64>("length");
    QTest::addColumn<bool>("usable");
    QTest::newRow("32767 records and a broken tail")
        << qint64(savefile::kMostRecordsCounted) * kRecordLength + 23 << true;
    QTest::newRow("32768 records")
        << (qint64(savefile::kMostRecordsCounted) + 1) * kRecordLength << false;
    QTest::newRow("8 GiB") << (qint64(8) << 30) << false;
  }
  void aFileTooLongToCount() {
    QFETCH(qint64, length);
    QFETCH(bool, usable);
    Saving s;
    {
      QFile file(savefile::kFileName);
      QVERIFY(file.open(QIODevice::WriteOnly));
      // A sparse file: its blocks are never written, so that it takes no room on the disk.
      QVERIFY(file.resize(length));
    }
    const QList<std::pair<const char*, const char*>> panels = {
        {"L_Load", "Fr_Load"}, {"L_Tabl", "Fr_Tabl"}, {"L_Save", "Fr_Save"}};
    for (const auto& [command, panel] : panels) {
      if (!usable) {
        s.answer({ui::kOk});
      }
      s.click(command);
      QCOMPARE(s.panel(panel)->isVisible(), usable);
      if (usable) {
        s.click(QString::fromLatin1(panel) == u"Fr_Save"_s   ? u"C_SaveNo"_s
                : QString::fromLatin1(panel) == u"Fr_Load"_s ? u"C_LoadNo"_s
                                                             : u"Fr_Tabl"_s);
        QVERIFY(!s.panel(panel)->isVisible());
      }
      QVERIFY(!OpenFile);
    }
    QCOMPARE(s.boxes().size(), std::size_t(usable ? 0 : 3));
    for (const ui::MsgBoxRequest& box : s.boxes()) {
      QCOMPARE(box.text, u"Файл записей dorvik.sav не удается прочитать."_s);
    }
    for (const Saving::Behind& behind : s.behindMessages) {
      QCOMPARE(behind.panels, QStringList());
    }
    QCOMPARE(QFileInfo(savefile::kFileName).size(), length);
  }

  // A command lit by the pointer takes its normal look again once its panel has gone: after a
  // game loaded, and after a click whose panel never opened because the file cannot be read.
  // (The records table, closed by a click on it, leaves its command lit, as the design has it.)
  void aCommandTakesItsNormalLookWhenItsPanelGoes_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("moves");
    QTest::newRow("a game loaded") << u"L_Load"_s << true << 1;
    QTest::newRow("the load panel, a file too long") << u"L_Load"_s << false << 1;
    QTest::newRow("the save panel, a file too long") << u"L_Save"_s << false << 1;
    QTest::newRow("the save panel, too many moves") << u"L_Save"_s << true << 32768;
  }
  void aCommandTakesItsNormalLookWhenItsPanelGoes() {
    QFETCH(QString, command);
    QFETCH(bool, readable);
    QFETCH(int, moves);
    Saving s;
    AllMoves = moves;
    if (moves > 1) {
      s.answer({ui::kOk});
    }
    if (readable) {
      WriteFile(Bytes(Rec(u"Анна"_s, 4, 9, 29, 50)));
    } else {
      QFile file(savefile::kFileName);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QVERIFY(file.resize((qint64(savefile::kMostRecordsCounted) + 1) * kRecordLength));
      s.answer({ui::kOk});
    }
    ui::Label* lit = s.label(command);
    // From the window's bare corner, so that the pointer moves whatever row went before.
    s.moveOver(&s.window(), {1, 1});
    s.moveOver(lit, lit->rect().center());
    QCOMPARE(lit->appearance(), ui::k3D);
    s.click(command);
    const bool loads = command == u"L_Load" && readable;
    if (loads) {
      s.pick(0);
      s.click("C_LoadYes");
      QCOMPARE(PlayerName.text(), u"Анна    "_s);
    }
    QCOMPARE(s.boxes().size(), std::size_t(loads ? 0 : 1));
    QCOMPARE(lit->appearance(), ui::kFlat);
  }

  // In a folder the player may not write to, with no save file: the load list and the records
  // table show what is there, nothing, with no word of trouble, and nothing of a file that stood
  // there when they were last read; only a save needs the file, and says that it cannot be made.
  void aFolderThePlayerMayNotWriteTo() {
    Saving s;
    // The file was there when the panels last read it, and another program has taken it away.
    WriteFile(Records({Rec(u"Анна"_s, 4, 9, 29, 50), Rec(u"Петр"_s, 9, 24, 3, 3, 1)}));
    s.click("L_Load");
    QCOMPARE(s.list()->listCount(), 2);
    s.click("C_LoadNo");
    s.click("L_Tabl");
    QCOMPARE(s.table().size(), 3);
    s.click("Fr_Tabl");
    QVERIFY(QFile::remove(savefile::kFileName));
    QCOMPARE(::chmod(".", 0555), 0);
    // Even the owner cannot make a file there; the superuser is made a plain user for it.
    struct Back {
      bool asRoot = ::geteuid() == 0;
      Back() {
        if (asRoot) {
          QCOMPARE(::seteuid(65534), 0);
        }
      }
      ~Back() {
        if (asRoot) {
          (void)!::seteuid(0);
        }
        ::chmod(".", 0755);
      }
    } back;
    s.click("L_Load");
    QVERIFY(s.panel("Fr_Load")->isVisible());
    QCOMPARE(s.list()->listCount(), 0);
    s.click("C_LoadYes");
    QVERIFY(s.panel("Fr_Load")->isVisible());
    s.click("C_LoadNo");
    s.click("L_Tabl");
    QCOMPARE(s.table(), QStringList{u"Иван:1"_s});
    s.click("Fr_Tabl");
    QVERIFY(s.boxes().empty());
    s.answer({ui::kOk});
    s.click("L_Save");
    QCOMPARE(s.boxes().size(), std::size_t(1));
    QCOMPARE(s.boxes().back().text, u"Файл записей dorvik.sav не удается открыть или создать."_s);
    QVERIFY(!s.panel("Fr_Save")->isVisible());
    QVERIFY(!QFileInfo::exists(savefile::kFileName));
  }

  // Another program holds the file's lock: "Да" tries for about a second, then tells the player
  // and writes nothing; a lock let go within that time is taken and the game saved.
  void aLockHeldByAnotherProgram_data() {
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<bool>("saved");
    QTest::newRow("held on") << 5000 << false;
    QTest::newRow("let go after a moment") << 300 << true;
  }
  void aLockHeldByAnotherProgram() {
    QFETCH(int, holdMs);
    QFETCH(bool, saved);
    Saving s;
    Unchanged = false;
    const QByteArray before = Records({Rec(u"А"_s, 2, 2, 3, 3, 1)});
    WriteFile(before);
    s.click("L_Save");
    const pid_t other = HoldLock(holdMs);
    QVERIFY(other > 0);
    if (!saved) {
      s.answer({ui::kOk});
    }
    // The message comes with the plain pointer: the busy one is for the wait alone.
    bool busyOverTheMessage = false;
    const ui::MsgBoxHook answer = ui::SetMsgBoxHook({});
    ui::SetMsgBoxHook([&](const ui::MsgBoxRequest& request) {
      busyOverTheMessage = QApplication::overrideCursor() != nullptr;
      return answer(request);
    });
    QElapsedTimer timer;
    timer.start();
    s.click("C_SaveYes");
    const qint64 waited = timer.elapsed();
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    QVERIFY(!s.panel("Fr_Save")->isVisible());
    QVERIFY(!OpenFile);
    if (saved) {
      QVERIFY(s.boxes().empty());
      QCOMPARE(FileBytes(), before + Bytes(Rec(u"Иван"_s, 1, 1, 1, 1, 1)));
      QVERIFY(Unchanged);
    } else {
      QCOMPARE(s.boxes().size(), std::size_t(1));
      QCOMPARE(s.boxes().back().text, u"Файл записей dorvik.sav занят: игра не сохранена."_s);
      QVERIFY2(waited >= 900 && waited < 2500, qPrintable(QString::number(waited)));
      QVERIFY(!busyOverTheMessage);
      QCOMPARE(FileBytes(), before);
      QVERIFY(!Unchanged);
    }
  }

  // Every panel reads the file under a lock that readers share and a save holds alone, and
  // waits for it as a save waits for its own: no panel shows a record of another copy's save
  // that is not done. A lock let go within that time lets the panel read the file as the save
  // left it; one held on gets a message, and no panel shows.
  void aPanelWaitsForASaveUnderWay_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<QString>("message");  // empty where the panel reads the file
    for (const char* command : {"L_Save", "L_Load", "L_Tabl"}) {
      const QString busy = QByteArray(command) == "L_Save"
                               ? u"Файл записей dorvik.sav занят: игра не сохранена."_s
                               : u"Файл записей dorvik.sav занят: прочитать его пока не удается."_s;
      QTest::newRow((QByteArray(command) + ", let go in a moment").constData())
          << QString::fromLatin1(command) << 300 << QString();
      QTest::newRow((QByteArray(command) + ", held on").constData())
          << QString::fromLatin1(command) << 5000 << busy;
    }
  }
  void aPanelWaitsForASaveUnderWay() {
    QFETCH(QString, command);
    QFETCH(int, holdMs);
    QFETCH(QString, message);
    Saving s;
    s.buildRooms();
    WriteFile(Records({Rec(u"Анна"_s, 2, 2, 3, 3, 1)}));
    // The other copy saves Иван's game, with more good moves than any.
    const pid_t other = HoldLock(holdMs, Bytes(Rec(u"Иван"_s, 5, 5, 40, 50)));
    QVERIFY(other > 0);
    if (!message.isEmpty()) {
      s.answer({ui::kOk});
    }
    s.click(command);
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    if (!message.isEmpty()) {
      QCOMPARE(s.boxes().size(), std::size_t(1));
      QCOMPARE(s.boxes().back().text, message);
      QCOMPARE(s.behindMessages.back().panels, QStringList());
      QVERIFY(!OpenFile);
      return;
    }
    QVERIFY(s.boxes().empty());
    if (command == u"L_Save") {
      QCOMPARE(s.label("Label4")->caption(), u"П е р е п и с а т ь ?"_s);
      QCOMPARE(s.cellText(3), u"40"_s);
    } else if (command == u"L_Load") {
      QCOMPARE(s.entries(), (QStringList{u"Анна    "_s, u"Иван    "_s}));
    } else {
      QCOMPARE(s.table(), (QStringList{u"Иван:1"_s, u"Иван:40"_s, u"Анна:3"_s}));
    }
  }

  // A name pasted with a tab in it is saved without the tab, as the note of the refusal says, and
  // so stays one that the load list offers and the save panel finds.
  void aPastedNameKeepsWhatANameCanHold() {
    Game game;
    auto* box = game.find<ui::TextBox>(u"T_Igr"_s);
    QGuiApplication::clipboard()->setText(u"Ivan\tK"_s);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), u"IvanK"_s);
    QVERIFY(game.label(u"LabBukvy"_s)->visible());
    QTest::keyClick(box, Qt::Key_Return);
    game.click(u"L_Save"_s);
    game.click(u"C_SaveYes"_s);
    QCOMPARE(FileBytes().left(kNameLength), QByteArray("IvanK   "));
    game.click(u"L_Load"_s);
    QCOMPARE(game.find<ui::ListBox>(u"ListLoad"_s)->entry(0), u"IvanK   "_s);
    game.click(u"C_LoadNo"_s);
    game.click(u"L_Save"_s);
    QCOMPARE(SameNameRec, qint64(1));
  }

  // One rule decides what the name box takes and which names the load list offers: for every
  // byte of the code page, a record whose name holds its character is listed exactly when the box
  // takes that character.
  void theNameBoxTakesWhatTheLoadListOffers() {
    Saving s(u"Петр"_s);
    auto* box = s.find<ui::TextBox>(u"T_Igr"_s);
    QStringDecoder decode("windows-1251");
    QByteArray bytes;
    QStringList taken;
    for (int b = 0; b < 256; ++b) {
      const char byte = char(b);
      const QString character = decode.decode(QByteArrayView(&byte, 1));
      box->setText(QString());
      box->insert(character);
      if (box->text() == character) {
        taken << u"A"_s + character + u"      "_s;
      }
      bytes += QByteArray("A") + byte + QByteArray(6, ' ') +
               Bytes(Rec(u"Имя"_s, 1, 1, 1, 1, 1)).mid(kNameLength);
    }
    QVERIFY(taken.size() > 200);
    WriteFile(bytes);
    s.click("L_Load");
    QCOMPARE(s.entries(), taken);
  }

  void theNameBoxDropsWhatTheFileCannotHold() {
    Game game;
    auto* box = game.find<ui::TextBox>(u"T_Igr"_s);
    Type(box, u"Ив€ü字Āн"_s);
    QCOMPARE(box->text(), u"Ив€н"_s);
    box->insert(u"ü"_s + QString(QChar(0xD83D)) + QChar(0xDE00));
    QCOMPARE(box->text(), u"Ив€н"_s);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(PlayerName.text(), u"Ив€н    "_s);
    game.click(u"L_Save"_s);
    game.click(u"C_SaveYes"_s);
    game.click(u"L_Load"_s);
    QCOMPARE(game.find<ui::ListBox>(u"ListLoad"_s)->entry(0), u"Ив€н    "_s);
  }

  void theLastGameCanBeSaved() {
    Saving s;
    s.layOut(9, 24);
    const auto swaps = s.solve(true);
    s.answer({ui::kOk});
    s.clickCell(swaps.last().first);
    s.clickCell(swaps.last().second);
    QVERIFY(s.panel("Fr_Save")->isVisible());
    QVERIFY(!s.ended());
    s.answer({ui::kOk});
    s.click("C_SaveYes");
    QVERIFY(s.ended());
    QCOMPARE(FileBytes().mid(8, 4).toHex(), QByteArray("18000900"));
  }

  // The last game of the series is solved, but its save fails: at the panel's opening, where a
  // folder stands under the file's name, or at "Да", while another program holds the file's lock.
  // The program stays, with the finished series: the exit question warns that it is not saved,
  // and once the trouble is gone the series is saved, and then the program ends.
  void theLastGameStaysWhenItsSaveFails_data() {
    QTest::addColumn<bool>("locked");
    QTest::newRow("a folder in the file's place") << false;
    QTest::newRow("the lock held by another program") << true;
  }
  void theLastGameStaysWhenItsSaveFails() {
    QFETCH(bool, locked);
    Saving s;
    const QByteArray before = Records({Rec(u"Анна"_s, 2, 2, 3, 3, 1)});
    if (locked) {
      WriteFile(before);
    } else {
      QVERIFY(QDir().mkdir(savefile::kFileName));
    }
    s.layOut(9, 24);
    const auto swaps = s.solve(true);
    s.answer({ui::kOk, ui::kOk});
    s.clickCell(swaps.last().first);
    s.clickCell(swaps.last().second);
    QCOMPARE(s.panel("Fr_Save")->isVisible(), locked);
    const pid_t other = locked ? HoldLock(5000) : 0;
    QVERIFY(other >= 0);
    if (locked) {
      s.click("C_SaveYes");
      ::kill(other, SIGKILL);
      ::waitpid(other, nullptr, 0);
    }
    QCOMPARE(s.boxes().size(), std::size_t(2));
    QCOMPARE(s.boxes().front().text, u"Это была последняя Игра !"_s);
    QCOMPARE(s.boxes().back().text,
             locked ? u"Файл записей dorvik.sav занят: игра не сохранена."_s
                    : u"Файл записей dorvik.sav не удается открыть или создать."_s);
    QVERIFY(!s.ended());
    QVERIFY(!s.panel("Fr_Save")->isVisible());
    QVERIFY(s.label("L_Save")->isEnabled());
    QCOMPARE(InPlace, qint16(16));
    if (locked) {
      QCOMPARE(FileBytes(), before);
    }
    s.answer({ui::kNo});
    QVERIFY(!s.requestClose());
    QCOMPARE(s.boxes().back().text, u"Выйти из игры  БЕЗ   СОХРАНЕНИЯ ?"_s);
    QVERIFY(!s.ended());
    if (!locked) {
      QVERIFY(QDir().rmdir(savefile::kFileName));
    }
    s.answer({ui::kOk});
    s.click("L_Save");
    s.click("C_SaveYes");
    QVERIFY(s.ended());
    const QByteArray after = FileBytes();
    QCOMPARE(after.size(), locked ? 2 * kRecordLength : kRecordLength);
    QCOMPARE(after.right(kRecordLength).mid(8, 4).toHex(), QByteArray("18000900"));
  }
};

QTEST_MAIN(SaveTest)
#include "save_test.moc"
