// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the compiled puzzle base and dictionary against every rule the game's content keeps.

#include "content/difficulty.h"
#include "content/tables.h"
#include "tests/compare.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The dictionary as the game defines it, one group per initial letter.
const char16_t kExpectedWords[] =
    u"АВТО АГАТ АЖУР АЗОТ АЙВА АЛОЭ АЛЬТ АМУР АНИС АНОД АРАБ АРАП АРБА АРИЯ АРКА АРЫК АТОМ "
    u"БАБА БАКИ БАНК БАНТ БАРК БАТЯ БИТА БЛЕФ БЛИК БЛИЦ БЛОК БЛУД БОКС БОСС БРАС БРАТ БРИГ БРУС "
    u"БУЕР БУЗА БУНТ БУРТ БЮСТ "
    u"ВАТА ВАТТ ВВОЗ ВЕЕР ВЕКО ВЕТО ВЗОР ВИЗА ВИНА ВИРА ВКУС ВНУК ВОЛЯ ВОСК ВРАГ ВРУН "
    u"ГАЛО ГАЛС ГАРЬ ГАТЬ ГИПС ГНУС ГОЛЬ ГОРА ГРАЧ ГРЕК ГРИФ ГРОГ ГРОМ ГРОТ ГРОШ ГУБА ГУРТ "
    u"ДАЛЬ ДАНЬ ДАТА ДАЧА ДЕЛО ДЕНЬ ДИНА ДИСК ДРАП ДУЛЯ ДУРЬ ДУСТ ДЬЯК "
    u"ЕДОК ЕЖИК ЕЛКА ЕНОТ "
    u"ЖАРА ЖЕЗЛ ЖИЛА "
    u"ЗВОН ЗЕРО ЗИМА ЗНАК ЗОЛА ЗОНА ЗУБР "
    u"ИГЛА ИГРА ИДЕЯ ИДОЛ ИЕНА ИЗБА ИКРА ИРИС ИРОД ИТОГ ИШАК "
    u"КАДР КАНТ КАРА КАРЕ КАРТ КЕДР КЕКС КЕПИ КЕРН КЕТА КИЛО КИЛЬ КИНО КЛАД КЛЕЙ КЛОК КЛОП КЛУБ "
    u"КЛЮВ КЛЮЧ КЛЯП КНУТ КОВШ КОЗА КОКС КОМА КОНЬ КОПИ КОРА КОРН КОРТ КОРЬ КОСА КОФЕ КРАБ КРАЙ "
    u"КРАП КРАХ КРЕП КРОВ КРОТ КРУГ КРУП КРЮК КРЯЖ КУМА КУПЕ КУРС КУСТ КУЧА КУЩА "
    u"ЛАВА ЛАВР ЛАДА ЛАМА ЛАНЬ ЛАПА ЛАРЬ ЛАСТ ЛГУН ЛЕДИ ЛЕЕР ЛЕСА ЛИПА ЛИРА ЛИСА ЛОЖЕ ЛОЗА ЛОНО "
    u"ЛОРД ЛОСК ЛОСЬ ЛОТО ЛУЖА ЛУЗА ЛУКА ЛУНА ЛУПА ЛЫЖА ЛЫКО ЛЮКС ЛЮФТ "
    u"МАЗЬ МАИС МАРТ МАТЬ МЕРА МЕТА МОДА МОПС МОРЕ МОСТ МУСС МЯСО МЯТА "
    u"НАРЫ НАСТ НЕБО НЕГА НЕОН НЕРВ НИВА НИША НОГА НОЛЬ НОРА НОТА НОША НРАВ "
    u"ОБЕД ОБЕР ОБЕТ ОБОД ОБОЗ ОБОИ ОВАЛ ОВЕС ОВИН ОВОД ОВОЩ ОЖОГ ОЗОН ОКОП ОКОТ ОЛУХ ОМАР ОМУТ "
    u"ОПАЛ ОПУС ОРДА ОРЕЛ ОСЕЛ ОСОТ ОСПА ОТЕК ОТЕЛ ОТЧЕ ОФИС ОХРА ОЧАГ ОЧКИ "
    u"ПАВА ПАДЬ ПАКТ ПАНИ ПАПА ПАРА ПАРИ ПАРК ПАСС ПАША ПЕНА ПЕНИ ПЕРО ПИВО ПИКА ПИКИ ПИРС ПЛАЧ "
    u"ПЛЕС ПЛОВ ПЛОД ПЛОТ ПЛУТ ПОЗА ПОЛА ПОЛЕ ПОЛК ПОЛО ПОНИ ПОРА ПОСТ ПОЯС ПРОК ПРУД ПУЗО ПУМА "
    u"ПУНШ ПУПС ПУСК ПЯТА "
    u"РАБА РАГУ РАМА РАНА РАНЬ РАПС РАСА РАТЬ РЕВЮ РЕКА РЕЛЕ РЕПА РИГА РИЗА РОБА РОДЫ РОЖА РОЖЬ "
    u"РОЗА РОТА РОЩА РУДА РУКА РУНО РЫБА РЫЛО "
    u"САГА САГО САЖА САКС САЛО САНИ САПА САРИ СВАТ СВАЯ СВИЩ СВОД СГИБ СЕКС СЕЛО СЕНИ СЕНО СЕРП "
    u"СИДР СИЛА СКАТ СКИФ СКОЛ СКОС СКОТ СЛАД СЛЕД СЛЕТ СЛОГ СЛОЙ СЛОН СЛУХ СМОГ СНОБ СНОП СНОС "
    u"СОВА СОДА СОЛО СОТЫ СОХА СПАД СПИЧ СПОР СРАМ СРОК СРУБ СТАЯ СТЕК СТИХ СТОГ СТОЛ СТУК СТУЛ "
    u"СТЯГ СУША СЫПЬ "
    u"ТАБУ ТАВР ТАЙМ ТАКТ ТАЛЬ ТАНК ТАРА ТЕЛО ТЕМА ТЕМЯ ТЕСТ ТЕЧЬ ТЕША ТЕЩА ТИГР ТИРЕ ТИТР ТКАЧ "
    u"ТОЛЬ ТОРГ ТРАК ТРАЛ ТРАП ТРУД ТРУП ТРУТ ТУБА ТУЧА ТУША ТЬМА ТЮЛЬ ТЯГА ТЯТЯ "
    u"УБОР УГАР УГОЛ УГОН УДАВ УДАР УДЕЛ УДОД УДОЙ УЖАС УЖИН УЗЕЛ УЗОР УКОЛ УКОР УКОС УКУС УЛАН "
    u"УЛЕЙ УЛОВ УПОР УРАН УРНА УРОД УРОК УРОН УСАЧ УСИК УСТА УТЕС УТКА УТРО УХАБ УХОД УЧЕТ УШАН "
    u"ФАЗА ФАКТ ФАНТ ФАРА ФАРС ФАРТ ФАРШ ФАТА ФЛАГ ФОНД ФОТО ФУНТ "
    u"ХАКИ ХАОС ХАТА ХВОЯ ХЛЕВ ХЛОР ХОЛМ ХОРЬ ХРАМ ХРОМ ХРЯК "
    u"ЦАРЬ ЦЕНА ЦИКЛ ЦИНК "
    u"ЧАГА ЧАДО ЧАРЫ ЧАЧА ЧАЩА ЧЕЛО ЧЕРТ ЧЕТА "
    u"ШАЛЬ ШАНС ШВЕД ШКОТ ШЛАК ШЛАМ ШЛИФ ШЛЮП ШЛЯХ ШНУР ШОРА ШПАТ ШПИК ШПИЦ ШПОН ШРАМ ШТАБ ШТОК "
    u"ШТОС ШТОФ ШТЫК ШУГА "
    u"ЩЕКА "
    u"ЭПОС ЭССЕ ЭТАН ЭТАП ЭФИР "
    u"ЮМОР ЮРОК ЮРТА "
    u"ЯВКА ЯКУТ ЯЛИК ЯНКИ ЯРКА ЯЧЕЯ ЯЩЕР ЯЩИК ЯЩУР";

