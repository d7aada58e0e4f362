// Where things are: the picture sheet's regions and the places of cells on the board area.
// The artwork generator and the drawing read the same numbers.
#pragma once

namespace zorp::sheet {

// The sheet: the 500 x 333 background at (0, 0) and, right of it, the tiles.
inline constexpr int Width = 1180;
inline constexpr int Height = 333;
inline constexpr int BackWidth = 500;
inline constexpr int BackHeight = 333;

// Fields of hole tiles; a cell's hole is cut at the cell's own place in its field.
inline constexpr int HoleSize = 16;
inline constexpr int SquareHoleX = 500;   // + px, y = py; 17 x 17 tiles on a 16 px pitch
inline constexpr int HexHoleX = 772;      // + px, y = py; 14 px pitch down, tiles overlap 2 px
inline constexpr int SmallHoleSize = 8;
inline constexpr int SmallHoleX = 1044;   // + mx
inline constexpr int SmallSquareHoleY = 0;    // + my
inline constexpr int SmallHexHoleY = 136;     // + my; 7 px pitch down, tiles overlap 1 px

// Pegs: twelve figures, black outside the peg; masks black on the peg, white elsewhere.
inline constexpr int Figures = 12;
inline constexpr int PegSize = 24;
inline constexpr int PegX = 500;          // + 24 f
inline constexpr int PegY = 272;
inline constexpr int PegMaskX = 788;
inline constexpr int SmallPegSize = 12;
inline constexpr int SmallPegX = 500;     // + 12 f
inline constexpr int SmallPegY = 296;
inline constexpr int SmallPegMaskX = 644;

// A board cell's picture stands at (px + 26, py + 26), its hole at (px + 30, py + 30); the
// dissolve covers 28 x 28 from (px + 26, py + 26).
inline constexpr int CellOffset = 26;
inline constexpr int HoleOffset = 30;
inline constexpr int DissolveSize = 28;
// A goal-preview cell stands at (328 + mx, 32 + my), its small hole at (330 + mx, 34 + my).
inline constexpr int GoalX = 328;
inline constexpr int GoalY = 32;
inline constexpr int GoalHoleOffset = 2;

// Board cells lie within x 26..305 and y 26..305, preview cells within x 328..467, y 32..171;
// the frames around them belong to the background picture.

constexpr int Px(bool hex, int n, int cell) {
  const int r = cell / 9, c = cell % 9;
  return 32 * c + 16 * (9 - n) + (hex && r % 2 ? 16 : 0);
}
constexpr int Py(bool hex, int n, int cell) {
  const int r = cell / 9;
  return hex ? 28 * r + 14 * (9 - n) + 16 : 32 * r + 16 * (9 - n);
}
constexpr int Mx(bool hex, int n, int cell) {
  const int r = cell / 9, c = cell % 9;
  return 16 * c + 8 * (9 - n) + (hex && r % 2 ? 8 : 0);
}
constexpr int My(bool hex, int n, int cell) {
  const int r = cell / 9;
  return hex ? 14 * r + 7 * (9 - n) + 8 : 16 * r + 8 * (9 - n);
}

static_assert(Px(false, 1, 0) + CellOffset == 154 && Py(false, 1, 0) + CellOffset == 154);
static_assert(GoalX + Mx(true, 1, 0) == 392 && GoalY + My(true, 1, 0) == 96);

}  // namespace zorp::sheet
