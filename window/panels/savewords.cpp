// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears the save panel ask, in plain words: its notice, its question, and
// the game it will write, with the one it will write over.

#include "content/fixedtext.h"
#include "game/ModZelvo.h"
#include "game/rating.h"
#include "window/F_Zelvo.h"
#include "window/panels/filestate.h"
#include "window/panels/paneltexts.h"

using namespace ModZelvo;

namespace {

QString RecordWords(const SaveRec& rec) {
  return paneltexts::kRecordWords.arg(TrimBlanks(rec.Name.text()))
      .arg(rec.Level)
      .arg(rec.Game)
      .arg(rec.GoodMoves)
      .arg(RatingText(rec.Rating));
}

}  // namespace

void F_Zelvo::DescribeSaveChoice() {
  const bool over = SameNameRec > 0;
  QString words = Label5->caption().trimmed() + QLatin1Char(' ') +
                  (over ? paneltexts::kOverwriteQuestionWords : paneltexts::kSaveQuestionWords) +
                  QLatin1Char(' ');
  words += over ? paneltexts::kSavedNow.arg(RecordWords(SameNameStored), RecordWords(Recs[0]))
                : RecordWords(Recs[0]);
  // After the last game of the series either answer ends the program, which is said before it
  // is given.
  if (FinishAfterSave) {
    words +=
        (words.endsWith(u'.') ? QString() : QStringLiteral(".")) + paneltexts::kSeriesEndAnswers;
  }
  Fr_Save->setAccessibleDescription(words);
  C_SaveYes->setAccessibleDescription(FinishAfterSave ? paneltexts::kYesEndsWords : QString());
  C_SaveNo->setAccessibleDescription(FinishAfterSave ? paneltexts::kNoEndsWords : QString());
}

// What a save that reached the disk tells: the name it is under and the record it went into, a
// new one after the others or the one of that name written over.
QString F_Zelvo::SavedWords(qint64 record) const {
  return (SameNameRec > 0 ? paneltexts::kSavedOver : paneltexts::kSavedAsNew)
      .arg(TrimBlanks(Recs[0].Name.text()))
      .arg(record);
}
