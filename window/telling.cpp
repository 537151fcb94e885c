// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears as the focus comes to a cell of the board, beyond the cell itself:
// after a whole row, which of its cells the focus stands on; what Space does there, whenever
// that is not what it was last told; and the news of a step that a sighted player sees at once,
// such as a new board, which waits for the focus to come back to the board so that it is heard
// after the row and not over it.

#include "content/fixedtext.h"
#include "game/ModZelvo.h"
#include "game/board.h"
#include "game/rating.h"
#include "window/F_Zelvo.h"
#include "window/design.h"
#include "window/windowtexts.h"

using namespace ModZelvo;

namespace {

// Words said as a sentence of their own: a question keeps its mark.
QString Sentence(const QString& words) {
  return words.endsWith(u'?') || words.endsWith(u'.') ? words : words + QLatin1Char('.');
}

}  // namespace

void F_Zelvo::Form_FocusIn(QWidget* from, QWidget* to) {
  const int cell = design::IndexIn(I_Slo, to);
  if (cell >= 0 && cell < kCells) {
    const int before = design::IndexIn(I_Slo, from);
    DescribeFocusedCell(cell, before < 0 || before >= kCells);
  }
  // Each room adds what a screen reader is to hear of its own controls.
  for (const Room& room : Rooms) {
    if (room.focusIn) {
      room.focusIn(to);
    }
  }
}

// The words the cell says after its name, or after its whole row. Coming to the board from
// elsewhere it always says what Space does there, and cell 0 in the hint mode which of its words
// Space asks for.
void F_Zelvo::DescribeFocusedCell(int cell, bool entering) {
  const QString action = ActionWords(cell);
  Landing = {cell, ui::ReadWithItsRow(I_Slo[cell]),
             entering || action != ToldAction || (HintMode == kHintOn && cell == 0)};
  if (Landing.action) {
    ToldAction = action;
  }
  SayLanding(News);
  News.clear();
}

// The words of the cell the focus came to, with the letters the board holds now and what Space
// does there now: a board laid out while the focus stands on a cell, as after the solved
// question, is read with its own. News is said only as the focus comes.
void F_Zelvo::SayLanding(const QString& news) {
  if (Landing.cell < 0) {
    return;
  }
  QStringList words;
  if (Landing.row) {
    words << windowtexts::kFocusInColumn.arg(Landing.cell % kSide + 1)
                 .arg(QChar(Board[Landing.cell]));
  }
  if (Landing.action) {
    words << Sentence(ActionWords(Landing.cell));
  }
  if (!news.isEmpty()) {
    words << news;
  }
  ui::SpeakDescription(I_Slo[Landing.cell], words.join(QLatin1Char(' ')));
}

// What Space does on a cell: in the hint mode what its tooltip says it asks; otherwise a pick, a
// swap with the picked letter, or on the picked cell itself the end of the pick.
QString F_Zelvo::ActionWords(int cell) const {
  if (HintMode == kHintOn) {
    return I_Slo[cell]->toolTipText().trimmed();
  }
  if (Picked) {
    return cell == SelCell ? windowtexts::kUnpickWords : windowtexts::kSwapWords;
  }
  return windowtexts::kPickWords;
}

QString F_Zelvo::InPlaceWords() const {
  return windowtexts::kNewBoard.arg(CountInPlace(Board, CurPuzzle));
}

// News is heard with the board's cell when the focus comes back to one, as after a message box
// or a panel; FlushNews tells at once what no cell has taken, once the window is the active one
// again.
void F_Zelvo::TellNews(const QString& words) {
  News = words;
}

void F_Zelvo::FlushNews() {
  if (!News.isEmpty() && isActiveWindow()) {
    ui::Announce(this, News);
    News.clear();
  }
}

// The key S: who plays, the game, the letters in place and the counters, which Tab never reaches;
// then what else the sighted see of the state of play: the picked letter and its cell, the hint
// mode, and saving off.
void F_Zelvo::TellStatus() {
  QString words = windowtexts::kStatus.arg(TrimBlanks(PlayerName.text()))
                      .arg(CurLevel)
                      .arg(CurGame)
                      .arg(CountInPlace(Board, CurPuzzle)) +
                  TellScore();
  if (Picked) {
    words += windowtexts::kStatusPicked.arg(QChar(Board[SelCell]))
                 .arg(SelCell / kSide + 1)
                 .arg(SelCell % kSide + 1);
  }
  if (HintMode == kHintOn) {
    words += windowtexts::kStatusHintMode;
  }
  if (!Saveable) {
    words += QLatin1Char(' ') + windowtexts::kSavingOff;
  }
  ui::Announce(this, words);
}
