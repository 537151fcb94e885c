// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The save file's rules without a window: the record's bytes, the record checks, the same-name
// search, what "Да" does when the file has changed, which links to the file are followed, and the
// order of the records table.

#include "game/ModZelvo.h"
#include "save/SaveRec.h"
#include "save/rules.h"
#include "save/savefile.h"
#include "tests/compare.h"
#include "tests/records.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <limits>

using namespace Qt::StringLiterals;

using namespace savefile;

namespace {

// A table of records 1.. from "name:good moves" entries; element 0 stays empty.
RecordTable Table(const QStringList& entries) {
  // Value-initialised, so the slots the entries do not fill hold zeros or defaults rather than
  // leftover memory.
  RecordTable recs{};
  for (int i = 0; i < entries.size(); ++i) {
    const QStringList parts = entries[i].split(u':');
    // Records are counted from 1, so entry 0 goes to slot 1. An entry with no colon takes the
    // fallback "1": "Иван" gets 1 good move, "Б:40" gets 40 and "А:-3" gets -3. Level, game and
    // all moves are the same throughout, so the tests tell records apart by name and good moves.
    recs[i + 1] = Rec(parts[0], 1, 1, parts.value(1, u"1"_s).toInt(), 100);
  }
  return recs;
}

// A record's bytes as the file holds them.
QByteArray Bytes(const SaveRec& rec) {
  // QByteArray copies the bytes, so the result outlives this local array.
  const RecordBytes bytes = ToBytes(rec);
  return QByteArray(bytes.data(), kRecordLength);
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot of the same name without that ending, which then runs once for every row.
class SaveRulesTest : public QObject {
  Q_OBJECT

 private slots:
  void theExampleRecord() {
    const SaveRec rec = Rec(u"Иван"_s, 2, 5, 37, 52, 0.71);
    const RecordBytes bytes = ToBytes(rec);
    // The game stands before the level in the file, although Rec takes the level first: after the
    // name's eight bytes, 05 00 is game 5 and 02 00 is level 2. Then come 37 (25 00) and 52 (34
    // 00), low byte first, and the eight bytes of the double 0.71, which makes 8 + 4 * 2 + 8 = 24
    // bytes. Changing this order or these widths would make existing save files unreadable.
    QCOMPARE(QByteArray(bytes.data(), kRecordLength).toHex(' '),
             QByteArray("c8 e2 e0 ed 20 20 20 20 05 00 02 00 25 00 34 00 b8 1e 85 eb 51 b8 e6 3f"));
    const SaveRec back = FromBytes(bytes);
    // The name comes back with its padding, because the field holds eight characters whatever was
    // entered. Code that wants the bare name has to trim it.
    QCOMPARE(back.Name.text(), u"Иван    "_s);
    QCOMPARE(back.Level, qint16(2));
    QCOMPARE(back.Game, qint16(5));
    QCOMPARE(back.GoodMoves, qint16(37));
    QCOMPARE(back.AllMoves, qint16(52));
    // QCOMPARE on doubles allows a small relative difference; the rating's exact bits are pinned
    // by the hex comparison above.
    QCOMPARE(back.Rating, 0.71);
  }

  void theCodePageIsThere() {
    // The converter comes with the system's Qt; nothing of ours stands in for it.
    QStringEncoder encoder("windows-1251");
    // An encoder for a name that Qt does not know can still be constructed, but it is not valid,
    // so this is checked before its output is looked at.
    QVERIFY(encoder.isValid());
    // Ё (a8) and ё (b8) lie outside the run c0 to ff that holds the other Russian letters, so a
    // conversion by a fixed offset would fail here.
    QCOMPARE(QByteArray(encoder.encode(u"ЖЁжё"_s)).toHex(), QByteArray("c6a8e6b8"));
  }

  void whatTheCodePageHolds_data() {
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("held");
    QTest::newRow("Cyrillic capital") << u"Я"_s << true;
    QTest::newRow("Cyrillic small") << u"ё"_s << true;
    QTest::newRow("Latin") << u"q"_s << true;
    QTest::newRow("euro sign") << u"€"_s << true;
    QTest::newRow("Latin with macron") << u"Ā"_s << false;
    QTest::newRow("German umlaut") << u"ü"_s << false;
    // The check sees one UTF-16 unit at a time, so a character outside the basic plane arrives as
    // two halves, and each half has to be judged by itself.
    QTest::newRow("half of a pair") << QString(QChar(0xD83D)) << false;
    QTest::newRow("Chinese") << u"字"_s << false;
    // The zero is the code page's byte 0, which the name's rule refuses on its own.
    QTest::newRow("the zero") << QString(QChar(0)) << true;
  }
  void whatTheCodePageHolds() {
    QFETCH(QString, character);
    QFETCH(bool, held);
    QCOMPARE(CodePageHolds(character[0]), held);
  }

  void loadableRecords_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("game");
    QTest::addColumn<int>("good");
    QTest::addColumn<int>("all");
    QTest::addColumn<double>("rating");
    QTest::addColumn<bool>("loadable");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The highest level and game that are accepted. The rows below step just outside each range:
    // levels run from 1 to 9 and games from 1 to 24.
    QTest::newRow("sound") << 9 << 24 << 1 << 1 << 1.0 << true;
    QTest::newRow("level 0") << 0 << 1 << 1 << 1 << 1.0 << false;
    QTest::newRow("level 10") << 10 << 1 << 1 << 1 << 1.0 << false;
    QTest::newRow("game 0") << 1 << 0 << 1 << 1 << 1.0 << false;
    QTest::newRow("game 25") << 1 << 25 << 1 << 1 << 1.0 << false;
    QTest::newRow("no good moves") << 1 << 1 << 0 << 1 << 1.0 << false;
    QTest::newRow("no moves") << 1 << 1 << 1 << 0 << 1.0 << false;
    QTest::newRow("negative moves") << 1 << 1 << 1 << -3 << 1.0 << false;
    // Comparisons such as less than or greater than are false for a NaN, so a range check written
    // as a list of refusals would let it through.
    QTest::newRow("rating not a number") << 1 << 1 << 1 << 1 << nan << false;
    QTest::newRow("rating infinite") << 1 << 1 << 1 << 1 << inf << false;
    // The rating 2.5 is exactly 5 / 2, so the refusal has to come from the counters and not from a
    // rating that disagrees with them.
    QTest::newRow("more good than all") << 1 << 1 << 5 << 2 << 2.5 << false;
    QTest::newRow("32767 good of 1") << 1 << 1 << 32767 << 1 << 327.67 << false;
    QTest::newRow("as many good as all") << 1 << 1 << 32767 << 32767 << 1.0 << true;
    // Two ratings are accepted for the same counters. In whole numbers 29 * 100 / 50 is 58, which
    // gives 0.58. Dividing first in floating point gives a value just under 0.58, times 100 just
    // under 58, and cutting that off leaves 57, which gives 0.57.
    QTest::newRow("29 of 50 at 0.58") << 1 << 1 << 29 << 50 << 0.58 << true;
    QTest::newRow("29 of 50 at 0.57, the quotient first") << 1 << 1 << 29 << 50 << 0.57 << true;
    QTest::newRow("29 of 50 at 0.56") << 1 << 1 << 29 << 50 << 0.56 << false;
    // Between the two accepted values and still refused: the rating has to equal one of them, and
    // lying near them is not enough.
    QTest::newRow("29 of 50 at 0.575") << 1 << 1 << 29 << 50 << 0.575 << false;
    // 1 * 100 / 101 is cut off to 0, not rounded to 1, so a rating of 0 is right here although a
    // good move was made.
    QTest::newRow("1 of 101 at 0") << 1 << 1 << 1 << 101 << 0.0 << true;
    // Multiplying this by 100 overflows a double to infinity, so a check that scales the stored
    // rating first must cope with that.
    QTest::newRow("rating 1E+308") << 1 << 1 << 5 << 6 << 1e308 << false;
    QTest::newRow("rating -7.5") << 1 << 1 << 5 << 6 << -7.5 << false;
    // The smallest positive double. The counters are those of the row that accepts 0, so this
    // shows that a value merely close to 0 does not pass for it.
    QTest::newRow("rating 4.9E-324") << 1 << 1 << 1 << 101 << 4.9e-324 << false;
  }
  void loadableRecords() {
    QFETCH(int, level);
    QFETCH(int, game);
    QFETCH(int, good);
    QFETCH(int, all);
    QFETCH(double, rating);
    QFETCH(bool, loadable);
    // The name is one that can be entered, so the row's numbers alone decide the result.
    QCOMPARE(Loadable(Rec(u"Имя"_s, level, game, good, all, rating)), loadable);
  }

  // A loaded game's player, game and counters become the current ones, and the series can be
  // saved again and is no finished one; the board and the pick are left for the new board's
  // layout.
  void aLoadedGameIsTakenOver() {
    ModZelvo::GameState state;
    // The flags, level, game and counters start out different from what the loaded record must
    // leave behind, so a field that TakeOver forgot would show.
    state.Saveable = false;
    state.FinishAfterSave = true;
    state.CurLevel = 1;
    state.CurGame = 1;
    // Set so that a reset would be noticed: the last check wants the pick still standing.
    state.Played.Picked = true;
    state.Played.GoodMoves = 3;
    state.Played.AllMoves = 4;
    savefile::TakeOver(Rec(u"Анна"_s, 2, 5, 37, 52), state);
    QCOMPARE(state.PlayerName.text(), u"Анна    "_s);
    QCOMPARE(state.CurLevel, qint16(2));
    QCOMPARE(state.CurGame, qint16(5));
    // The running game counts in int while the record's counters are 16 bits wide, hence the plain
    // int here and the separate check, in countersThatFit, that a game's counters fit a record.
    QCOMPARE(state.Played.GoodMoves, 37);
    QCOMPARE(state.Played.AllMoves, 52);
    // 37 * 100 / 52 is 71.15, cut off to 71, so the rating is 0.71.
    QCOMPARE(state.Rating, 0.71);
    QVERIFY(state.Saveable);
    QVERIFY(!state.FinishAfterSave);
    QVERIFY(state.Played.Picked);
  }

  // Names as the file holds them, eight bytes in the code page.
  void namesAGameCouldHaveEntered_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("enterable");
    QTest::newRow("a name") << QByteArray("\xc8\xe2\xe0\xed    ") << true;
    QTest::newRow("one letter") << QByteArray("A       ") << true;
    QTest::newRow("all eight") << QByteArray("\xc8\xe2\xe0\xed\xc8\xe2\xe0\xed") << true;
    // Blanks at the end are padding and one between letters is part of the name; a blank in front
    // is refused two rows below.
    QTest::newRow("a blank inside") << QByteArray("\xc0\xed\xed\xe0 \xc1  ") << true;
    QTest::newRow("blanks alone") << QByteArray("        ") << false;
    QTest::newRow("a blank in front") << QByteArray(" \xc8\xe2\xe0\xed   ") << false;
    // The length is passed because the constructor would otherwise stop at the zero byte and give
    // a name of two bytes.
    QTest::newRow("a zero inside") << QByteArray("\xc8\xe2\0\xed    ", 8) << false;
    QTest::newRow("zeros for padding") << QByteArray("\xc8\xe2\xe0\xed\0\0\0\0", 8) << false;
    QTest::newRow("zeros alone") << QByteArray(8, '\0') << false;
    QTest::newRow("a control character") << QByteArray("\xc8\x01\xe0\xed    ") << false;
    QTest::newRow("a tab at the end") << QByteArray("\xc8\xe2\xe0\xed   \t") << false;
    QTest::newRow("a tab inside") << QByteArray("Ivan\tK  ") << false;
    QTest::newRow("an escape") << QByteArray("Ivan\x1b   ") << false;
    QTest::newRow("deletes alone") << QByteArray(8, '\x7f') << false;
    // Windows-1251 assigns no character to this byte, so no typed character can have produced it.
    QTest::newRow("the unused byte 0x98") << QByteArray(8, '\x98') << false;
    QTest::newRow("non-breaking blanks") << QByteArray(8, '\xa0') << false;
    QTest::newRow("a non-breaking blank inside") << QByteArray("\xc8\xe2\xa0\xed    ") << false;
    QTest::newRow("soft hyphens") << QByteArray(8, '\xad') << false;
    // The last two bytes are the numero sign and the ellipsis: printable signs beyond the letters
    // are allowed too.
    QTest::newRow("digits and signs") << QByteArray("R2-D2 \xb9\x85") << true;
    QTest::newRow("Ukrainian letters") << QByteArray("\xaf\xe6\xe0\xea     ", 8) << true;
  }
  void namesAGameCouldHaveEntered() {
    QFETCH(QByteArray, name);
    QFETCH(bool, enterable);
    // The copy below writes as many bytes as the row has. A ninth byte would spill into the game
    // number, and a shorter name would leave part of the old one, so a row of another length fails
    // here first.
    QCOMPARE(name.size(), kNameLength);
    // The raw bytes are laid over a sound record, so that a row can hold bytes which no text
    // converts to. The rest of the record stays loadable, and therefore Loadable must give the
    // same answer as NameEnterable.
    RecordBytes bytes = ToBytes(Rec(u"Имя"_s, 1, 1, 1, 1, 1));
    std::copy(name.begin(), name.end(), bytes.begin());
    const SaveRec rec = FromBytes(bytes);
    QCOMPARE(NameEnterable(rec.Name), enterable);
    QCOMPARE(Loadable(rec), enterable);
  }