struct Base {
  PuzzleTable puzzles;
  WordTable words;
  MeaningTable meanings;
  Base() { FillBase(puzzles, words, meanings); }
};

const Base& Filled() {
  static const Base base;
  return base;
}

// The eight words of a puzzle: rows 0..3, then columns 0..3.
QStringList WordsOf(const QString& p) {
  QStringList out;
  for (int r = 0; r < 4; ++r) {
    out << p.mid(4 * r, 4);
  }
  for (int c = 0; c < 4; ++c) {
    out << QString(p[c]) + p[c + 4] + p[c + 8] + p[c + 12];
  }
  return out;
}

QString SortedLayout(QString p) {
  std::sort(p.begin(), p.end());
  return p;
}

int StartInPlace(const QString& p) {
  const QString start = SortedLayout(p);
  int inPlace = 0;
  for (int i = 0; i < kPuzzleLength; ++i) {
    inPlace += start[i] == p[i];
  }
  return inPlace;
}

// The hint's lookup: all 519 entries, exact comparison, the last match wins.
int Lookup(const Base& b, const QString& word) {
  int found = 0;
  for (int i = 1; i <= kDictionarySize; ++i) {
    if (b.words[i].text() == word) {
      found = i;
    }
  }
  return found;
}

// The least number of swaps from the sorted layout to the solution, by brute force: try every way
// of matching the copies of each letter to the places that letter belongs, and keep the matching
// whose permutation has the most cycles (a cycle of k cells takes k - 1 swaps).
int LeastSwaps(const QString& solution) {
  QString start = SortedLayout(solution);
  std::map<QChar, std::vector<int>> from;  // where each letter stands at the start
  std::map<QChar, std::vector<int>> to;    // where it belongs
  for (int i = 0; i < kPuzzleLength; ++i) {
    from[start[i]].push_back(i);
    to[solution[i]].push_back(i);
  }
  std::vector<QChar> letters;
  for (auto& [letter, places] : to) {
    letters.push_back(letter);
  }
  std::vector<int> perm(kPuzzleLength);
  int mostCycles = 0;
  auto assign = [&](auto&& self, std::size_t k) -> void {
    if (k == letters.size()) {
      std::vector<bool> seen(kPuzzleLength, false);
      int cycles = 0;
      for (int i = 0; i < kPuzzleLength; ++i) {
        if (!seen[i]) {
          ++cycles;
          for (int j = i; !seen[j]; j = perm[j]) {
            seen[j] = true;
          }
        }
      }
      mostCycles = std::max(mostCycles, cycles);
      return;
    }
    std::vector<int> targets = to[letters[k]];
    do {
      const std::vector<int>& sources = from[letters[k]];
      for (std::size_t m = 0; m < sources.size(); ++m) {
        perm[sources[m]] = targets[m];
      }
      self(self, k + 1);
    } while (std::next_permutation(targets.begin(), targets.end()));
  };
  assign(assign, 0);
  return kPuzzleLength - mostCycles;
}

