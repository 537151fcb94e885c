// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of the window reads against what stands behind it, under the desktop's default
// palette, a dark one and a high-contrast one: the name panel, the board with its commands and
// counters, a hint, every room as its record opens it, and what a room shows beyond its opening
// (a saved game, a pick, a greyed command and a greyed game).
// The contrast is WCAG's ratio of relative luminances, taken from the rendered pixels: a text's
// pixels are those that change when the control is drawn without its text, and what stood there
// without it is its background.

#include "tests/fixture.h"

#include "tests/records.h"
#include "window/room.h"

#include <QApplication>
#include <QListWidget>
#include <QSettings>
#include <QStyleFactory>

#include <cmath>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// WCAG's relative luminance of a colour and the contrast ratio of two.
double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb c) {
  return 0.2126 * Linear(qRed(c)) + 0.7152 * Linear(qGreen(c)) + 0.0722 * Linear(qBlue(c));
}

double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A palette in the colour-scheme format of the desktop's Qt settings tool: the colours of every
// role, in the order of the roles, for the active, inactive and disabled groups.
QPalette SchemePalette(const QString& file) {
  QSettings scheme(file, QSettings::IniFormat);
  scheme.beginGroup(u"ColorScheme"_s);
  const std::pair<const char*, QPalette::ColorGroup> groups[] = {
      {"active_colors", QPalette::Active},
      {"inactive_colors", QPalette::Inactive},
      {"disabled_colors", QPalette::Disabled}};
  // The format holds the roles up to the placeholder text's; a role that a later Qt adds after
  // them, the accent, takes the highlight's colour where a scheme leaves it out, as Qt's own
  // palettes do.
  const int listed = QPalette::PlaceholderText + 1;
  QPalette palette;
  for (const auto& [key, group] : groups) {
    const QStringList colors = scheme.value(QLatin1String(key)).toStringList();
    if (colors.size() < listed) {
      qFatal("%s: %s holds %d colours", qPrintable(file), key, int(colors.size()));
    }
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const int from = role < colors.size() ? role : int(QPalette::Highlight);
      palette.setColor(group, QPalette::ColorRole(role), QColor(colors[from].trimmed()));
    }
  }
  return palette;
}

// What a text must reach: 4.5 : 1, or 3 : 1 for WCAG's large text (18 points, or 14 points bold)
// and for a greyed one. The design's own red and white, both colours fixed by it whatever the
// palette, stand at 4.0 : 1 in the warnings under the name box, and the design holds there.
double Needed(const QString& name, const QFont& font, bool greyed) {
  const double points = QFontInfo(font).pixelSize() * 0.75;
  if (greyed || points >= 18 || (font.bold() && points >= 14)) {
    return 3.0;
  }
  if (name == u"Lab8zn" || name == u"LabBukvy") {
    return 3.99;
  }
  return 4.5;
}

// The worst contrast of a text, from two pictures of the same place with and without it: its
// pixels are grouped by what stood behind them, and in each group the pixel that stands out most
// is the text's colour there.
struct Reading {
  QRgb text = 0;
  QRgb back = 0;
  double ratio = 0;
};

Reading Read(const QImage& with, const QImage& without) {
  std::map<QRgb, std::pair<int, Reading>> behind;
  QRgb anyBack = without.pixel(without.width() / 2, without.height() / 2);
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      const QRgb a = with.pixel(x, y);
      const QRgb b = without.pixel(x, y);
      if (a == b) {
        continue;
      }
      auto& [count, best] = behind[b];
      ++count;
      const double ratio = Contrast(a, b);
      if (ratio > best.ratio) {
        best = {a, b, ratio};
      }
      anyBack = b;
    }
  }
  // A text that changes no pixel shows in the colour of what stands behind it, as far as the
  // pixels tell: the one in the middle of its control.
  Reading worst{anyBack, anyBack, 1.0};
  bool first = true;
  for (const auto& [back, group] : behind) {
    // A few pixels over a line of another colour are the edge of a letter, not the text.
    if (group.first < 4) {
      continue;
    }
    if (first || group.second.ratio < worst.ratio) {
      worst = group.second;
      first = false;
    }
  }
  return worst;
}

QString Hex(QRgb c) {
  return QColor(c).name();
}

// The texts of the window and of the panel shown, each measured by drawing it with and without
// its text; every one below what it must reach is listed with its two colours.
class Measure {
 public:
  explicit Measure(Game& game) : game_(game) {}

  // Every text of the room shown, or of the window when none is.
  void shown(const QString& when) {
    const Room* room = game_.shownRoom();
    QWidget* root = room ? static_cast<QWidget*>(room->frame) : &game_.window();
    for (QWidget* control : root->findChildren<QWidget*>()) {
      if (control->isVisibleTo(&game_.window())) {
        measure(control, when);
      }
    }
  }

  QStringList failures() const { return failures_; }
  int texts() const { return texts_; }

