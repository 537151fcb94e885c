// Builds every control of the window from the design: places and sizes in twips, texts, colours,
// fonts, borders, tooltips and stacking. What the controls do is wired in ConnectEvents.

#include "assets/pixels.h"
#include "save/SaveRec.h"
#include "window/F_Zelvo.h"
#include "window/design.h"

#include <QIcon>

using namespace design;

// The pictures are compiled into a static library; this keeps them linked in.
static void InitAssets() {
  // The macro names a symbol at global scope, so Qt does not allow it inside a namespace. That is
  // why this function is a static one standing before the unnamed namespace instead of in it.
  Q_INIT_RESOURCE(assets);
}

namespace {

// The tiles are 48 pixels square, with drawings for twice the density beside them.
QString Tile(const char* colour, int k) {
  // The number is padded to two digits: Tile("red", 7) gives ":/tiles/red-07.png". The colour is a
  // plain Latin word, so QLatin1String is enough for it.
  return QStringLiteral(":/tiles/%1-%2.png")
      .arg(QLatin1String(colour))
      .arg(k, 2, 10, QLatin1Char('0'));
}

// The columns of the save panel and the records table: name, level, game, moves, rating.
constexpr int kColumnLefts[5] = {180, 1620, 2100, 2940, 3780};
// Each width reaches 15 twips, one pixel at 96 dots an inch, into the next column: 180 + 1455 =
// 1635 against the next left of 1620. Neighbouring cells so share an edge instead of showing a
// double one. Change a left and its width together.
constexpr int kColumnWidths[5] = {1455, 495, 855, 855, 855};

// One paragraph joined from adjacent literals, so the space that ends a piece is what keeps its
// last word apart from the next. The price of a hint is written out here and has to be changed
// along with the rules if that cost changes.
const QString kRulesText = QStringLiteral(
    "  На поле 4 на 4 клетки разбросаны буквы 8-ми 4-хбуквенных слов (как в кроссворде - 4-е по "
    "вертикали и 4-е по горизонтали). Переставляя буквы, надо составить загаданные слова.  Те "
    "буквы, что уже находятся на своем месте, выделены красным цветом.  Рейтинг игры зависит от "
    "количества верных и всех сделанных ходов. Цена каждой Подсказки - 2 хода.");

}  // namespace

// The order matters. The resources must be registered before BuildWindow loads the tiles, and
// BuildWindow makes the frames that the other builders use as parents. ConnectEvents dereferences
// the controls of all the panels, so it follows the builders. SetupKeys puts the focus on the
// first cell before Form_Load runs.
F_Zelvo::F_Zelvo() {
  InitAssets();
  BuildWindow();
  BuildBoard();
  BuildSelectionPanel();
  BuildRecordsPanel();
  BuildLoadPanel();
  BuildSavePanel();
  BuildPlayerPanel();
  ConnectEvents();
  SetupKeys();
  Form_Load();
}

