// The readable text form of boards and jump lists (data/boards.txt), shared by the board
// compiler, the solver and the tests, so a board or a line of play can be written down in text.
//
// A board:
//   board 12                 its place in the collection, counted from 1
//   en: English cross        names in English, German, French (UTF-8, at most 50 Windows-1252 bytes)
//   de: Englisches Kreuz
//   fr: Croix anglaise
//   size 7                   1 to 9
//   layout square            square or hexagonal
//   diagonal no              yes: diagonal jumps (square boards only)
//   start                    then one line per grid row, each opened by '|'
//   |. . x x x . .           cells two characters apart: '.' no hole, 'o' empty hole,
//   ...                      'x' peg of kind 1, '*' peg of kind 2; odd rows of a hexagonal
//   goal                     board start one blank further right, as on screen
//   |...                     (a goal without pegs asks for one peg left anywhere)
//   solution d2-d4-f4 c3-c5  jumps as cells, column letter a-i from the left and row 1-9 from
//   solution ...             the top; a chain is one peg jumping on; lines add up; or "none"
//   moves 18                 optional: the solution's move count, checked
#pragma once

#include "board.h"

#include <QString>
#include <QStringView>
#include <vector>

namespace zorp {

struct TJump {
  int From = NoCell;  // cell index 0..80
  int To = NoCell;
  int Line = 0;       // source line it was written on; 0 when not read from a source
};
using TJumpList = std::vector<TJump>;

struct TBoardSource {
  int Line = 0;               // line of its "board" header
  TBoardRec Rec{};            // Start, Goal, Size, Layout, Diagonal, Names; no solution fields
  bool HasSolution = false;   // false for "solution none" or no solution line
  TJumpList Solution;
  int Moves = -1;             // the "moves" line; -1 when there is none
};

struct TTextError {
  int Line = 0;  // 0 when the text as a whole is at fault
  QString Message;
};

// "d2": column letter, then row number from the top. Empty for a cell outside 0..80.
QString CellName(int cell);
// NoCell when the text is no cell name.
int ParseCell(QStringView text);

// Moves separated by blanks, each a chain "from-to-to...". Appends to `jumps`.
bool ParseJumps(QStringView text, int line, TJumpList& jumps, QString& error);
// Consecutive jumps of one peg become one chain, so the chains are the moves the move rule counts.
QString FormatJumps(const TJumpList& jumps);

bool ParseBoards(const QString& text, std::vector<TBoardSource>& boards, TTextError& error);
// The canonical text, with a header that explains the notation.
QString FormatBoards(const std::vector<TBoardSource>& boards);
// One position as grid lines ("|x o x"), for messages and the solver's output.
QString FormatGrid(const TBoardRec& board, const TCells& cells);

struct TReplay {
  bool Ok = false;
  int FailedJump = -1;        // index of the offending jump, or -1
  QString Message;            // why it failed
  std::uint8_t Moves = 0;     // moves by the move rule
  TCells Final{};             // the position after the last jump replayed
};
// Replays `jumps` from the board's start as the game's drop does: the peg is lifted first,
// then IsValidJump decides. Ok when every jump is legal, there are at most 80 of them and the
// goal is reached at the last jump and not before.
TReplay ReplayJumps(const TBoardRec& board, const TJumpList& jumps);

// The record of a source board: names, grids and the replayed solution. Reserved bytes and
// Solved are 0, as are the solution entries past its last jump.
bool MakeRecord(const TBoardSource& source, TBoardRec& rec, TTextError& error);
// Parses and builds every board of a source text.
bool CompileBoards(const QString& text, std::vector<TBoardRec>& records, TTextError& error);

// Back from a record: its stored jumps are replayed from the start up to the goal.
bool SourceFromRecord(const TBoardRec& rec, int number, TBoardSource& source, QString& error);

}  // namespace zorp
