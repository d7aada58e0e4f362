// The rules of play as small functions over the board and a position.
#pragma once

#include "board.h"

#include <cstdint>

namespace zorp {

inline constexpr std::uint8_t NoLastTo = 255;  // LastTo before the first jump of a game

// The direction whose Target entry for `from` is `to`, or NoCell. Ignores Diagonal and codes.
int FindDirection(const TBoardRec& board, int from, int to);

// The Over entry of `from` in direction `dir` of the board's grid.
int OverCell(const TBoardRec& board, int from, int dir);

// Whether the lifted peg of `from` may land on `to` (NoCell when the drop hit no cell).
// On success *jumped names the cell jumped over.
bool IsValidJump(const TBoardRec& board, const TCells& pos, int from, int to, int* jumped = nullptr);

bool IsSolved(const TBoardRec& board, const TCells& pos);
bool NoMovesLeft(const TBoardRec& board, const TCells& pos);

// The move rule: a peg that jumps on from where it just landed continues the same move.
void CountMove(std::uint8_t& moves, std::uint8_t& lastTo, int from, int to);

std::uint8_t MoveLimit(const TBoardRec& board);

}  // namespace zorp