// Makes the column of labels at the right, the hidden store of letter tiles and the empty frames
// that the later builders fill. Siblings stack in the order they are created, so moving a block
// here can change what covers what.
void F_Zelvo::BuildWindow() {
  setObjectName(QStringLiteral("F_Zelvo"));
  // The visible area ends at 4860 across and 3915 down. Controls placed beyond it, such as the
  // tile store at 7380 or the panels from 4200 down, are parked outside the window.
  setClientSize(4860, 3915);
  setBackColor(TitleBar());
  setCaption(QStringLiteral(" ZELVO"));
  // QImage only wraps the compiled-in pixel array here, without copying it; fromImage then makes a
  // pixmap with its own data before the temporary image goes away.
  setWindowIcon(QIcon(QPixmap::fromImage(
      QImage(kIcon32, kIcon32Width, kIcon32Height, QImage::Format_ARGB32_Premultiplied))));

  const QColor title_text = TitleText();
  LabPlayer = MakeLabel(
      this, "LabPlayer", {3480, 120, 1335, 375}, QStringLiteral("ИГРОК"),
      Look(title_text, TitleBar()).In(Arial(12, kBold)).Tip(QStringLiteral(" Имя Игрока")));
  L_Och = MakeLabel(this, "L_Och", {3540, 480, 1215, 375}, QStringLiteral("0"),
                    Look(kRed, kWhite)
                        .Sunken()
                        .In(Arial(15.75, kBold))
                        .Tip(QStringLiteral(" Количество Ходов ")));
  // The segments step by 60 but are 75 wide, so they overlap by 15 and leave no gaps. The last
  // starts at 3540 + 60 * 19 = 4680 and ends at 4755, exactly where the rating label over them
  // ends.
  for (int i = 0; i < 20; ++i) {
    L_Ray[i] = MakeLabel(this, Indexed("L_Ray", i), {3540 + 60 * i, 960, 75, 375}, {},
                         Look(kDefault, kDarkBlue));
  }
  // Laid after the segments, so the rating is written over the bar.
  L_NRay = MakeLabel(
      this, "L_NRay", {3540, 960, 1215, 375}, QStringLiteral("1,0"),
      Look(kWhite, kTransparent).Sunken().In(Arial(15.75, kBold)).Tip(QStringLiteral(" Рейтинг ")));

  // The look shared by the command labels. The lambda below copies it before adding a tooltip, so
  // one label's tip does not carry over to the next.
  const LabelLook command_look = Look(title_text, kTransparent).Flat().In(MsSansSerif(9.75));
  auto command = [&](const char* name, Place place, const char* caption, const char* tip) {
    return MakeLabel(this, name, place, QString::fromUtf8(caption),
                     LabelLook(command_look).Tip(QString::fromUtf8(tip)));
  };
  L_Bybor = command("L_Bybor", {3540, 1440, 1215, 315}, "Выбрать", " Выбрать Уровень и Игру");
  L_Save = command("L_Save", {3540, 1860, 1215, 315}, " Сохранить", " Отложить Игру");
  L_Load = command("L_Load", {3540, 2280, 1215, 315}, "Загрузить", " Доиграть Игру");
  L_Rulez = command("L_Rulez", {3540, 2700, 1215, 315}, " Правила ", " Правила Игры ");
  L_Tabl = command("L_Tabl", {3540, 3120, 1215, 315}, " Рекорды", " Таблица Рекордов");
  // Much wider than the other commands because it also shows the meaning of a word: GiveHint puts
  // that text in as the caption.
  LabPod = command("LabPod", {60, 3540, 4695, 315}, "Подсказка", " Подсказать значение слова");
  LForeColor = MakeLabel(this, "LForeColor", {5280, 120, 375, 315}, QStringLiteral("X"),
                         Look(title_text, TitleBar()).Sunken());
  LForeColor->hide();

  // A store of letter pictures, hidden and outside the window, with the same index for a letter in
  // both colours. Index 0 stands for no letter and gets no picture, so the files are numbered from
  // 1.
  for (int k = 0; k <= 32; ++k) {
    I_Red[k] = MakeImage(this, Indexed("I_Red", k), {7380, 1000, 780, 780}, Border::Sunken);
    I_Blu[k] = MakeImage(this, Indexed("I_Blu", k), {7380, 120, 780, 780}, Border::Sunken);
    I_Red[k]->hide();
    I_Blu[k]->hide();
    if (k > 0) {
      // Capital Cyrillic letters follow one another in Unicode from 0x0410: k = 1 gives А and k =
      // 32 gives Я (0x042F). Ё lies outside that run at 0x0401, so it has no tile.
      const QString letter(QChar(char16_t(0x040F + k)));
      I_Red[k]->setTag(letter);
      I_Blu[k]->setTag(letter);
      I_Red[k]->setPicture(ui::Picture::FromFile(Tile("red", k)));
      I_Blu[k]->setPicture(ui::Picture::FromFile(Tile("blue", k)));
    }
  }
  // The blank's tag is one space, not an empty string, so code that reads the tag still gets one
  // character.
  I_Blu[0]->setTag(QStringLiteral(" "));

  // The parent of the board's cells, whose places are therefore counted from this frame's corner
  // and not from the window's.
  Frame1 = MakePanel(this, "Frame1", {60, 0, 3315, 3435});
  // The panels lie above the board and every label; each is moved over the board when shown.
  const QFont bold = Arial(12, kBold);
  FrVybor = MakePanel(this, "FrVybor", {60, 6540, 4755, 3855}, {}, bold);
  Fr_Tabl = MakePanel(this, "Fr_Tabl", {60, 5880, 4755, 3915}, {}, bold);
  Fr_Load = MakePanel(this, "Fr_Load", {0, 5460, 4755, 3855}, {}, bold);
  Fr_Save = MakePanel(this, "Fr_Save", {60, 4740, 4755, 3795}, {}, bold);
  FrPlayer = MakePanel(this, "FrPlayer", {0, 4200, 4755, 3855}, {}, bold);
  // Without an explicit hide, Qt would show these child frames together with the window. A frame's
  // hidden state also keeps its contents out of sight, whatever their own state.
  for (ui::Frame* panel : {FrVybor, Fr_Tabl, Fr_Load, Fr_Save, FrPlayer}) {
    panel->hide();
  }
  // Under the panels and over everything else: while a panel is shown, no point of the board or
  // of the command labels takes a click, even below the save panel, which is shorter than they
  // reach.
  PanelCover = new ui::Cover(this, {FrVybor, Fr_Tabl, Fr_Load, Fr_Save, FrPlayer});
  PanelCover->setObjectName(QStringLiteral("PanelCover"));
  // Spans 60 to 4755 across and 0 to 3855 down, which takes in the board and ends level with the
  // hint label (3540 + 315 = 3855). If a command label moves or grows, this has to follow.
  PanelCover->place(60, 0, 4695, 3855);
  // Created last, the cover would lie on top and take the panels' own clicks. FrVybor was created
  // first of the five and so is the lowest, and going under it puts the cover under them all.
  PanelCover->stackUnder(FrVybor);
}

