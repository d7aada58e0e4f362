// Hole tiles: each field is the background as it lies under the tiles on the screen, with a
// drilled hole in the middle of every tile.
#include "game/core/sheet_layout.h"
#include "tools/artwork/sheets/art.h"

namespace zorp::art {
namespace {

using namespace zorp::sheet;

struct Field {
  int x, y, w, h;      // the field on the sheet
  int dx, dy;          // sheet point + (dx, dy) = where it shows on the board area
  int pitchX, pitchY;  // tile pitch
  int size;            // tile size
  float rIn, rOut;     // hole radius at the bottom and at the top of its chamfer
};

// Hexagonal fields overlap their tiles by a row or two: those holes stay inside the rows that
// belong to one tile alone, so each tile keeps a whole hole whichever board cuts it.
const Field Fields[] = {
    {SquareHoleX, 0, 17 * HoleSize, 17 * HoleSize, HoleOffset - SquareHoleX, HoleOffset,
     HoleSize, HoleSize, HoleSize, 5.4f, 7.3f},
    {HexHoleX, Py(true, 9, 0), 17 * HoleSize, 16 * 14 + HoleSize, HoleOffset - HexHoleX, HoleOffset,
     HoleSize, 14, HoleSize, 4.4f, 5.9f},
    {SmallHoleX, SmallSquareHoleY, 17 * SmallHoleSize, 17 * SmallHoleSize,
     GoalX + GoalHoleOffset - SmallHoleX, GoalY + GoalHoleOffset - SmallSquareHoleY, SmallHoleSize,
     SmallHoleSize, SmallHoleSize, 2.4f, 3.5f},
    {SmallHoleX, SmallHexHoleY + My(true, 9, 0), 17 * SmallHoleSize, 16 * 7 + SmallHoleSize,
     GoalX + GoalHoleOffset - SmallHoleX, GoalY + GoalHoleOffset - SmallHexHoleY, SmallHoleSize, 7,
     SmallHoleSize, 2.1f, 2.95f},
};

// One sample of a hole lit from the top left: the chamfer facing the light is bright, the inner
// wall under it catches the light across the hole, the rest falls into shadow.
Rgb HoleSample(Rgb bg, float dx, float dy, float rIn, float rOut) {
  const float r = std::sqrt(dx * dx + dy * dy);
  if (r >= rOut) return bg;
  const float toward = r > 0 ? (dx + dy) / (r * 1.41421f) : 0;  // -1 top left .. 1 bottom right
  if (r >= rIn) {
    const float t = (r - rIn) / (rOut - rIn);
    return bg * (0.72f + 0.42f * toward + 0.12f * t);
  }
  const float wall = Smooth(0.3f, 1.0f, r / rIn) * std::max(0.0f, toward);
  const float k = 0.13f + 0.55f * wall * wall + 0.05f * (1 - r / rIn);
  return bg * k + Rgb{2, 2, 3};
}

void PaintField(QImage& sheet, const Field& f) {
  for (int y = f.y; y < f.y + f.h; ++y)
    for (int x = f.x; x < f.x + f.w; ++x) sheet.setPixel(x, y, sheet.pixel(x + f.dx, y + f.dy));

  constexpr int Sub = 5;
  const float c = f.size / 2.0f;
  for (int ty = f.y; ty + f.size <= f.y + f.h; ty += f.pitchY)
    for (int tx = f.x; tx + f.size <= f.x + f.w; tx += f.pitchX)
      for (int y = 0; y < f.size; ++y)
        for (int x = 0; x < f.size; ++x) {
          const float px = x + 0.5f - c, py = y + 0.5f - c;
          const float nearX = std::max(0.0f, std::abs(px) - 0.5f), nearY = std::max(0.0f, std::abs(py) - 0.5f);
          if (std::hypot(nearX, nearY) >= f.rOut) continue;  // stays the plain background
          const Rgb bg = FromPixel(sheet.pixel(tx + x, ty + y));
          Rgb sum{0, 0, 0};
          for (int j = 0; j < Sub; ++j)
            for (int i = 0; i < Sub; ++i)
              sum = sum + HoleSample(bg, x + (i + 0.5f) / Sub - c, y + (j + 0.5f) / Sub - c, f.rIn, f.rOut);
          sheet.setPixel(tx + x, ty + y, ToPixel(sum * (1.0f / (Sub * Sub))));
        }
}

}  // namespace

void PaintHoleFields(QImage& sheet) {
  for (const Field& f : Fields) PaintField(sheet, f);
}

}  // namespace zorp::art