  // What the name box takes and what a loadable name may hold, character by character.
  void nameCharacters_data() {
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("taken");
    QTest::newRow("Cyrillic capital") << u"Ж"_s << true;
    QTest::newRow("Cyrillic small") << u"ё"_s << true;
    QTest::newRow("Latin") << u"q"_s << true;
    QTest::newRow("digit") << u"7"_s << true;
    QTest::newRow("hyphen") << u"-"_s << true;
    QTest::newRow("numero sign") << u"№"_s << true;
    QTest::newRow("euro sign") << u"€"_s << true;
    // A blank is an allowed character, yet a name of blanks alone or with one in front is refused:
    // the rule for a whole name is stricter than the rule for its characters.
    QTest::newRow("blank") << u" "_s << true;
    QTest::newRow("tab") << u"\t"_s << false;
    QTest::newRow("escape") << QString(QChar(0x1b)) << false;
    QTest::newRow("delete") << QString(QChar(0x7f)) << false;
    QTest::newRow("the code page's unused byte") << QString(QChar(0x98)) << false;
    QTest::newRow("non-breaking blank") << QString(QChar(0xa0)) << false;
    QTest::newRow("soft hyphen") << QString(QChar(0xad)) << false;
    // CodePageHolds accepts this same character, so NameCharacter needs a refusal of its own for
    // it.
    QTest::newRow("zero") << QString(QChar(0)) << false;
    QTest::newRow("L with stroke") << u"Ł"_s << false;
    QTest::newRow("Chinese") << u"字"_s << false;
  }
  void nameCharacters() {
    QFETCH(QString, character);
    QFETCH(bool, taken);
    QCOMPARE(NameCharacter(character[0]), taken);
  }

