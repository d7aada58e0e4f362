#include "rules.h"

namespace zorp {

int FindDirection(const TBoardRec& board, int from, int to) {
  if (from < 0 || from >= CellCount) return NoCell;
  if (!IsHexagonal(board)) {
    for (int d = 0; d < 8; ++d)
      if (Target8[from][d] == to) return d;
  } else {
    for (int d = 0; d < 6; ++d)
      if (Target6[from][d] == to) return d;
  }
  return NoCell;
}

int OverCell(const TBoardRec& board, int from, int dir) {
  if (from < 0 || from >= CellCount || dir < 0) return NoCell;
  if (!IsHexagonal(board)) return dir < 8 ? Over8[from][dir] : NoCell;
  return dir < 6 ? Over6[from][dir] : NoCell;
}

bool IsValidJump(const TBoardRec& board, const TCells& pos, int from, int to, int* jumped) {
  if (to == NoCell || !IsOnBoard(board, to)) return false;
  if (pos[to] != EmptyHole) return false;
  const int d = FindDirection(board, from, to);
  if (d == NoCell) return false;
  if (!IsHexagonal(board) && board.Diagonal == 0 && d % 2 != 0) return false;
  const int over = OverCell(board, from, d);
  if (over == NoCell || pos[over] < PegKind1) return false;
  if (jumped) *jumped = over;
  return true;
}

bool IsSolved(const TBoardRec& board, const TCells& pos) {
  int goalPegs = 0, pegs = 0;
  for (int i = 0; i < CellCount; ++i) {
    if (!IsOnBoard(board, i)) continue;
    if (board.Goal[i] >= PegKind1) ++goalPegs;
    if (pos[i] >= PegKind1) ++pegs;
  }
  if (pegs == 1 && goalPegs == 0) return true;
  for (int i = 0; i < CellCount; ++i)
    if (IsOnBoard(board, i) && pos[i] != board.Goal[i]) return false;
  return true;
}

bool NoMovesLeft(const TBoardRec& board, const TCells& pos) {
  const bool hex = IsHexagonal(board);
  const int dirs = hex ? 6 : 8;
  const int stride = (!hex && board.Diagonal == 0) ? 2 : 1;
  for (int i = 0; i < CellCount; ++i) {
    if (!IsOnBoard(board, i) || pos[i] < PegKind1) continue;
    for (int j = 0; j < dirs; j += stride) {
      const int target = hex ? Target6[i][j] : Target8[i][j];
      // On a well-formed record off-board cells hold 0 and this test changes nothing; on a
      // damaged one it keeps "no jump left" in step with what IsValidJump accepts.
      if (target == NoCell || !IsOnBoard(board, target) || pos[target] != EmptyHole) continue;
      const int over = hex ? Over6[i][j] : Over8[i][j];
      if (pos[over] >= PegKind1) return false;
    }
  }
  return true;
}

void CountMove(std::uint8_t& moves, std::uint8_t& lastTo, int from, int to) {
  if (lastTo != from) ++moves;
  lastTo = static_cast<std::uint8_t>(to);
}

std::uint8_t MoveLimit(const TBoardRec& board) {
  if (board.SolMoves > 0) return board.SolMoves;
  const std::uint8_t pegs = CountPegs(board.Start, board);
  std::uint8_t goal = CountPegs(board.Goal, board);
  if (goal == 0) goal = 1;
  return static_cast<std::uint8_t>(pegs - goal);
}

}  // namespace zorp
