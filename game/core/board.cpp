#include "board.h"

#include <cstring>

namespace zorp {

bool IsOnBoard(const TBoardRec& board, int cell) {
  if (cell < 0 || cell >= CellCount) return false;
  const int n = board.Size;
  return cell % 9 < n && cell / 9 < n && (!IsHexagonal(board) || (cell % 18) - 8 < n);
}

std::uint8_t CountPegs(const TCells& cells, const TBoardRec& board) {
  std::uint8_t count = 0;
  for (int i = 0; i < CellCount; ++i)
    if (IsOnBoard(board, i) && cells[i] >= PegKind1) ++count;
  return count;
}

void ClearBoard(TBoardRec& board) {
  board.Start.fill(NoHole);
  board.Goal.fill(NoHole);
  board.Size = 7;
  board.Layout = 0;
  board.Reserved164 = 0;
  board.Diagonal = 0;
  for (TBoardName& name : board.Names) name.Len = 0;
}

}  // namespace zorp