  void onlyLoadableRecordsAreKept() {
    // The second record has a blank in front of its name and the fourth has no good moves, so both
    // must go while the other three close up in their old order.
    RecordTable recs = Table({u"А:1"_s, u" Б:2"_s, u"В:3"_s, u"Г:0"_s, u"Д:5"_s});
    // The same record goes into slot 6 and into a copy. It is loadable but lies past the count of
    // 5, so it must be neither counted nor moved.
    const SaveRec after = recs[6] = Rec(u"Ю"_s, 1, 1, 9, 9, 1);
    QCOMPARE(KeepLoadable(recs, 5), 3);
    QStringList kept;
    // Slots 4 and 5 now lie past the returned count, and nothing is promised about what they hold.
    for (int n = 1; n <= 3; ++n) {
      kept << recs[n].Name.text().trimmed();
    }
    QCOMPARE(kept, (QStringList{u"А"_s, u"В"_s, u"Д"_s}));
    QCOMPARE(recs[6], after);
  }

  void countersThatFit_data() {
    QTest::addColumn<int>("good");
    QTest::addColumn<int>("all");
    QTest::addColumn<bool>("fit");
    // 32767 is the largest value of the record's 16-bit signed fields; 32768 stored there would
    // read back as -32768.
    QTest::newRow("both at the top") << 32767 << 32767 << true;
    QTest::newRow("good moves over") << 32768 << 32768 << false;
    QTest::newRow("all moves over") << 5 << 32768 << false;
  }
  void countersThatFit() {
    QFETCH(int, good);
    QFETCH(int, all);
    QFETCH(bool, fit);
    QCOMPARE(CountersFit(good, all), fit);
  }