double Median(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

bool IsFixedSlot(int level, int game) {
  static const QSet<QPair<int, int>> fixed = {{1, 1},  {1, 2},  {1, 18}, {4, 7},
                                              {6, 15}, {7, 15}, {8, 13}, {9, 24}};
  return fixed.contains({level, game});
}

// The puzzles of a level that the generator places, the fixed ones aside.
QStringList FreePuzzles(int level) {
  QStringList out;
  for (int game = 1; game <= kGamesPerLevel; ++game) {
    if (!IsFixedSlot(level, game)) {
      out << Filled().puzzles[level][game].text();
    }
  }
  return out;
}

// The dictionary file that the base is generated from: each word with its familiarity grade, in
// the file's order. A line not of the form word, TAB, definition, TAB, grade gets grade 0.
struct Grades {
  QStringList words;
  QHash<QString, int> of;
};

const Grades& DictionaryGrades() {
  static const Grades grades = [] {
    Grades g;
    QFile file(QString::fromUtf8(ZELVO_DICTIONARY));
    if (!file.open(QIODevice::ReadOnly)) {
      return g;
    }
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
      const QStringList fields = line.split(u'\t');
      bool number = false;
      const int grade = fields.size() == 3 ? fields[2].toInt(&number) : 0;
      g.words << fields[0];
      g.of[fields[0]] = number ? grade : 0;
    }
    return g;
  }();
  return grades;
}