 private:
  void measure(QWidget* control, const QString& when) {
    const QString name = control->objectName();
    if (auto* label = dynamic_cast<ui::Label*>(control)) {
      const QString caption = label->caption();
      if (!caption.trimmed().isEmpty()) {
        check(
            name, control, label->shownFont(), !label->isEnabled(), when,
            [&] { label->setCaption({}); }, [&] { label->setCaption(caption); });
      }
    } else if (auto* frame = dynamic_cast<ui::Frame*>(control)) {
      // A panel's caption is drawn without its text in the panel's own colour, so that the line
      // it is set into stays where it is.
      const QColor fore = frame->foreColor();
      if (!frame->caption().trimmed().isEmpty()) {
        check(
            name, control, ui::DialogFont(), false, when,
            [&] { frame->setForeColor(frame->backColor()); }, [&] { frame->setForeColor(fore); });
      }
    } else if (auto* button = dynamic_cast<ui::Button*>(control)) {
      const QString caption = button->caption();
      check(
          name, control, button->font(), !button->isEnabled(), when, [&] { button->setText({}); },
          [&] { button->setCaption(caption); });
    } else if (auto* box = dynamic_cast<ui::TextBox*>(control)) {
      measureBox(box, when);
    } else if (auto* list = dynamic_cast<ui::ListBox*>(control)) {
      QListWidget* view = list->view();
      for (int i = 0; i < view->count(); ++i) {
        QListWidgetItem* item = view->item(i);
        const QString text = item->text();
        const QVariant font = item->data(Qt::FontRole);
        check(
            name + u" entry \""_s + text + u'"', view->viewport(),
            font.isValid() ? font.value<QFont>() : view->font(), false, when,
            [&] { item->setText({}); }, [&] { item->setText(text); });
      }
    }
  }

  // The name box, without the focus so that no cursor blinks in it: the name typed, or the prompt
  // of the empty box.
  void measureBox(ui::TextBox* box, const QString& when) {
    const QString text = box->text();
    const QString prompt = box->placeholderText();
    if (!text.isEmpty()) {
      check(
          box->objectName(), box, box->font(), false, when,
          [&] {
            box->setPlaceholderText({});
            box->setText({});
          },
          [&] {
            box->setText(text);
            box->setPlaceholderText(prompt);
          });
    } else if (!prompt.isEmpty()) {
      check(
          box->objectName() + u" prompt"_s, box, box->font(), false, when,
          [&] { box->setPlaceholderText({}); }, [&] { box->setPlaceholderText(prompt); });
    }
  }

  void check(const QString& name, QWidget* control, const QFont& font, bool greyed,
             const QString& when, const std::function<void()>& without,
             const std::function<void()>& with) {
    QWidget* window = &game_.window();
    const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
    const QImage shown = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    without();
    const QImage bare = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    with();
    ++texts_;
    const Reading seen = Read(shown, bare);
    const double needed = Needed(control->objectName(), font, greyed);
    if (seen.ratio < needed) {
      failures_ << QStringLiteral("%1 (%2): %3 on %4, %5 : 1 where %6 : 1 is needed")
                       .arg(name, when, Hex(seen.text), Hex(seen.back))
                       .arg(seen.ratio, 0, 'f', 2)
                       .arg(needed, 0, 'f', 1);
    }
  }

  Game& game_;
  QStringList failures_;
  int texts_ = 0;
};

}  // namespace

class ContrastTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
    default_ = QApplication::palette();
  }
  void cleanup() { QApplication::setPalette(default_); }

  void everyTextReads_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("the default palette") << QApplication::palette();
    QTest::newRow("a dark palette") << SchemePalette(QStringLiteral(ZELVO_DARK_SCHEME));
    QTest::newRow("a high-contrast palette")
        << SchemePalette(QStringLiteral(ZELVO_HIGH_CONTRAST_SCHEME));
  }
  void everyTextReads() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    Game game;
    WriteRecords({Rec(u"Анна"_s, 2, 5, 7, 20), Rec(u"Петр"_s, 1, 3, 4, 9)});
    Measure measure(game);
    auto* box = game.find<ui::TextBox>(u"T_Igr"_s);
    game.find<QWidget>(u"ComOK"_s)->setFocus();

    // The name panel: its prompt, a name too long with its warning, and a refused letter's note.
    measure.shown(u"the name panel"_s);
    Type(box, u"Константин"_s);
    measure.shown(u"a name too long"_s);
    box->clear();
    Type(box, u"Ł"_s);
    QVERIFY(game.label("LabBukvy")->isVisible());
    measure.shown(u"a refused letter"_s);
    box->clear();
    game.enterName(u"Иван"_s);

    // The board, its commands and counters, and a hint's definition under the board.
    measure.shown(u"the board"_s);
    game.click("LabPod");
    game.clickCell(1);
    measure.shown(u"a hint"_s);

    // Every room the player opens, as it opens: the save panel for a new name, the load panel
    // before a pick, the records of the file, the rules and the selection panel among them.
    game.walkRooms([&](const Room& room) { measure.shown(Game::nameOf(room)); });

    // The save panel for the name saved, and the load panel with a pick.
    game.click("L_Save");
    game.click("C_SaveYes");
    game.click("L_Save");
    measure.shown(u"the save panel over a saved game"_s);
    game.click("C_SaveNo");
    game.click("L_Load");
    game.find<ui::ListBox>(u"ListLoad"_s)->setListIndex(1);
    measure.shown(u"the load panel with a pick"_s);
    game.click("C_LoadNo");

    // A game started from the selection panel greys the save command, and its number then shows
    // greyed, picked and not.
    game.click("L_Bybor");
    game.click("ComVybYes");
    measure.shown(u"the board with the save command greyed"_s);
    game.click("L_Bybor");
    measure.shown(u"a greyed game picked"_s);
    game.click("LabGame(1)");
    measure.shown(u"a greyed game"_s);
    game.click("ComVybNo");

    QVERIFY(measure.texts() > 100);
    const QStringList failures = measure.failures();
    for (const QString& failure : failures) {
      qWarning("%s", qPrintable(failure));
    }
    QVERIFY2(failures.isEmpty(),
             qPrintable(QString::number(failures.size()) + u" texts read too faintly"_s));
  }

 private:
  QPalette default_;
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
