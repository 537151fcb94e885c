// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/tables.h"
#include "game/shapes.h"
#include "ui/controls.h"
#include "window/design.h"
#include "window/room.h"

#include <array>
#include <vector>

// The rules' types the window's members take, declared here and defined in the rules' headers, so
// that a change to a rule rebuilds what calls it and not every part of the window.
enum class AfterSwap;
struct Turned;
struct SaveRec;

// The names of the design, kept as they are because the design speaks of them so. Most are short
// transliterated Russian words with a prefix for the kind of control: L_ or Lab a label, I_ an
// image, Fr or Frame a panel, Com or C_ a button, T_ a text box.
//
//   name           Russian               what it is
//   F_Zelvo        форма Zelvo           the game's one window
//   ModZelvo       модуль Zelvo          the game state, every value that outlives an event
//   UstPole        установить поле       shows the status a loaded game brings: name, moves, rating
//   UstBaza        установить базу       fills the puzzles and the dictionary at start-up
//   Label_Comm     метки команд          puts the six command labels back to their normal look
//   Frame1                               the board's panel
//   I_Slo          слово                 the board's cells, 0..15, and the hidden spare cell 16
//   I_Red, I_Blu   красный, синий        the tiles of every letter, red and blue
//   LabPlayer      игрок                 the player's name beside the board
//   L_Och          очки                  the good moves, the number shown beside the board
//   L_NRay         номер рейтинга        the rating as a number, written over its bar
//   L_Ray          рейтинг               the rating bar's twenty segments
//   L_Bybor        выбор                 the command that opens the selection panel
//   L_Save, L_Load                       the commands that save and load a game
//   L_Rulez        правила               the command that shows the rules
//   L_Tabl         таблица               the command that shows the records table
//   LabPod         подсказка             the hint command, and where a definition shows
//   LForeColor     цвет текста           a hidden label whose text color the commands take back
//   FrVybor        рамка выбора          the selection panel
//   Label7                               its title, "ВЫБОР ИГРЫ"
//   Frame2, Frame3                       its groups of level and game numbers
//   LabUrov        уровень               the level numbers 1..9
//   LabGame        игра                  the game numbers 1..24
//   LabUrGam       уровень и игра        the line that says what is picked
//   ComVybYes/No   выбрать да / нет      its buttons "Выбрать " and "Отменить "
//   Fr_Tabl        рамка таблицы         the records table
//   Label10                              its title, "РЕКОРДЫ"
//   Label2         заголовки             the column headers, 0..4 of the save panel, 5..9 here
//   LabIma         имя                   its name column
//   LabUro, LabGam уровень, игра         its level and game columns
//   LabHod         ходы                  its good moves column
//   LabRay         рейтинг               its rating column
//   Fr_Load        рамка чтения          the load panel
//   Label8                               its title, "ЧТЕНИЕ"
//   ListLoad                             the list of saved games
//   LabChto        что                   its prompt "Ч т о   з а г р у з и т ь ?", then the pick
//   C_LoadYes/No                         its buttons "Да" and "Нет"
//   Fr_Save        рамка записи          the save panel
//   Label1                               its title, "ЗАПИСЬ"
//   Label3                               its two rows of cells, the lower numbered from the right
//   Label5, Label4                       its notice and its question
//   C_SaveYes/No                         its buttons "Да" and "Нет"
//   FrPlayer       рамка игрока          the name panel, which is also the rules panel
//   T_Igr          текст игрока          the name box
//   ComOK                                its OK button
//   Lab8zn         8 знаков              the warning "Только  8 знаков !"
//   LabBukvy       буквы                 not of the design: the note of a refused letter
//   Label6                               the five lines of the rules panel
//   dorvik.sav                           the save file, in the current folder
//
// Oddities the design asks for, which look like slips and must stay as they are:
//   - the start layout's exchange sort and the records table's sort run over every ordered pair
//     with no early exit: the order of equal letters and equal counts is the one they leave;
//   - the save panel's search for the player's name runs on past a match, so the last record of
//     that name wins;
//   - every exchange of two letters passes through the hidden spare cell 16;
//   - texts keep their blanks inside and at both ends (" Выбрать букву" and " Выбрать букву "
//     differ on purpose, "С о х р а н и т ь ?" is spaced out);
//   - a hint on a cell that heads no word sets the hint label's and the cells' tooltips twice;
//   - steps whose work is written over at once: UstPole shows the loaded rating before ShowRating
//     recomputes it, the records table empties every cell before it fills them, and the next
//     game's board is counted and painted by SetupBoard and again by PaintBoard.
//
// Where the members live. The window itself, in window/ with its texts in windowtexts.h
// (namespace windowtexts): the start-up (startup.cpp), the board's cells (cells.cpp), the moves
// (moves.cpp), solving (solving.cpp), the hint mode (hintlabel.cpp), the status beside the board
// (status.cpp), the title (title.cpp), the command labels (commands.cpp), the exit question
// (exit.cpp), the keys (keys.cpp), what a screen reader hears of the board (telling.cpp), the
// builders (build_window.cpp) and the wiring (events.cpp) of the window's own controls, and the
// rooms' records (room.h, rooms.cpp). The rooms, each built, wired and given its record in its
// own folder, with its texts in a namespace of its own:
//   window/selection/    FrVybor, the level and game selection          selectiontexts
//   window/panels/       Fr_Tabl, Fr_Load, Fr_Save, the records table
//                        and the load and save panels, with the state
//                        of the open save file they share (filestate.h)  paneltexts
//   window/playerpanel/  FrPlayer, the name panel and the rules panel
//                        that it is again with the name controls hidden  playertexts