// Sixteen cells laid row by row, with i % 4 as the column and i / 4 as the row: i = 6 lands at
// 1680, 1020. A cell is 720 wide at a step of 780, which leaves a gap of 60. The seventeenth image
// has the same place as cell 15 (120 + 780 * 3 = 2460, 240 + 780 * 3 = 2580).
void F_Zelvo::BuildBoard() {
  for (int i = 0; i < 17; ++i) {
    const Place place = i < 16 ? Place{120 + 780 * (i % 4), 240 + 780 * (i / 4), 720, 720}
                               : Place{2460, 2580, 720, 720};
    I_Slo[i] = MakeImage(Frame1, Indexed("I_Slo", i), place, Border::Flat);
    I_Slo[i]->setMousePointer(1);
    I_Slo[i]->setToolTipText(QStringLiteral(" Выбрать букву"));
  }
  // Created after cell 15 in the same place, this image would cover it if it were left visible. It
  // also gets no handlers in ConnectEvents, whose loop stops at 16.
  I_Slo[16]->hide();
}

// Levels and games sit in two frames with the same top and the same row step, so their rows line
// up. MoveOverNumbers relies on that: it moves the arrows over both as one grid of three rows.
void F_Zelvo::BuildSelectionPanel() {
  const QColor title_text = TitleText();
  Label7 = MakeLabel(FrVybor, "Label7", {180, 240, 1815, 375}, QStringLiteral("ВЫБОР ИГРЫ"),
                     Look(title_text, kTransparent).In(Arial(12, kBold)).Left());
  Frame2 = MakePanel(FrVybor, "Frame2", {120, 600, 1275, 1395}, QStringLiteral(" Уровень "),
                     Arial(12, kBold));
  for (int i = 0; i < 9; ++i) {
    // The index counts from 0 and the caption from 1: i = 5 is the third label of the second row
    // and reads 6. Code that starts from a level number must subtract 1, as FocusStops does.
    LabUrov[i] = MakeLabel(
        Frame2, Indexed("LabUrov", i), {120 + 360 * (i % 3), 240 + 360 * (i / 3), 315, 315},
        QString::number(i + 1), Look(kWhite, kDarkRed).Sunken().In(Arial(12, kBold)));
    // A bare number would sound the same for a level and for a game, so the spoken name says which
    // it is.
    LabUrov[i]->setAccessibleName(QStringLiteral("Уровень %1").arg(i + 1));
  }
  Frame3 = MakePanel(FrVybor, "Frame3", {1500, 600, 3075, 1395}, QStringLiteral(" Игра "),
                     Arial(12, kBold));
  for (int i = 0; i < 24; ++i) {
    // Eight to a row: i = 23 lands at 2640, 960 and reads 24. MoveOverNumbers works out the index
    // from the same row length, so the two must change together.
    LabGame[i] = MakeLabel(
        Frame3, Indexed("LabGame", i), {120 + 360 * (i % 8), 240 + 360 * (i / 8), 315, 315},
        QString::number(i + 1), Look(kWhite, kDarkBlue).Sunken().In(Arial(12, kBold)));
    LabGame[i]->setAccessibleName(QStringLiteral("Игра %1").arg(i + 1));
  }
  LabUrGam = MakeLabel(FrVybor, "LabUrGam", {120, 2280, 4455, 375},
                       QStringLiteral("Выбрано:  Уровень - ... , Игра - ..."),
                       Look(kDefault, kWhite).Sunken().In(Arial(12, kBoldItalic)));
  ComVybYes = MakeButton(FrVybor, "ComVybYes", {1080, 3000, 1095, 375}, QStringLiteral("Выбрать "));
  ComVybNo = MakeButton(FrVybor, "ComVybNo", {2340, 3000, 1095, 375}, QStringLiteral("Отменить "));
}

