// The controls of the selection panel, as the design places them in twips: the nine level
// numbers in rows of three, the twenty-four game numbers in rows of eight, what is picked, and
// the two buttons.

#include "content/tables.h"
#include "game/texts.h"
#include "window/F_Zelvo.h"
#include "window/design.h"

using namespace design;

namespace {

constexpr int kLevelsInARow = 3;
constexpr int kGamesInARow = 8;

// Number i of a grid of numbers 360 twips apart, the first at 120, 240 in its frame.
Place NumberPlace(int i, int inARow) {
  return {120 + 360 * (i % inARow), 240 + 360 * (i / inARow), 315, 315};
}

}  // namespace

void F_Zelvo::BuildSelectionPanel() {
  const QColor titleText = TitleText();
  Label7 = MakeLabel(FrVybor, "Label7", {180, 240, 1815, 375}, texts::kSelectionTitle,
                     Look(titleText, kTransparent).In(Arial(12, kBold)).Left());
  Frame2 =
      MakePanel(FrVybor, "Frame2", {120, 600, 1275, 1395}, texts::kLevelsFrame, Arial(12, kBold));
  for (int i = 0; i < kLevels; ++i) {
    LabUrov[i] =
        MakeLabel(Frame2, Indexed("LabUrov", i), NumberPlace(i, kLevelsInARow),
                  QString::number(i + 1), Look(kWhite, kDarkRed).Sunken().In(Arial(12, kBold)));
    LabUrov[i]->setAccessibleName(texts::kLevelName.arg(i + 1));
  }
  Frame3 =
      MakePanel(FrVybor, "Frame3", {1500, 600, 3075, 1395}, texts::kGamesFrame, Arial(12, kBold));
  for (int i = 0; i < kGamesPerLevel; ++i) {
    LabGame[i] =
        MakeLabel(Frame3, Indexed("LabGame", i), NumberPlace(i, kGamesInARow),
                  QString::number(i + 1), Look(kWhite, kDarkBlue).Sunken().In(Arial(12, kBold)));
    LabGame[i]->setAccessibleName(texts::kGameName.arg(i + 1));
  }
  LabUrGam = MakeLabel(FrVybor, "LabUrGam", {120, 2280, 4455, 375}, texts::kNothingPicked,
                       Look(kDefault, kWhite).Sunken().In(Arial(12, kBoldItalic)));
  ComVybYes = MakeButton(FrVybor, "ComVybYes", {1080, 3000, 1095, 375}, texts::kChooseButton);
  ComVybNo = MakeButton(FrVybor, "ComVybNo", {2340, 3000, 1095, 375}, texts::kCancelButton);
}
