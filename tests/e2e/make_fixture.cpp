// Writes the end-to-end test's collection: two small boards, each with names, no solution.
#include "game/core/board.h"

#include <cstdio>
#include <cstring>

using namespace zorp;

namespace {
TBoardRec Line(int size, const char* name) {
  TBoardRec b{};
  b.Size = std::uint8_t(size);
  for (int i = 0; i < CellCount; ++i)
    if (IsOnBoard(b, i)) b.Start[i] = b.Goal[i] = EmptyHole;
  // Row 0: pegs on 0, 1 and 3; the goal is one peg on 4: 0 over 1 to 2, then 2 over 3 to 4.
  b.Start[0] = b.Start[1] = b.Start[3] = PegKind1;
  b.Goal[4] = PegKind1;
  for (int slot = 0; slot < 3; ++slot) {
    b.Names[slot].Len = std::uint8_t(std::strlen(name));
    std::memcpy(b.Names[slot].Chars, name, std::strlen(name));
  }
  b.Reserved640[7] = 0x5A;  // reserved bytes must come back unchanged
  return b;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  FILE* f = std::fopen(argv[1], "wb");
  if (!f) return 1;
  const TBoardRec boards[2] = {Line(5, "Line"), Line(7, "Second")};
  std::fwrite(boards, sizeof boards, 1, f);
  return std::fclose(f) == 0 ? 0 : 1;
}