void F_Zelvo::BuildRecordsPanel() {
  const QColor title_text = TitleText();
  Label10 = MakeLabel(Fr_Tabl, "Label10", {180, 240, 1335, 375}, QStringLiteral("РЕКОРДЫ"),
                      Look(title_text, kTransparent).In(Arial(12, kBold)).Left());
  // The headers run from the rating at the right (5) to the name at the left (9).
  const QString captions[5] = {QStringLiteral("Имя Игрока"), QStringLiteral("Уров"),
                               QStringLiteral("Игра"), QStringLiteral("Ходов"),
                               QStringLiteral("Рейтинг")};
  for (int c = 0; c < 5; ++c) {
    // Label2 is shared by two panels: 0 to 4 are the save panel's headers and 5 to 9 are these.
    // Here c = 0, the name, becomes Label2[9], and c = 4, the rating, becomes Label2[5].
    Label2[9 - c] =
        MakeLabel(Fr_Tabl, Indexed("Label2", 9 - c), {kColumnLefts[c], 600, kColumnWidths[c], 255},
                  captions[c], Look(title_text, kTransparent).Flat());
  }
  for (int r = 0; r < 9; ++r) {
    // Row 0 sits apart, right under the headers, and ends at 1155. The others start at 1260 for r
    // = 1 and step by 300, so the last ends at 3360 + 315 = 3675, inside the panel's 3915.
    const int top = r == 0 ? 840 : 960 + 300 * r;
    const QColor text = r == 0 ? kBlack : r == 1 ? kDarkRed : kDarkBlue;
    const LabelLook cell = Look(text, kWhite).Flat().In(Arial(12, kBold));
    const QString design = QStringLiteral("ИМЯ");
    // Takes the row and its top from the current pass of the loop by reference, so it is meant to
    // be called only within that pass.
    auto cell_in = [&](const char* column, int c, const LabelLook& look) {
      return MakeLabel(Fr_Tabl, Indexed(column, r), {kColumnLefts[c], top, kColumnWidths[c], 315},
                       design, look);
    };
    // The name alone gets the Left look. It is set on a copy, so the cells of the other four
    // columns keep the plain one.
    LabIma[r] = cell_in("LabIma", 0, LabelLook(cell).Left());
    LabUro[r] = cell_in("LabUro", 1, cell);
    LabGam[r] = cell_in("LabGam", 2, cell);
    LabHod[r] = cell_in("LabHod", 3, cell);
    LabRay[r] = cell_in("LabRay", 4, cell);
  }
}