  void theSameNameSearch_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("player");
    QTest::addColumn<int>("found");
    // Records are numbered from 1, so 0 is free to mean that the name was not found.
    QTest::newRow("no records") << QStringList{} << 0 << u"Иван"_s << 0;
    QTest::newRow("the second of three")
        << QStringList{u"Иван"_s, u"Анна"_s, u"Петр"_s} << 3 << u"Анна"_s << 2;
    QTest::newRow("twice: the last wins")
        << QStringList{u"А"_s, u"Иван"_s, u"Б"_s, u"Иван"_s, u"В"_s} << 5 << u"Иван"_s << 4;
    QTest::newRow("names differing in case") << QStringList{u"Иван"_s} << 1 << u"иван"_s << 0;
    // The whole padded field is compared: "Анна Б  " and "Анна    " differ at the sixth character,
    // so a shared beginning is no match.
    QTest::newRow("a longer name with the same start")
        << QStringList{u"Анна Б"_s, u"Анна"_s} << 2 << u"Анна"_s << 2;
    QTest::newRow("past the count is not searched")
        << QStringList{u"А"_s, u"Иван"_s} << 1 << u"Иван"_s << 0;
  }
  void theSameNameSearch() {
    QFETCH(QStringList, names);
    QFETCH(int, count);
    QFETCH(QString, player);
    QFETCH(int, found);
    // Assigning to the fixed text pads the player's name to eight characters, the form in which
    // the records hold theirs.
    FixedText<8> name;
    name = player;
    const RecordTable recs = Table(names);
    QCOMPARE(int(LastWithName(name, recs, count)), found);
  }

  // A count beyond the records given searches only those given.
  void theSameNameSearchStaysWithinItsRecords() {
    // Just two records after the empty element 0. With a count of 10, a search that trusted the
    // count would read beyond the array.
    std::array<SaveRec, 3> recs{};
    recs[1] = Rec(u"Анна"_s, 1, 1, 1, 1);
    recs[2] = Rec(u"Иван"_s, 1, 1, 1, 1);
    QCOMPARE(int(LastWithName(recs[2].Name, recs, 10)), 2);
    QCOMPARE(int(LastWithName(recs[1].Name, recs, 10)), 1);
  }

  // The game counts a file's records in a 16-bit number: 32767 whole records, and a broken tail
  // after them, are a file it can use; one more record is not.
  void aFileCountsUpTo32767Records_data() {
    QTest::addColumn<qint64>("length");
    QTest::addColumn<bool>("countable");
    QTest::newRow("empty") << qint64(0) << true;
    QTest::newRow("32767 records") << qint64(32767) * 24 << true;
    // 786431 bytes: divided by 24 this is still 32767 records, with 23 bytes left over. One byte
    // more completes record 32768 and is refused.
    QTest::newRow("32767 records and a tail") << qint64(32767) * 24 + 23 << true;
    QTest::newRow("32768 records") << qint64(32768) * 24 << false;
    // 6 GiB is 2^28 records, whose low 16 bits are all zero. A count narrowed to 16 bits before
    // the check would come out as 0 and pass for an empty file.
    QTest::newRow("many gigabytes") << (qint64(6) << 30) << false;
  }
  void aFileCountsUpTo32767Records() {
    QFETCH(qint64, length);
    QFETCH(bool, countable);
    QCOMPARE(CountableLength(length), countable);
  }

  // A record is written over one of the file's or right after the last, never past the end,
  // which would leave a hole of zeros in the file: a number past the end changes nothing.
  void aRecordPastTheEndIsNotWritten() {
    QTemporaryDir folder;
    // The folder is a setting that outlives this test's objects, so it is set back at the end,
    // before the temporary folder is deleted.
    SetFolder(folder.path());
    const QByteArray two = Bytes(Rec(u"Анна"_s, 1, 1, 1, 1)) + Bytes(Rec(u"Петр"_s, 2, 2, 2, 2));
    QFile named(folder.filePath(kFileName));
    QVERIFY(named.open(QIODevice::WriteOnly) && named.write(two) == two.size());
    // Closing flushes what QFile has buffered; until then the file on disk could be shorter than
    // the 48 bytes that Put is told to expect.
    named.close();
    const SaveRec mine = Rec(u"Иван"_s, 3, 3, 3, 3);
    {
      const std::unique_ptr<SaveFile> file = SaveFile::Open(Access::ReadWrite);
      QVERIFY(file);
      // With two records in the file, 1 to 3 are the numbers that can be written. Number 0 would
      // start 24 bytes before the file, and number 4 would start at byte 72, leaving bytes 48 to
      // 71 as a hole.
      QVERIFY(!file->Put(0, mine, two.size()));
      QVERIFY(!file->Put(4, mine, two.size()));
      QVERIFY(named.open(QIODevice::ReadOnly));
      // Read while the save file is still open, so this shows that the refused calls wrote nothing
      // before the accepted one follows.
      QCOMPARE(named.readAll(), two);
      // QFile refuses to open when it is already open, and the same object is used again below.
      named.close();
      QVERIFY(file->Put(3, mine, two.size()));
    }
    SetFolder({});
    QVERIFY(named.open(QIODevice::ReadOnly));
    QCOMPARE(named.readAll(), two + Bytes(mine));
  }

  // No rating is the one of counters that play cannot reach.
  void aRatingNeedsCountersFromPlay() {
    // Sets the counters and the rating directly, so that a row can pair counters from no real game
    // with the rating their division would give.
    const auto rated = [](qint16 goodMoves, qint16 allMoves, double rating) {
      SaveRec rec;
      rec.GoodMoves = goodMoves;
      rec.AllMoves = allMoves;
      rec.Rating = rating;
      return RatingOfCounters(rec);
    };
    QVERIFY(rated(1, 1, 1.0));
    // 0 of 1 does divide to 0.0, but a good-move count of 0 is refused all the same.
    QVERIFY(!rated(0, 1, 0.0));
    QVERIFY(!rated(0, 0, 0.0));
    QVERIFY(!rated(5, 2, 2.5));
  }

  void whatYesDoes_data() {
    // The record number the panel showed and the one found at "Да", where 0 stands for no record
    // of the name.
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("found");
    QTest::addColumn<int>("foundMoves");  // the good moves of the record found; shown with 5
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("step");
    QTest::newRow("new, still new") << 0 << 0 << 0 << 3 << int(SaveStep::Append);
    // The count may grow between the question and the answer: a new record goes after whatever is
    // last at that time.
    QTest::newRow("new, others appended meanwhile") << 0 << 0 << 0 << 7 << int(SaveStep::Append);
    // 999 records are the limit for adding one. Overwriting needs no room, so the same count is
    // fine in the row for a full file.
    QTest::newRow("new, no room") << 0 << 0 << 0 << 999 << int(SaveStep::Full);
    // The player agreed to add a game, not to replace one, so the record that has turned up since
    // needs a question of its own.
    QTest::newRow("new, but the name appeared") << 0 << 4 << 5 << 4 << int(SaveStep::AskAgain);
    QTest::newRow("the same record") << 2 << 2 << 5 << 3 << int(SaveStep::Overwrite);
    QTest::newRow("the same record in a full file")
        << 2 << 2 << 5 << 999 << int(SaveStep::Overwrite);
    QTest::newRow("the shown record gone") << 2 << 0 << 0 << 3 << int(SaveStep::AskAgain);
    // The contents are equal and just the number differs, which is enough to ask again.
    QTest::newRow("the shown record moved") << 2 << 3 << 5 << 3 << int(SaveStep::AskAgain);
    QTest::newRow("the shown record changed") << 2 << 2 << 9 << 3 << int(SaveStep::AskAgain);
    // Number 1 is the lowest real record and must not be handled like the 0 of a new one.
    QTest::newRow("the first record, the same") << 1 << 1 << 5 << 3 << int(SaveStep::Overwrite);
    QTest::newRow("the first record changed") << 1 << 1 << 9 << 3 << int(SaveStep::AskAgain);
  }
  void whatYesDoes() {
    QFETCH(int, shown);
    QFETCH(int, found);
    QFETCH(int, foundMoves);
    QFETCH(int, count);
    QFETCH(int, step);
    // The shown record has 5 good moves even in the rows where nothing was shown, while the one
    // found there has 0. Those rows still expect Append or Full, so the two records may be
    // compared only once both numbers name one.
    const ShownChoice choice{qint16(shown), Rec(u"Иван"_s, 1, 1, 5, 5, 1)};
    const SaveRec now = Rec(u"Иван"_s, 1, 1, foundMoves, 5, 1);
    QCOMPARE(int(DecideSave(choice, qint16(found), now, count)), step);
  }

  void aStoredRatingThatIsNotANumberStillMatches() {
    // Else a record that no game wrote would make the panel ask again and again.
    const SaveRec odd = Rec(u"Иван"_s, 1, 1, 5, 5, std::numeric_limits<double>::quiet_NaN());
    // A NaN is unequal to itself, so comparing the ratings with plain == would find this record
    // changed although it is the same one.
    QCOMPARE(DecideSave({2, odd}, 2, odd, 3), SaveStep::Overwrite);
  }

  // Only the player's own link is followed, whatever the folder: the folder's modes are no part
  // of the choice.
  void whichLinksAreFollowed_data() {
    QTest::addColumn<int>("linkOwner");
    QTest::addColumn<int>("player");
    QTest::addColumn<bool>("followed");
    QTest::newRow("the player's link") << 1000 << 1000 << true;
    QTest::newRow("another user's link") << 1001 << 1000 << false;
    // Being the superuser gives a link's owner no privilege, and in the next row neither does
    // playing as one: the two ids have to be equal.
    QTest::newRow("the superuser's link") << 0 << 1000 << false;
    QTest::newRow("a plain user's link, the superuser playing") << 1000 << 0 << false;
  }
  void whichLinksAreFollowed() {
    QFETCH(int, linkOwner);
    QFETCH(int, player);
    QFETCH(bool, followed);
    QCOMPARE(MayFollowLink({std::uint32_t(linkOwner), std::uint32_t(player)}), followed);
  }

  void theRecordsOrder_data() {
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("none") << QStringList{} << QStringList{};
    QTest::newRow("12 40 7") << QStringList{u"А:12"_s, u"Б:40"_s, u"В:7"_s}
                             << QStringList{u"Б:40"_s, u"А:12"_s, u"В:7"_s};
    // Equal counts come out in reverse here but keep their file order in the next row. The order
    // among equals is part of what is tested, and a stable sort, which gives В, А, Б here, would
    // fail.
    QTest::newRow("2 2 5") << QStringList{u"А:2"_s, u"Б:2"_s, u"В:5"_s}
                           << QStringList{u"В:5"_s, u"Б:2"_s, u"А:2"_s};
    QTest::newRow("5 2 2") << QStringList{u"А:5"_s, u"Б:2"_s, u"В:2"_s}
                           << QStringList{u"А:5"_s, u"Б:2"_s, u"В:2"_s};
    QTest::newRow("2 5 2 2") << QStringList{u"А:2"_s, u"Б:5"_s, u"В:2"_s, u"Г:2"_s}
                             << QStringList{u"Б:5"_s, u"А:2"_s, u"В:2"_s, u"Г:2"_s};
    // Б moves to the front, and В then stands before А although both have 2 good moves and А came
    // first in the file.
    QTest::newRow("2 3 2 1") << QStringList{u"А:2"_s, u"Б:3"_s, u"В:2"_s, u"Г:1"_s}
                             << QStringList{u"Б:3"_s, u"В:2"_s, u"А:2"_s, u"Г:1"_s};
    // The counts are compared as signed numbers; read as unsigned, -3 would come first.
    QTest::newRow("negative counts last")
        << QStringList{u"А:-3"_s, u"Б:1"_s} << QStringList{u"Б:1"_s, u"А:-3"_s};
  }
  void theRecordsOrder() {
    QFETCH(QStringList, file);
    QFETCH(QStringList, sorted);
    RecordTable recs = Table(file);
    // The extra record has 99 good moves, more than any row uses, so a sort that ran one record
    // too far would pull it to the front.
    const RecordTable untouched = Table(QStringList(file) << u"Ю:99"_s);
    recs[file.size() + 1] = untouched[file.size() + 1];
    // The count leaves the extra record out, though it stands in the table right after the last
    // one sorted.
    SortByGoodMoves(recs, int(file.size()));
    QStringList order;
    for (int n = 1; n <= file.size(); ++n) {
      // Written back in the notation that Table reads, with the padding trimmed, so that the
      // result can be compared with the row's own entries.
      order << recs[n].Name.text().trimmed() + u':' + QString::number(recs[n].GoodMoves);
    }
    QCOMPARE(order, sorted);
    // The record after the last one is not part of the sort.
    QCOMPARE(recs[file.size() + 1], untouched[file.size() + 1]);
  }
};

// Starts the tests with a QCoreApplication, so they need no display. The include after it brings
// in the generated meta-object code, which a Q_OBJECT class defined in a .cpp file needs there.
QTEST_GUILESS_MAIN(SaveRulesTest)
#include "save_rules_test.moc"
