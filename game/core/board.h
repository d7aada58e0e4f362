// The board record, the cell grid and its direction tables.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace zorp {

inline constexpr int CellCount = 81;   // 9 x 9 grid, cell = row * 9 + column
inline constexpr int GridSize = 9;
inline constexpr int NoCell = -1;      // in the direction tables and as "no cell" of a lookup

// Cell codes; every code of 2 or more counts as a peg.
inline constexpr std::uint8_t NoHole = 0;
inline constexpr std::uint8_t EmptyHole = 1;
inline constexpr std::uint8_t PegKind1 = 2;
inline constexpr std::uint8_t PegKind2 = 3;

using TCells = std::array<std::uint8_t, CellCount>;  // one position, copied whole

inline constexpr int NameSlots = 6;     // language numbers 0 to 5
inline constexpr int NameLength = 50;
inline constexpr int SolutionJumps = 80;

#pragma pack(push, 1)
struct TBoardName {
  std::uint8_t Len;                   // characters that count, 0 to 50; 0 = no name
  std::uint8_t Chars[NameLength];     // Windows-1252 bytes
};

// One board, laid out byte for byte as in zorp.dat.
struct TBoardRec {
  TCells Start;                       // start position
  TCells Goal;                        // goal; without any peg it asks for one peg left anywhere
  std::uint8_t Size;                  // n, 1 to 9
  std::uint8_t Layout;                // 0 square; anything else is played as hexagonal
  std::uint8_t Reserved164;           // cleared by ClearBoard only
  std::uint8_t Diagonal;              // nonzero: diagonal jumps on a square board
  TBoardName Names[NameSlots];        // 0 English, 1 German, 2 French, 3-5 unused
  std::uint8_t SolFrom[SolutionJumps];  // stored solution, from-cell of jump k
  std::uint8_t SolTo[SolutionJumps];    // stored solution, to-cell of jump k
  std::uint8_t Reserved632;
  std::uint8_t SolMoves;              // moves of the stored solution; 0 = none stored
  std::uint16_t Reserved634;
  std::uint16_t Reserved636;
  std::int16_t Solved;                // 0 never solved; the game writes 1
  std::uint8_t Reserved640[92];
};
#pragma pack(pop)

static_assert(std::endian::native == std::endian::little, "zorp.dat is little-endian, read in place");
static_assert(sizeof(TBoardRec) == 732);
static_assert(offsetof(TBoardRec, Goal) == 81);
static_assert(offsetof(TBoardRec, Size) == 162);
static_assert(offsetof(TBoardRec, Layout) == 163);
static_assert(offsetof(TBoardRec, Reserved164) == 164);
static_assert(offsetof(TBoardRec, Diagonal) == 165);
static_assert(offsetof(TBoardRec, Names) == 166);
static_assert(sizeof(TBoardName) == 51);
static_assert(offsetof(TBoardRec, SolFrom) == 472);
static_assert(offsetof(TBoardRec, SolTo) == 552);
static_assert(offsetof(TBoardRec, Reserved632) == 632);
static_assert(offsetof(TBoardRec, SolMoves) == 633);
static_assert(offsetof(TBoardRec, Reserved634) == 634);
static_assert(offsetof(TBoardRec, Reserved636) == 636);
static_assert(offsetof(TBoardRec, Solved) == 638);
static_assert(offsetof(TBoardRec, Reserved640) == 640);

inline constexpr std::size_t BoardRecSize = sizeof(TBoardRec);

// A Layout other than 0 or 1 is undefined; we play, draw and hit-test it as hexagonal
// everywhere, the on-board rule included, so one record never mixes two grids.
constexpr bool IsHexagonal(const TBoardRec& board) { return board.Layout != 0; }

bool IsOnBoard(const TBoardRec& board, int cell);
std::uint8_t CountPegs(const TCells& cells, const TBoardRec& board);
void ClearBoard(TBoardRec& board);

// Direction tables over the whole 9 x 9 grid; NoCell where the step leaves the grid.
// Square directions: 0 right, 1 up-right, 2 up, 3 up-left, 4 left, 5 down-left, 6 down, 7 down-right.
// Hexagonal: 0 right, 1 up-right, 2 up-left, 3 left, 4 down-left, 5 down-right; odd rows sit half
// a cell to the right, and column 8 of odd rows does not exist.
using TDirTable8 = std::array<std::array<int, 8>, CellCount>;
using TDirTable6 = std::array<std::array<int, 6>, CellCount>;

namespace detail {
constexpr int SquareStep(int cell, int dir, int steps) {
  constexpr int dr[8] = {0, -1, -1, -1, 0, 1, 1, 1};
  constexpr int dc[8] = {1, 1, 0, -1, -1, -1, 0, 1};
  const int r = cell / 9 + dr[dir] * steps;
  const int c = cell % 9 + dc[dir] * steps;
  return (r < 0 || r > 8 || c < 0 || c > 8) ? NoCell : r * 9 + c;
}
constexpr bool HexExists(int r, int c) { return r >= 0 && r <= 8 && c >= 0 && c <= (r % 2 ? 7 : 8); }
constexpr int HexStep(int cell, int dir) {
  if (cell < 0) return NoCell;
  const int r = cell / 9, c = cell % 9;
  if (!HexExists(r, c)) return NoCell;
  const bool odd = r % 2 == 1;
  int nr = r, nc = c;
  switch (dir) {
    case 0: nc = c + 1; break;
    case 1: nr = r - 1; nc = odd ? c + 1 : c; break;
    case 2: nr = r - 1; nc = odd ? c : c - 1; break;
    case 3: nc = c - 1; break;
    case 4: nr = r + 1; nc = odd ? c : c - 1; break;
    default: nr = r + 1; nc = odd ? c + 1 : c; break;
  }
  return HexExists(nr, nc) ? nr * 9 + nc : NoCell;
}
constexpr TDirTable8 MakeSquare(int steps) {
  TDirTable8 t{};
  for (int i = 0; i < CellCount; ++i)
    for (int d = 0; d < 8; ++d) t[i][d] = SquareStep(i, d, steps);
  return t;
}
constexpr TDirTable6 MakeHex(int steps) {
  TDirTable6 t{};
  for (int i = 0; i < CellCount; ++i)
    for (int d = 0; d < 6; ++d) t[i][d] = steps == 1 ? HexStep(i, d) : HexStep(HexStep(i, d), d);
  return t;
}
}  // namespace detail

inline constexpr TDirTable8 Over8 = detail::MakeSquare(1);
inline constexpr TDirTable8 Target8 = detail::MakeSquare(2);
inline constexpr TDirTable6 Over6 = detail::MakeHex(1);
inline constexpr TDirTable6 Target6 = detail::MakeHex(2);

}  // namespace zorp