void F_Zelvo::BuildLoadPanel() {
  Label8 = MakeLabel(Fr_Load, "Label8", {180, 240, 1155, 375}, QStringLiteral("ЧТЕНИЕ"),
                     Look(TitleText(), kTransparent).In(Arial(12, kBold)).Left());
  // The panel is the parent, so Qt deletes the list along with it, and the place given below is
  // counted from the panel's corner.
  ListLoad = new ui::ListBox(Fr_Load);
  ListLoad->setObjectName(QStringLiteral("ListLoad"));
  ListLoad->setForeColor(kDarkBlue);
  ListLoad->place(120, 840, 4515, 1485);
  ListLoad->setAccessibleName(QStringLiteral("Сохраненные игры"));
  LabChto = MakeLabel(Fr_Load, "LabChto", {840, 2580, 3075, 375},
                      QStringLiteral("Ч т о   з а г р у з и т ь ?"),
                      Look(kDarkRed, kWhite).Sunken().In(Arial(12, kBold)));
  C_LoadYes = MakeButton(Fr_Load, "C_LoadYes", {840, 3180, 1095, 375}, QStringLiteral("Да"));
  // The right edge, 2820 + 1095 = 3915, is level with that of the question above, 840 + 3075.
  // Escape runs this button's handler as well.
  C_LoadNo = MakeButton(Fr_Load, "C_LoadNo", {2820, 3180, 1095, 375}, QStringLiteral("Нет"));
}

// Shows two rows of five cells under one row of headers. Label3 holds both: 0 to 4 are the upper
// row from left to right, 5 to 9 the lower row from right to left.
void F_Zelvo::BuildSavePanel() {
  const QColor title_text = TitleText();
  Label1 = MakeLabel(Fr_Save, "Label1", {180, 240, 1155, 375}, QStringLiteral("ЗАПИСЬ"),
                     Look(title_text, kTransparent).In(Arial(12, kBold)).Left());
  const QString captions[5] = {QStringLiteral("Имя Игрока"), QStringLiteral("Уровень"),
                               QStringLiteral("Игра"), QStringLiteral("Ходов"),
                               QStringLiteral("Рейтинг")};
  for (int c = 0; c < 5; ++c) {
    Label2[c] =
        MakeLabel(Fr_Save, Indexed("Label2", c), {kColumnLefts[c], 840, kColumnWidths[c], 315},
                  captions[c], Look(title_text, kTransparent).Flat());
  }

  const QString design = QStringLiteral("ИМЯ");
  for (int c = 0; c < 5; ++c) {
    Label3[c] =
        MakeLabel(Fr_Save, Indexed("Label3", c), {kColumnLefts[c], 1140, kColumnWidths[c], 315},
                  design, Look(kBlack, kWhite).Flat().In(Arial(12, kBold)));
  }
  // The lower row runs from the rating at the right (5) to the name at the left (9).
  const QColor window = WindowColour();
  // The looks are listed by label number and not by column, so lower[0] belongs to Label3[5], the
  // rating at the far right. Reordering this list would recolour the wrong cells.
  const LabelLook lower[5] = {
      Look(kWhite, kDarkBlue).Flat().In(Arial(12, kBold)),  // 5: rating
      Look(kDarkRed, window).Flat().In(Arial(12, kBold)),   // 6: moves
      Look(kDarkBlue, window).Flat().In(Arial(12, kBold)),  // 7: game
      Look(kDarkBlue, window).Flat().In(Arial(12, kBold)),  // 8: level
      Look(kDarkBlue, window).Flat().In(Arial(12, kBold)),  // 9: name
  };
  for (int n = 5; n <= 9; ++n) {
    // Turns the label number back into a column: n = 5 gives column 4 at left 3780, and n = 9
    // gives column 0 at left 180.
    const int c = 9 - n;
    Label3[n] = MakeLabel(Fr_Save, Indexed("Label3", n),
                          {kColumnLefts[c], 1440, kColumnWidths[c], 315}, design, lower[n - 5]);
  }
  Label5 = MakeLabel(Fr_Save, "Label5", {60, 1980, 4635, 375},
                     QStringLiteral("Запись под таким именем уже есть !"),
                     Look(title_text, kTransparent).In(Arial(12, kBoldItalic)));
  Label4 =
      MakeLabel(Fr_Save, "Label4", {840, 2460, 3075, 375}, QStringLiteral("С о х р а н и т ь ?"),
                Look(kDarkRed, kWhite).Sunken().In(Arial(12, kBold)));
  C_SaveYes = MakeButton(Fr_Save, "C_SaveYes", {840, 3120, 1095, 375}, QStringLiteral("Да"));
  C_SaveNo = MakeButton(Fr_Save, "C_SaveNo", {2820, 3120, 1095, 375}, QStringLiteral("Нет"));
}