// A row of the save panel or of the records table, by column from the left: name, level, game,
// moves, rating.
using RecordRow = std::array<ui::Label*, design::kColumns>;

// The game's one window. Its event handlers and private procedures do all the work on the state of
// ModZelvo, the game's part and the save file panels' part, calling the rules of game/ and
// painting what they decide; their definitions live in the folder of the room they belong to. Every
// control carries its design name as its object name ("I_Slo(3)" for an element of an array).
class F_Zelvo : public ui::Form {
 public:
  F_Zelvo();

  void UstPole();
  void Label_Comm();
  void FinishGame();
  void UstBaza();

 private:
  // The tests' way to the private steps of the game; the game itself never uses it.
  friend class ZelvoTestAccess;

  // window/build_window.cpp: the controls on the window itself, each built once at start-up, and
  // the cover that keeps them out of reach under a room's panel.
  void BuildWindow();
  void BuildStatus();
  void BuildCommands();
  void BuildTiles();
  void BuildBoard();
  void CoverThePanels();

  // window/rooms.cpp: the rooms' records, which each room adds where it is built.
  void AddRoom(Room room);
  const Room* ShownRoom() const;
  std::vector<Room> Rooms;

  // The rooms, each built, connected and given its keys in its own folder: the selection, the
  // panels of saved games, the name panel and the rules. A panel's controls are built the first
  // time it is shown, save the name panel's, which the first frame shows.
  void AddSelectionRoom();
  void BuildSelectionPanel();
  void ConnectSelectionPanel();
  void AddSavedGameRooms();
  void BuildRecordsPanel();
  void ConnectRecordsPanel();
  void BuildLoadPanel();
  void ConnectLoadPanel();
  void BuildSavePanel();
  void ConnectSavePanel();
  void AddPlayerRooms();
  void BuildPlayerPanel();
  void ConnectPlayerPanel();

  // window/events.cpp: the window's own controls wired to their handlers.
  void ConnectEvents();

  // window/startup.cpp
  void Form_Load();

  // window/cells.cpp
  void SetupBoard();
  void PaintBoard();
  void PaintCells();
  void SetCellTips(const QString& tip);
  void DescribeCells();
  QString CellWords(int cell) const;
  QString RowWords(int cell) const;
  QString LetterWords(int cell) const;
  void GiveRedTile(int cell);
  void GiveBlueTile(int cell);
  // The tiles of every letter in one colour, 1 for А to 32 for Я; element 0 has none.
  using Tiles = std::array<ui::Tile, kLetters + 1>;
  void GiveTileOf(const Tiles& tiles, int cell);

  // window/moves.cpp
  void I_Slo_Click(int index);
  void ScoreMove(AfterSwap next);
  void TellSwap(int first, int second);
  void TellPickCancelled(int cell);
  QString TellScore() const;
  void ShowMoves();
  void EndPick();

