// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls of the records table, the load panel and the save panel, as the design places
// them in twips. The save panel's two rows of headers and cells share the columns of the records
// table; the records table's headers and the save panel's lower row are numbered from the right,
// their last element standing under the name.

#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/panels/paneltexts.h"
#include "window/windowtexts.h"

using namespace design;

namespace {

// The element that stands in the given column, of a row numbered from the right from first to
// first + 4.
int FromTheRight(int first, int column) {
  return first + kColumns - 1 - column;
}

}  // namespace

void F_Zelvo::BuildRecordsPanel() {
  const QColor titleText = TitleText();
  Label10 = MakeLabel(Fr_Tabl, "Label10", {180, 240, 1335, 375}, paneltexts::kRecordsTitle,
                      Look(titleText, kTransparent).In(Arial(12, kBold)).Left());
  const QString captions[kColumns] = {paneltexts::kNameHeader, paneltexts::kLevelHeaderShort,
                                      paneltexts::kGameHeader, paneltexts::kMovesHeader,
                                      paneltexts::kRatingHeader};
  for (int c = 0; c < kColumns; ++c) {
    const int n = FromTheRight(kColumns, c);
    Label2[n] =
        MakeLabel(Fr_Tabl, Indexed("Label2", n), {kColumnLefts[c], 600, kColumnWidths[c], 255},
                  captions[c], Look(titleText, kTransparent).Flat());
  }
  // The current game's row in black, the best saved game's in dark red, the others dark blue;
  // the names stand at the left of their cells.
  const char* const columns[kColumns] = {"LabIma", "LabUro", "LabGam", "LabHod", "LabRay"};
  for (int r = 0; r < kRecordRows; ++r) {
    const int top = r == 0 ? 840 : 960 + 300 * r;
    const QColor text = r == 0 ? kBlack : r == 1 ? kDarkRed : kDarkBlue;
    const LabelLook cell = Look(text, kWhite).Flat().In(Arial(12, kBold));
    RecordRow row{};
    for (int c = 0; c < kColumns; ++c) {
      row[c] =
          MakeLabel(Fr_Tabl, Indexed(columns[c], r), {kColumnLefts[c], top, kColumnWidths[c], 315},
                    paneltexts::kCellPlaceholder, c == 0 ? LabelLook(cell).Left() : cell);
    }
    LabIma[r] = row[0];
    LabUro[r] = row[1];
    LabGam[r] = row[2];
    LabHod[r] = row[3];
    LabRay[r] = row[4];
  }
  // A screen reader reads the rows shown as a table under the headers; the title closes the
  // table as every part of it does, but is read as text.
  QList<QWidget*> headers;
  for (int c = 0; c < kColumns; ++c) {
    headers << Label2[FromTheRight(kColumns, c)];
  }
  ui::SpeakCaptionAs(Label2[FromTheRight(kColumns, 1)], paneltexts::kLevelHeaderShort,
                     paneltexts::kLevelHeader);
  QList<QList<QWidget*>> rows;
  for (int r = 0; r < kRecordRows; ++r) {
    const RecordRow row = RecordRowAt(r);
    rows.append(QList<QWidget*>(row.begin(), row.end()));
  }
  ui::SpeakAsTable(Fr_Tabl, paneltexts::kRecordsTableName, headers, rows);
  ui::SpeakAs(Label10, ui::Spoken::Text);
  Fr_Tabl->setAccessibleName(paneltexts::kRecordsPanelName);
  Fr_Tabl->setAccessibleDescription(paneltexts::kRecordsQuestion);
}

