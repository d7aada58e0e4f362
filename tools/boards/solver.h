// A peg solitaire solver on the game's own rules: first any solution, then, within a time
// budget, solutions with fewer moves (a peg jumping on counts as one move).
#pragma once

#include "game/core/board_text.h"

namespace zorp::tools {

struct TSolveOptions {
  double Seconds = 10;          // budget for the whole search
  bool FewestMoves = true;      // false: stop at the first solution
};

struct TSolveResult {
  enum TStatus { Solved, NoSolution, OutOfTime } Status = OutOfTime;
  TJumpList Jumps;              // the best solution found
  int Moves = 0;                // its moves by the move rule
  bool Minimal = false;         // every solution with fewer moves was ruled out
  int LowerBound = 0;           // moves that no solution can do without
  double FirstSeconds = 0;      // when the first solution was found
  double Seconds = 0;           // time spent in all
  long long Nodes = 0;          // positions visited
};

TSolveResult Solve(const TBoardRec& board, const TSolveOptions& options);

}  // namespace zorp::tools
