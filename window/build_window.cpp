// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls that stand on the window itself, as the design places them in twips: the player's
// name, the move count, the rating and its bar, the six commands, the tiles and the board. The
// rooms' panels are laid by the rooms themselves.

#include "assets/pixels.h"
#include "game/board.h"
#include "game/hints.h"
#include "game/rating.h"
#include "ui/codes.h"
#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/windowtexts.h"

#include <QIcon>

using namespace design;

namespace {

// The tile of letter k (1 for А) in the given color; the tiles are 48 pixels square, with drawings
// for twice the density beside them.
QString Tile(const char* color, int k) {
  return QStringLiteral(":/tiles/%1-%2.png")
      .arg(QLatin1String(color))
      .arg(k, 2, 10, QLatin1Char('0'));
}

// The board's cells stand 780 twips apart, each 720 wide and high, the first at 120, 240 in the
// board's frame; the hidden spare cell stands below the right end of the last row.
constexpr int kCellPitch = 780;
constexpr Place kSpareCellPlace{2460, 2580, kCellWidth, kCellWidth};

Place CellPlace(int cell) {
  return {120 + kCellPitch * (cell % kSide), 240 + kCellPitch * (cell / kSide), kCellWidth,
          kCellWidth};
}

}  // namespace

void F_Zelvo::BuildWindow() {
  setObjectName(QStringLiteral("F_Zelvo"));
  setClientSize(4860, 3915);
  setBackColor(TitleBar());
  setCaption(windowtexts::kWindowCaption);
  setWindowIcon(QIcon(QPixmap::fromImage(
      QImage(kIcon32, kIcon32Width, kIcon32Height, QImage::Format_ARGB32_Premultiplied))));
  BuildStatus();
  BuildCommands();
  BuildTiles();
  Frame1 = MakePanel(this, "Frame1", {60, 0, 3315, 3435});
}

// The player's name, the good moves and the rating with its bar.
void F_Zelvo::BuildStatus() {
  const QColor titleText = TitleText();
  LabPlayer =
      MakeLabel(this, "LabPlayer", {3480, 120, 1335, 375}, windowtexts::kPlayerCaption,
                Look(titleText, TitleBar()).In(Arial(12, kBold)).Tip(windowtexts::kPlayerTip));
  // The name stands where it stood as it was typed, though the label shows it filled with blanks
  // to its eight characters once a game is loaded or chosen.
  LabPlayer->setLettersOnly(true);
  L_Och =
      MakeLabel(this, "L_Och", {3540, 480, 1215, 375}, windowtexts::kMovesCaption,
                Look(kRed, kWhite).Sunken().In(Arial(15.75, kBold)).Tip(windowtexts::kMovesTip));
  for (int i = 0; i < kBarSegments; ++i) {
    L_Ray[i] = MakeLabel(this, Indexed("L_Ray", i), {3540 + 60 * i, 960, 75, 375}, {},
                         Look(kDefault, kDarkBlue));
  }
  // Laid after the segments, so the rating is written over the bar.
  L_NRay = MakeLabel(
      this, "L_NRay", {3540, 960, 1215, 375}, windowtexts::kRatingCaption,
      Look(kWhite, kTransparent).Sunken().In(Arial(15.75, kBold)).Tip(windowtexts::kRatingTip));
  // A screen reader hears the numbers with what they mean, and the bar not at all: its number
  // says what it shows.
  ui::SpeakWithMeaning(LabPlayer, windowtexts::kPlayerMeaning);
  ui::SpeakWithMeaning(L_Och, windowtexts::kMovesMeaning);
  ui::SpeakWithMeaning(L_NRay, windowtexts::kRatingMeaning);
  for (ui::Label* segment : L_Ray) {
    ui::SpeakAs(segment, ui::Spoken::Silent);
  }
}

// The six command labels, and the hidden label whose text colour they take back.
void F_Zelvo::BuildCommands() {
  const QColor titleText = TitleText();
  const LabelLook commandLook = Look(titleText, kTransparent).Flat().In(MsSansSerif(9.75));
  auto command = [&](const char* name, Place place, const QString& caption, const QString& tip) {
    return MakeLabel(this, name, place, caption, LabelLook(commandLook).Tip(tip));
  };
  L_Bybor = command("L_Bybor", {3540, 1440, 1215, 315}, windowtexts::kChooseCommand,
                    windowtexts::kChooseTip);
  L_Save =
      command("L_Save", {3540, 1860, 1215, 315}, windowtexts::kSaveCommand, windowtexts::kSaveTip);
  L_Load =
      command("L_Load", {3540, 2280, 1215, 315}, windowtexts::kLoadCommand, windowtexts::kLoadTip);
  L_Rulez = command("L_Rulez", {3540, 2700, 1215, 315}, windowtexts::kRulesCommand,
                    windowtexts::kRulesTip);
  L_Tabl = command("L_Tabl", {3540, 3120, 1215, 315}, windowtexts::kRecordsCommand,
                   windowtexts::kRecordsTip);
  LabPod =
      command("LabPod", {60, 3540, 4695, 315}, windowtexts::kHintCaption, windowtexts::kHintTip);
  // The hint label keeps its command's name for a screen reader whatever it shows; the meaning
  // it shows is said after the name (window/hintlabel.cpp).
  LabPod->setAccessibleName(windowtexts::kHintCaption);
  LForeColor = MakeLabel(this, "LForeColor", {5280, 120, 375, 315}, windowtexts::kForeColorCaption,
                         Look(titleText, TitleBar()).Sunken());
  LForeColor->hide();
}

// The tiles, red and blue, one of each for every letter; the cells take their pictures from
// them by the letter in their tags. A picture is read from the program's resources only when a
// cell first shows it.
void F_Zelvo::BuildTiles() {
  for (int k = 1; k <= kLetters; ++k) {
    const QString letter(QChar(char16_t(kFirstLetter + k - 1)));
    I_Red[k].setTag(letter);
    I_Blu[k].setTag(letter);
    I_Red[k].setPicture(ui::Picture::FromFile(Tile("red", k)));
    I_Blu[k].setPicture(ui::Picture::FromFile(Tile("blue", k)));
  }
  I_Blu[0].setTag(QStringLiteral(" "));
}

void F_Zelvo::BuildBoard() {
  for (int i = 0; i <= kSpareCell; ++i) {
    const Place place = i == kSpareCell ? kSpareCellPlace : CellPlace(i);
    I_Slo[i] = MakeImage(Frame1, Indexed("I_Slo", i), place, Border::Flat);
    I_Slo[i]->setMousePointer(ui::kArrowPointer);
    I_Slo[i]->setToolTipText(windowtexts::kPickTip);
  }
  I_Slo[kSpareCell]->hide();
  // A screen reader reads the board as a table of four rows of four cells.
  QList<QList<QWidget*>> rows(kSide);
  for (int i = 0; i < kCells; ++i) {
    rows[i / kSide] << I_Slo[i];
  }
  ui::SpeakAs(Frame1, ui::Spoken::Table);
  ui::SpeakAsTable(Frame1, windowtexts::kBoardName, {}, rows);
}