// The dictionary entries the game is given with their definitions; these stay as they are, even
// where a reader who sees nothing else cannot tell them from another word.
struct FixedEntry {
  int entry;
  const char16_t* word;
  const char16_t* meaning;
};
constexpr FixedEntry kFixedEntries[] = {
    {1, u"АВТО", u"транспорт"},        {2, u"АГАТ", u"камень"},
    {14, u"АРИЯ", u"оперная партия"},  {257, u"ПАПА", u"родственник"},
    {258, u"ПАРА", u"мужской костюм"}, {259, u"ПАРИ", u"условие спорящих"},
    {290, u"ПУПС", u"игрушка"},        {366, u"СТАЯ", u"группа животных"},
    {410, u"УГАР", u"удушливый газ"},  {519, u"ЯЩУР", u"заболевание"},
};

bool IsFixedEntry(const QString& word) {
  return std::any_of(std::begin(kFixedEntries), std::end(kFixedEntries),
                     [&](const FixedEntry& fixed) { return word == QStringView(fixed.word); });
}

// The rows of a table of the content folder, a TAB between fields, its header line left out.
QList<QStringList> ContentTable(const char* name) {
  QList<QStringList> rows;
  QFile file(QString::fromUtf8(ZELVO_CONTENT_DIR) + u'/' + QString::fromUtf8(name));
  if (!file.open(QIODevice::ReadOnly)) {
    return rows;
  }
  const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  for (qsizetype i = 1; i < lines.size(); ++i) {
    rows << lines[i].split(u'\t');
  }
  return rows;
}

// How many of a puzzle's eight words have each grade.
std::map<int, int> WordsByGrade(const QString& p) {
  std::map<int, int> count;
  for (const QString& w : WordsOf(p)) {
    ++count[DictionaryGrades().of.value(w)];
  }
  return count;
}

int DifficultyOf(const QString& p) {
  std::map<int, int> words = WordsByGrade(p);
  return content::Difficulty(LeastSwaps(p), words[content::kKnownWord], words[content::kRareWord],
                             kPuzzleLength - StartInPlace(p));
}

}  // namespace

class ContentTest : public QObject {
  Q_OBJECT