  // window/solving.cpp
  void AskNextGame();
  void NextGame();

  // window/hintlabel.cpp
  void LabPod_Click();
  void I_Slo_MouseMove(int index, const ui::MouseMove& move);
  void GiveHint(const Turned& turn);

  // window/status.cpp: the player, the good moves and the rating beside the board.
  void ShowPlayerAndScore();
  void ShowRating();
  void PaintBar(double rating);

  // window/title.cpp
  void ShowTitle();
  QString TitleWords() const;

  // window/telling.cpp: what a screen reader hears as the focus comes to the board, and the news
  // of a step that a sighted player sees at once.
  void Form_FocusIn(QWidget* from, QWidget* to);
  void DescribeFocusedCell(int cell, bool entering);
  void SayLanding(const QString& news = {});
  QString ActionWords(int cell) const;
  QString InPlaceWords() const;
  void TellNews(const QString& words);
  void FlushNews();
  void TellStatus();

  // window/selection/selection.cpp
  void L_Bybor_Click();
  void LabUrov_Click(int index);
  void LabGame_Click(int index);
  void MarkSolvedGames();
  void ComVybYes_Click();
  void ComVybNo_Click();
  void ShowPick();
  QString PickWords() const;

  // window/selection/selectionkeys.cpp: the selection panel by keys and with a screen reader.
  QList<QWidget*> SelectionStops() const;
  bool OnNumberStop(const QWidget* stop, const QWidget* focused) const;
  bool MoveOverNumbers(const QWidget* focused, int dx, int dy);
  void NoteNumber(QWidget* number, const QString& words);
  void NoteGamesPassed(int index, const QList<int>& passed);
  void NoteLevelReached(int index);
  void NoteNumbersEdge(const QList<int>& beyond);
  void NoteFocusMoved(const QWidget* to);

  // window/panels/panelfile.cpp: what the three panels of saved games share.
  void FillCurrentRecord();
  bool OpenAndReadRecords(bool forSaving, int most);
  bool ReadRecords(int most);
  void CloseSaveFile();
  void FileTrouble(const QString& text);
  void CloseFilePanel(ui::Frame* panel);
  static void ShowRecord(const RecordRow& row, const SaveRec& rec, const QString& name);

  // window/panels/savepanel.cpp
  void L_Save_Click();
  void ShowSaveChoice();
  RecordRow UpperSaveRow() const;
  RecordRow LowerSaveRow() const;
  void FindSameName();
  void C_SaveYes_Click();
  void C_SaveNo_Click();
  void ClosePanelTelling(const QString& outcome);
  void SaveByKey();

  // window/panels/savewords.cpp: what a screen reader hears the save panel ask, and what a save
  // did.
  void DescribeSaveChoice();
  QString SavedWords(qint64 record) const;

  // window/panels/loadpanel.cpp
  void L_Load_Click();
  void ListLoad_Click();
  void C_LoadYes_Click();
  void C_LoadNo_Click();
  bool LoadListEdge(const QWidget* focused, int dx, int dy);

  // window/panels/recordspanel.cpp
  void L_Tabl_Click();
  void CloseRecords();
  RecordRow RecordRowAt(int row) const;
  QList<QWidget*> RecordsStops() const;
  void DescribeFocusedRecord(QWidget* cell);
  bool MoveOverRecords(const QWidget* focused, int dx, int dy);

  // window/commands.cpp
  void Command_MouseMove(ui::Label* command);
  void Form_MouseMove();

  // window/playerpanel/namepanel.cpp
  void T_Igr_Change();
  void T_Igr_KeyPress(int keyAscii);
  void T_Igr_Refuse();
  void ComOK_Click();

  // window/playerpanel/rulespanel.cpp
  void L_Rulez_Click();
  void Label6_Click(int index);

  // window/exit.cpp
  void Form_QueryUnload(bool& cancel);