// The panel has two faces in the same space: the name entry, and the rules made of the Label6
// labels. FocusStops and CloseByKey tell them apart by whether T_Igr is visible, so the box must
// be hidden while the rules show.
void F_Zelvo::BuildPlayerPanel() {
  T_Igr = new ui::TextBox(FrPlayer);
  T_Igr->setObjectName(QStringLiteral("T_Igr"));
  T_Igr->place(1320, 1560, 1815, 405);
  T_Igr->setForeColor(kDarkBlue);
  T_Igr->setToolTipText(QStringLiteral(" Имя Игрока "));
  T_Igr->setAccessibleName(QStringLiteral("Имя Игрока"));
  // Set before ConnectEvents gives the box its handlers, so this first text does not reach
  // T_Igr_Change.
  T_Igr->setText(QStringLiteral("ИГРОК"));
  // A greyed prompt in the empty box tells a new player what to type; it is not the box's text.
  T_Igr->setPrompt(QStringLiteral("Имя игрока"));
  // Only what the save file's code page holds, so that a saved name reads back as it was typed.
  T_Igr->setCharacterFilter(CodePageHolds);
  ComOK = MakeButton(FrPlayer, "ComOK", {3180, 1560, 435, 435}, QStringLiteral("OK"));
  Lab8zn =
      MakeLabel(FrPlayer, "Lab8zn", {1320, 2100, 2295, 435}, QStringLiteral("Только  8 знаков !"),
                Look(kWhite, kRed).Sunken().In(Arial(12, kBold)));
  // Hidden on its own account, so showing the panel does not bring this message up with it.
  Lab8zn->hide();

  const QColor title_text = TitleText();
  Label6[0] = MakeLabel(FrPlayer, Indexed("Label6", 0), {120, 180, 4515, 375},
                        QStringLiteral("Игра  ZELVO "),
                        Look(title_text, kTransparent).In(Arial(15.75, kBold)));
  Label6[1] = MakeLabel(FrPlayer, Indexed("Label6", 1), {120, 600, 4515, 375},
                        QStringLiteral("Версия 1.02 \u2014 головоломка из слов"),
                        Look(ToolTipBack(), kTransparent).In(Arial(11.25, kItalic)));
  Label6[2] = MakeLabel(FrPlayer, Indexed("Label6", 2), {120, 900, 4515, 375},
                        QStringLiteral("Пишите нам на странице проекта"),
                        Look(title_text, kTransparent).In(Arial(11.25, kBoldItalic)));
  Label6[3] =
      MakeLabel(FrPlayer, Indexed("Label6", 3), {120, 1200, 4515, 2535},
                QStringLiteral("ПРАВИЛА ИГРЫ"), Look(kBlack, kWhite).Sunken().In(Arial(18, kBold)));
  // This label is both the heading and the white box behind the rules. Its text has to stay at the
  // top, because the rules label starts 600 below the box's top edge.
  Label6[3]->setTopAligned(true);
  // Laid after the white box, so the rules stand on it.
  Label6[4] = MakeLabel(FrPlayer, Indexed("Label6", 4), {180, 1800, 4455, 1995}, kRulesText,
                        Look(kDarkRed, kTransparent).In(Arial(9, kItalic)));
  Label6[4]->setTopAligned(true);
  // The rules are one long line without breaks, so they need wrapping to fit the width.
  Label6[4]->setWordWrapped(true);
  // The rules face starts hidden. Created after the name box, its white label spans 1200 to 3735
  // and would otherwise cover the box at 1560.
  for (ui::Label* label : Label6) {
    label->hide();
  }
}