void F_Zelvo::BuildLoadPanel() {
  Label8 = MakeLabel(Fr_Load, "Label8", {180, 240, 1155, 375}, paneltexts::kLoadTitle,
                     Look(TitleText(), kTransparent).In(Arial(12, kBold)).Left());
  ListLoad = new ui::ListBox(Fr_Load);
  ListLoad->setObjectName(QStringLiteral("ListLoad"));
  // The design's dark blue on a white of the game's own, as in the name box.
  ListLoad->setForeColor(kDarkBlue);
  ListLoad->setBackColor(kWhite);
  ListLoad->place(120, 840, 4515, 1485);
  ListLoad->setAccessibleName(paneltexts::kSavedGames);
  LabChto = MakeLabel(Fr_Load, "LabChto", {840, 2580, 3075, 375}, paneltexts::kLoadQuestion,
                      Look(kDarkRed, kWhite).Sunken().In(Arial(12, kBold)));
  C_LoadYes = MakeButton(Fr_Load, "C_LoadYes", {840, 3180, 1095, 375}, windowtexts::kYesButton);
  C_LoadNo = MakeButton(Fr_Load, "C_LoadNo", {2820, 3180, 1095, 375}, windowtexts::kNoButton);
  ui::SpeakCaptionAs(LabChto, paneltexts::kLoadQuestion, paneltexts::kLoadQuestionWords);
  Fr_Load->setAccessibleName(paneltexts::kLoadPanelName);
}

void F_Zelvo::BuildSavePanel() {
  const QColor titleText = TitleText();
  Label1 = MakeLabel(Fr_Save, "Label1", {180, 240, 1155, 375}, paneltexts::kSaveTitle,
                     Look(titleText, kTransparent).In(Arial(12, kBold)).Left());
  const QString captions[kColumns] = {paneltexts::kNameHeader, paneltexts::kLevelHeader,
                                      paneltexts::kGameHeader, paneltexts::kMovesHeader,
                                      paneltexts::kRatingHeader};
  for (int c = 0; c < kColumns; ++c) {
    Label2[c] =
        MakeLabel(Fr_Save, Indexed("Label2", c), {kColumnLefts[c], 840, kColumnWidths[c], 315},
                  captions[c], Look(titleText, kTransparent).Flat());
  }
  for (int c = 0; c < kColumns; ++c) {
    Label3[c] =
        MakeLabel(Fr_Save, Indexed("Label3", c), {kColumnLefts[c], 1140, kColumnWidths[c], 315},
                  paneltexts::kCellPlaceholder, Look(kBlack, kWhite).Flat().In(Arial(12, kBold)));
  }
  // The lower row, by column from the left: name, level and game dark blue, the moves dark red,
  // the rating white on dark blue.
  const QColor window = WindowColor();
  const LabelLook lower[kColumns] = {
      Look(kDarkBlue, window).Flat().In(Arial(12, kBold)),
      Look(kDarkBlue, window).Flat().In(Arial(12, kBold)),
      Look(kDarkBlue, window).Flat().In(Arial(12, kBold)),
      Look(kDarkRed, window).Flat().In(Arial(12, kBold)),
      Look(kWhite, kDarkBlue).Flat().In(Arial(12, kBold)),
  };
  for (int c = kColumns - 1; c >= 0; --c) {
    const int n = FromTheRight(kColumns, c);
    Label3[n] =
        MakeLabel(Fr_Save, Indexed("Label3", n), {kColumnLefts[c], 1440, kColumnWidths[c], 315},
                  paneltexts::kCellPlaceholder, lower[c]);
  }
  Label5 = MakeLabel(Fr_Save, "Label5", {60, 1980, 4635, 375}, paneltexts::kNameTakenAtStart,
                     Look(titleText, kTransparent).In(Arial(12, kBoldItalic)));
  Label4 = MakeLabel(Fr_Save, "Label4", {840, 2460, 3075, 375}, paneltexts::kSaveQuestion,
                     Look(kDarkRed, kWhite).Sunken().In(Arial(12, kBold)));
  C_SaveYes = MakeButton(Fr_Save, "C_SaveYes", {840, 3120, 1095, 375}, windowtexts::kYesButton);
  C_SaveNo = MakeButton(Fr_Save, "C_SaveNo", {2820, 3120, 1095, 375}, windowtexts::kNoButton);
  ui::SpeakCaptionAs(Label4, paneltexts::kSaveQuestion, paneltexts::kSaveQuestionWords);
  ui::SpeakCaptionAs(Label4, paneltexts::kOverwriteQuestion, paneltexts::kOverwriteQuestionWords);
  Fr_Save->setAccessibleName(paneltexts::kSavePanelName);
  // The panel's description says its notice and question, with the rows they speak of.
  ui::SpeakAsWordsOf(Label5, Fr_Save);
  ui::SpeakAsWordsOf(Label4, Fr_Save);
}