  // window/keys.cpp: the whole game by keyboard, the board and the commands, and the rooms
  // through their records.
  void SetupKeys();
  void BindDesktopKeys();
  QList<QWidget*> FocusStops() const;
  bool OnStop(const QWidget* stop, const QWidget* focused) const;
  bool Form_Tab(bool forward);
  void Form_KeyDown(int keyCode, int shift);
  void CloseByKey();
  void MoveOverBoard(int cell, int dx, int dy);
  void FocusCell(int cell, bool fromTheRight);
  void AskCellZeroFor(bool row);
  void SettleFocus();
  // The board cell that Tab comes back to: the one the keys last stood on.
  int KeyCell = 0;
  // What a screen reader was last told that Space does on the board; news it is still to hear
  // when the focus comes back to the board; the number of the selection panel that says which
  // games the arrows passed over to reach it.
  QString ToldAction;
  QString News;
  QWidget* NotedNumber = nullptr;
  // The cell the focus last came to on the board, whether its row was read whole, and whether it
  // was to say what Space does.
  struct CellLanding {
    int cell = -1;
    bool row = false;
    bool action = false;
  };
  CellLanding Landing;

  // The controls on the window itself, and the frames of the panels.
  ui::Frame* Frame1 = nullptr;
  ui::Label* LabPlayer = nullptr;
  ui::Label* L_Och = nullptr;
  ui::Label* L_NRay = nullptr;
  std::array<ui::Label*, kBarSegments> L_Ray{};
  ui::Label* L_Bybor = nullptr;
  ui::Label* L_Save = nullptr;
  ui::Label* L_Load = nullptr;
  ui::Label* L_Rulez = nullptr;
  ui::Label* L_Tabl = nullptr;
  ui::Label* LabPod = nullptr;
  ui::Label* LForeColor = nullptr;
  ui::Frame* FrVybor = nullptr;
  ui::Frame* Fr_Tabl = nullptr;
  ui::Frame* Fr_Load = nullptr;
  ui::Frame* Fr_Save = nullptr;
  ui::Frame* FrPlayer = nullptr;
  // Not of the design: the see-through cover that keeps the board and the command labels out of
  // reach while a panel is shown.
  ui::Cover* PanelCover = nullptr;
  // The tiles of every letter, red and blue, 1 for А to 32 for Я; element 0 has none. The design
  // keeps them in hidden images; never shown, they are plain stores here.
  Tiles I_Red{};
  Tiles I_Blu{};

  // The board's cells and, last, the hidden spare cell.
  std::array<ui::Image*, kSpareCell + 1> I_Slo{};

  // The selection panel.
  ui::Label* Label7 = nullptr;
  ui::Frame* Frame2 = nullptr;
  std::array<ui::Label*, kLevels> LabUrov{};
  ui::Frame* Frame3 = nullptr;
  std::array<ui::Label*, kGamesPerLevel> LabGame{};
  ui::Label* LabUrGam = nullptr;
  ui::Button* ComVybYes = nullptr;
  ui::Button* ComVybNo = nullptr;

  // The records table. Label2(0..4) stand in the save panel, Label2(5..9) here.
  ui::Label* Label10 = nullptr;
  std::array<ui::Label*, design::kTwoRowsOfColumns> Label2{};
  std::array<ui::Label*, design::kRecordRows> LabIma{};
  std::array<ui::Label*, design::kRecordRows> LabUro{};
  std::array<ui::Label*, design::kRecordRows> LabGam{};
  std::array<ui::Label*, design::kRecordRows> LabHod{};
  std::array<ui::Label*, design::kRecordRows> LabRay{};

  // The load panel.
  ui::Label* Label8 = nullptr;
  ui::ListBox* ListLoad = nullptr;
  ui::Label* LabChto = nullptr;
  ui::Button* C_LoadYes = nullptr;
  ui::Button* C_LoadNo = nullptr;

  // The save panel.
  ui::Label* Label1 = nullptr;
  std::array<ui::Label*, design::kTwoRowsOfColumns> Label3{};
  ui::Label* Label5 = nullptr;
  ui::Label* Label4 = nullptr;
  ui::Button* C_SaveYes = nullptr;
  ui::Button* C_SaveNo = nullptr;

  // The name panel, which is also the rules panel.
  ui::TextBox* T_Igr = nullptr;
  ui::Button* ComOK = nullptr;
  ui::Label* Lab8zn = nullptr;
  ui::Label* LabBukvy = nullptr;
  std::array<ui::Label*, 5> Label6{};
};