// Runs once all controls exist. The lambdas take loop indexes and label pointers by value, because
// those variables are gone by the time an event arrives.
void F_Zelvo::ConnectEvents() {
  // The flag is passed by reference: the handler sets it to true to keep the window open and
  // otherwise leaves it as it was.
  onCloseRequest = [this](bool& cancel) { Form_QueryUnload(cancel); };
  onMouseMove = [this](const ui::MouseMove&) { Form_MouseMove(); };

  for (int i = 0; i < 16; ++i) {
    I_Slo[i]->onClick = [this, i] { I_Slo_Click(i); };
    // Every cell reports the pointer, not just cell 0, because I_Slo_MouseMove takes the reading
    // of cell 0 from the position over whichever cell the pointer is on.
    I_Slo[i]->onMouseMove = [this, i](const ui::MouseMove& m) { I_Slo_MouseMove(i, m); };
  }
  for (ui::Label* command : {L_Bybor, L_Save, L_Load, L_Rulez, L_Tabl, LabPod}) {
    command->onMouseMove = [this, command](const ui::MouseMove&) { Command_MouseMove(command); };
  }
  LabPod->onClick = [this] { LabPod_Click(); };
  L_Bybor->onClick = [this] { L_Bybor_Click(); };
  for (int i = 0; i < 9; ++i) {
    LabUrov[i]->onClick = [this, i] { LabUrov_Click(i); };
  }
  for (int i = 0; i < 24; ++i) {
    LabGame[i]->onClick = [this, i] { LabGame_Click(i); };
  }
  ComVybYes->onClick = [this] { ComVybYes_Click(); };
  // Escape calls this handler directly too, without a click on the button, so it must not depend
  // on the button having the focus.
  ComVybNo->onClick = [this] { ComVybNo_Click(); };

  L_Save->onClick = [this] { L_Save_Click(); };
  C_SaveYes->onClick = [this] { C_SaveYes_Click(); };
  C_SaveNo->onClick = [this] { C_SaveNo_Click(); };
  L_Load->onClick = [this] { L_Load_Click(); };
  ListLoad->onClick = [this] { ListLoad_Click(); };
  C_LoadYes->onClick = [this] { C_LoadYes_Click(); };
  C_LoadNo->onClick = [this] { C_LoadNo_Click(); };
  L_Tabl->onClick = [this] { L_Tabl_Click(); };
  Fr_Tabl->onClick = [this] { CloseRecords(); };
  Label10->onClick = [this] { CloseRecords(); };
  // The array spans both panels, so the save panel's headers get this handler along with those of
  // the records table.
  for (ui::Label* header : Label2) {
    header->onClick = [this] { CloseRecords(); };
  }
  for (int r = 0; r < 9; ++r) {
    for (ui::Label* cell : {LabIma[r], LabUro[r], LabGam[r], LabHod[r], LabRay[r]}) {
      cell->onClick = [this] { CloseRecords(); };
    }
  }
  L_Rulez->onClick = [this] { L_Rulez_Click(); };
  for (int i = 0; i < 5; ++i) {
    // The handler receives the label's index. Escape on the rules calls it with 0, as if the title
    // had been clicked.
    Label6[i]->onClick = [this, i] { Label6_Click(i); };
  }

  T_Igr->onChange = [this] { T_Igr_Change(); };
  T_Igr->onKeyPress = [this](int key) { T_Igr_KeyPress(key); };
  ComOK->onClick = [this] { ComOK_Click(); };
}