 private slots:
  void fixedPuzzles_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("game");
    QTest::addColumn<QString>("puzzle");
    QTest::newRow("1-1") << 1 << 1 << u"ПАПАУГАРПАРИСТАЯ"_s;
    QTest::newRow("1-2") << 1 << 2 << u"СВОДПИКАОЗОНРАТЬ"_s;
    QTest::newRow("1-18") << 1 << 18 << u"БИТАУДОЙНЕРВТЯГА"_s;
    QTest::newRow("4-7") << 4 << 7 << u"БИТАУДОЙНЕРВТЯГА"_s;
    QTest::newRow("7-15") << 7 << 15 << u"БИТАУДОЙНЕРВТЯГА"_s;
    QTest::newRow("8-13") << 8 << 13 << u"БИТАУДОЙНЕРВТЯГА"_s;
    QTest::newRow("6-15") << 6 << 15 << u"ПОЛКОТЕЛЯЧЕЯСЕРП"_s;
    QTest::newRow("9-24") << 9 << 24 << u"ЦИКЛИГЛАНРАВКАДР"_s;
  }
  void fixedPuzzles() {
    QFETCH(int, level);
    QFETCH(int, game);
    QFETCH(QString, puzzle);
    QCOMPARE(Filled().puzzles[level][game].text(), puzzle);
  }

  void fixedEntries_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("meaning");
    for (const FixedEntry& fixed : kFixedEntries) {
      QTest::newRow(qPrintable(QString::number(fixed.entry)))
          << fixed.entry << QString::fromUtf16(fixed.word) << QString::fromUtf16(fixed.meaning);
    }
  }
  void fixedEntries() {
    QFETCH(int, entry);
    QFETCH(QString, word);
    QFETCH(QString, meaning);
    QCOMPARE(Filled().words[entry].text(), word);
    QCOMPARE(Filled().meanings[entry], meaning);
  }

  // A hint costs two moves, so every word the board can ask about must have something to show;
  // and a definition that two words share cannot tell them apart.
  void everyWordHasItsOwnDefinition() {
    const Base& b = Filled();
    QStringList empty;
    QMap<QString, QString> firstWordOf;
    for (int i = 1; i <= kDictionarySize; ++i) {
      const QString word = b.words[i].text();
      const QString meaning = b.meanings[i];
      if (meaning.isEmpty()) {
        empty << word;
        continue;
      }
      QVERIFY2(!firstWordOf.contains(meaning),
               qPrintable(firstWordOf.value(meaning) + u" and "_s + word + u": "_s + meaning));
      firstWordOf.insert(meaning, word);
    }
    QVERIFY2(empty.isEmpty(), qPrintable(u"no definition: "_s + empty.join(u' ')));
  }

  void unusedIndicesStayEmpty() {
    const Base& b = Filled();
    const PuzzleText never{};
    for (int i = 0; i <= kLevels; ++i) {
      QVERIFY(b.puzzles[i][0] == never);
    }
    for (int g = 0; g <= kGamesPerLevel; ++g) {
      QVERIFY(b.puzzles[0][g] == never);
    }
    for (int i : {0, kDictionarySize + 1}) {
      QVERIFY(b.words[i] == WordText{});
      QVERIFY(b.meanings[i].isNull());
    }
  }

  void dictionaryIsTheGivenList() {
    const QStringList expected = QString::fromUtf16(kExpectedWords).split(u' ');
    QCOMPARE(expected.size(), kDictionarySize);
    for (int i = 1; i <= kDictionarySize; ++i) {
      QCOMPARE(Filled().words[i].text(), expected[i - 1]);
    }
    for (int i = 2; i <= kDictionarySize; ++i) {
      // Sorted by character code, and so unique.
      QVERIFY2(Filled().words[i - 1].ch < Filled().words[i].ch, qPrintable(expected[i - 1]));
    }
  }

  void everyPuzzleIsASquareOfDictionaryWords() {
    const Base& b = Filled();
    const QRegularExpression capitals(u"^[А-Я]{16}$"_s);
    QSet<QString> used;
    for (int level = 1; level <= kLevels; ++level) {
      for (int game = 1; game <= kGamesPerLevel; ++game) {
        const QString p = b.puzzles[level][game].text();
        const QString where = QStringLiteral("level %1, game %2: %3").arg(level).arg(game).arg(p);
        QVERIFY2(capitals.match(p).hasMatch(), qPrintable(where));
        QVERIFY2(!p.contains(u'Ъ'), qPrintable(where));
        const QStringList eight = WordsOf(p);
        QVERIFY2(QSet<QString>(eight.begin(), eight.end()).size() == 8, qPrintable(where));
        for (const QString& w : eight) {
          QVERIFY2(Lookup(b, w) > 0, qPrintable(where + u" "_s + w));
          used.insert(w);
        }
      }
    }
    // The dictionary is exactly the words the puzzles use.
    QCOMPARE(used.size(), kDictionarySize);
  }

  void hintLookupFindsItsOwnEntry() {
    const Base& b = Filled();
    for (int level = 1; level <= kLevels; ++level) {
      for (int game = 1; game <= kGamesPerLevel; ++game) {
        for (const QString& w : WordsOf(b.puzzles[level][game].text())) {
          const int entry = Lookup(b, w);
          QVERIFY2(entry > 0 && b.words[entry].text() == w, qPrintable(w));
        }
      }
    }
  }

  void slotSharing() {
    const Base& b = Filled();
    std::map<QString, int> uses;
    for (int level = 1; level <= kLevels; ++level) {
      for (int game = 1; game <= kGamesPerLevel; ++game) {
        ++uses[b.puzzles[level][game].text()];
      }
    }
    QCOMPARE(int(uses.size()), 192);
    std::map<int, int> stringsBySlots;
    for (const auto& [p, n] : uses) {
      ++stringsBySlots[n];
    }
    const std::map<int, int> expected = {{1, 172}, {2, 17}, {3, 2}, {4, 1}};
    QCOMPARE(stringsBySlots, expected);
    QCOMPARE(uses[u"БИТАУДОЙНЕРВТЯГА"_s], 4);
  }

  void definitionsHaveTheirForm() {
    const Base& b = Filled();
    const QRegularExpression form(u"^[а-я]+( [а-я]+)*$"_s);
    for (int i = 1; i <= kDictionarySize; ++i) {
      const QString word = b.words[i].text();
      const QString meaning = b.meanings[i];
      if (word == u"СГИБ") {
        QCOMPARE(meaning, u"место, где гнут"_s);
        continue;
      }
      const QString where = word + u": "_s + meaning;
      QVERIFY2(form.match(meaning).hasMatch(), qPrintable(where));
      QVERIFY2(meaning.size() >= 3 && meaning.size() <= 29, qPrintable(where));
      QVERIFY2(!meaning.contains(word.toLower()), qPrintable(where));
    }
  }

  void startLayoutsArePlayable() {
    const Base& b = Filled();
    for (int level = 1; level <= kLevels; ++level) {
      for (int game = 1; game <= kGamesPerLevel; ++game) {
        const QString p = b.puzzles[level][game].text();
        QVERIFY2(SortedLayout(p) != p, qPrintable(p));
        QVERIFY2(StartInPlace(p) <= 8, qPrintable(p));
      }
    }
  }

  void everyWordHasAGrade() {
    const Grades& grades = DictionaryGrades();
    QCOMPARE(grades.words.size(), kDictionarySize);
    for (int i = 1; i <= kDictionarySize; ++i) {
      const QString word = Filled().words[i].text();
      QCOMPARE(grades.words[i - 1], word);
      const int grade = grades.of.value(word);
      QVERIFY2(grade >= content::kEverydayWord && grade <= content::kRareWord, qPrintable(word));
    }
  }

  // The blind readings kept beside the dictionary are of the definitions and grades the game has
  // now: a definition or grade changed since is read again before it lands. A reader saw only the
  // definition and wrote a first guess, how sure of it they were and every other four-letter word
  // that fits; the verdict follows from the guess, and a judge who knew the word said of each other
  // word named (and of a wrong first guess) whether the definition rules it out. At least 98 in a
  // hundred are read as their own word at the first guess, none is read as another word with
  // certainty, and no definition but the ones the game is given lets in an equally good second
  // word.
  void theBlindReadingsAreOfTheseDefinitions() {
    const QList<QStringList> judged = ContentTable("definitions-judged.tsv");
    QCOMPARE(judged.size(), kDictionarySize);
    const QStringList rivals = {u"-"_s, u"weaker"_s, u"ruled out"_s, u"same word"_s, u"equal"_s};
    int right = 0;
    for (int i = 1; i <= kDictionarySize; ++i) {
      const QStringList& row = judged[i - 1];
      QCOMPARE(row.size(), 9);
      const QString& word = row[0];
      const QString& guess = row[3];
      const QString& sure = row[4];
      const QString& alsoFits = row[5];
      const QString& rival = row[6];
      const QString& verdict = row[7];
      const QByteArray where = row.join(u' ').toUtf8();
      QCOMPARE(word, Filled().words[i].text());
      QCOMPARE(row[1], Filled().meanings[i]);
      QVERIFY2(QStringList({u"1"_s, u"2"_s, u"3"_s, u"4"_s}).contains(row[2]), where);
      QVERIFY2(guess.size() == 4, where);
      QVERIFY2(QStringList({u"certain"_s, u"likely"_s, u"guess"_s}).contains(sure), where);
      const QString expected = guess == word        ? u"right"_s
                               : sure == u"certain" ? u"wrong"_s
                                                    : u"weak"_s;
      QVERIFY2(verdict == expected, where);
      QVERIFY2(verdict != u"wrong", where);
      QVERIFY2(rivals.contains(rival), where);
      // Where the reader named no other word and guessed right, there is no rival to judge.
      QVERIFY2((alsoFits == u"-" && guess == word) == (rival == u"-"), where);
      QVERIFY2(rival != u"equal" || IsFixedEntry(word), where);
      right += verdict == u"right";
    }
    QVERIFY2(right * 100 >= 98 * kDictionarySize, qPrintable(QString::number(right)));

    const QList<QStringList> grades = ContentTable("grades-judged.tsv");
    QCOMPARE(grades.size(), kDictionarySize);
    for (const QStringList& row : grades) {
      QCOMPARE(row.size(), 5);
      QCOMPARE(row[3].toInt(), DictionaryGrades().of.value(row[0]));
      QVERIFY2(row[3] == row[1] || row[3] == row[2], qPrintable(row.join(u' ')));
    }
  }

  // From level to level the median difficulty rises and the median of the least swaps never
  // falls, over the puzzles the generator places.
  void levelsGetHarder() {
    double lastDifficulty = -1;
    double lastSwaps = 0;
    for (int level = 1; level <= kLevels; ++level) {
      std::vector<int> difficulty;
      std::vector<int> swaps;
      for (const QString& p : FreePuzzles(level)) {
        difficulty.push_back(DifficultyOf(p));
        swaps.push_back(LeastSwaps(p));
      }
      const QByteArray where = QByteArray("level ") + QByteArray::number(level);
      QVERIFY2(Median(difficulty) > lastDifficulty, where);
      QVERIFY2(Median(swaps) >= lastSwaps, where);
      lastDifficulty = Median(difficulty);
      lastSwaps = Median(swaps);
    }
    QCOMPARE(LeastSwaps(u"ПАПАУГАРПАРИСТАЯ"_s), 5);
    // Five swaps; ПАПА and СТАЯ are everyday words, the other six known ones; the sorted start
    // АААААГИПППРРСТУЯ leaves 8 letters out of place.
    QCOMPARE(DifficultyOf(u"ПАПАУГАРПАРИСТАЯ"_s), 5 * content::kTenthsPerSwap +
                                                      6 * content::kTenthsPerKnownWord +
                                                      8 * content::kTenthsPerMisplacedLetter);
  }

  // Level 1 holds the most familiar words and no rare one; the rare words gather in the last
  // levels.
  void familiarWordsComeFirst() {
    std::map<int, std::map<int, int>> words;  // by level, then grade
    for (int level = 1; level <= kLevels; ++level) {
      for (const QString& p : FreePuzzles(level)) {
        for (const auto& [grade, n] : WordsByGrade(p)) {
          words[level][grade] += n;
        }
      }
    }
    QCOMPARE(words[1][content::kRareWord], 0);
    auto everydayShare = [&](int level) {
      return double(words[level][content::kEverydayWord]) / (FreePuzzles(level).size() * 8);
    };
    for (int level = 2; level <= kLevels; ++level) {
      QVERIFY2(everydayShare(1) > everydayShare(level), qPrintable(QString::number(level)));
    }
    int rareEarly = 0;
    int rareLate = 0;
    for (int level = 1; level <= kLevels; ++level) {
      (level > kLevels - 3 ? rareLate : rareEarly) += words[level][content::kRareWord];
    }
    QVERIFY2(rareLate > rareEarly,
             qPrintable(QStringLiteral("%1 %2").arg(rareEarly).arg(rareLate)));
  }
};

QTEST_APPLESS_MAIN(ContentTest)
#include "content_test.moc"
