// The twelve peg figures: balls shaded in 3D, lit from the top left like the board, on a hard
// round mask so that AND-mask then OR-figure leaves no dark fringe on any background.
#include "game/core/sheet_layout.h"
#include "tools/artwork/sheets/art.h"

namespace zorp::art {
namespace {

using namespace zorp::sheet;

struct Vec {
  float x, y, z;  // screen x right, y down, z towards the player
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec operator*(Vec a, float k) { return {a.x * k, a.y * k, a.z * k}; }
inline float Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec Norm(Vec a) { return a * (1 / std::sqrt(Dot(a, a))); }

const Vec Light = Norm({-0.5f, -0.62f, 0.68f});
const Vec Half = Norm(Light + Vec{0, 0, 1});
const Rgb White{255, 255, 255};

Vec Turn(Vec v, float aroundZ, float aroundX) {
  const float cz = std::cos(aroundZ), sz = std::sin(aroundZ);
  v = {v.x * cz - v.y * sz, v.x * sz + v.y * cz, v.z};
  const float cx = std::cos(aroundX), sx = std::sin(aroundX);
  return {v.x, v.y * cx - v.z * sx, v.y * sx + v.z * cx};
}

// What a shiny ball mirrors: a bright room with a window up left, the table below.
Rgb Room(Vec r) {
  const float up = 0.3f - r.y;  // the horizon lies low: a ball sees more room than table
  const Rgb sky = Mix(Rgb{150, 156, 168}, Rgb{232, 236, 244}, Clamp01(up * 1.2f));
  const Rgb ground = Mix(Rgb{150, 126, 100}, Rgb{92, 74, 58}, Clamp01(-up * 1.5f));
  const float window = std::pow(std::max(0.0f, Dot(r, Light)), 24.0f);
  return Mix(ground, sky, Smooth(-0.06f, 0.1f, up)) + White * (0.9f * window);
}

Vec Mirror(Vec n) { return Vec{0, 0, -1} + n * (2 * n.z); }

float Specular(Vec n, float power) { return std::pow(std::max(0.0f, Dot(n, Half)), power); }

// Lacquered ball of one colour: diffuse, light bounced up from the board, a mirrored room
// growing towards the rim, a sharp highlight.
Rgb Glossy(Rgb base, Vec n, float power = 90, float sheen = 0.5f) {
  const float diff = std::max(0.0f, Dot(n, Light));
  const float fres = 0.05f + 0.55f * std::pow(1 - n.z, 3.0f);
  Rgb c = base * (0.2f + 0.92f * diff) + base * (0.28f * std::max(0.0f, n.y) * (1 - n.z));
  c = Mix(c, Room(Mirror(n)), fres * sheen);
  return c + White * (1.1f * Specular(n, power) + 0.12f * Specular(n, 10));
}

Rgb Metal(Rgb tint, Vec n) {
  Rgb c = Room(Mirror(n)) * tint * (0.55f + 0.45f * std::max(0.0f, Dot(n, Light)));
  return c + Mix(tint, White, 0.6f) * (1.3f * Specular(n, 160));
}

// Glass: the ball shows the room upside down through itself, deeper in colour where it is
// thick, with the light gathered on the far side.
Rgb Glass(Rgb tint, Vec n, float sx, float sy, Rgb inner, float innerAmount) {
  const Rgb through = Room(Norm({-n.x * 0.7f, -n.y * 0.7f, 0.7f}));
  Rgb c = through * Mix(White, tint, 0.45f + 0.5f * n.z) * 0.95f;
  c = Mix(c, inner, innerAmount);
  const float fx = sx - 0.38f, fy = sy - 0.42f;
  c = c + Mix(tint, White, 0.5f) * (0.8f * std::exp(-(fx * fx + fy * fy) / 0.05f));
  const float fres = 0.08f + 0.8f * std::pow(1 - n.z, 3.0f);
  c = Mix(c, Room(Mirror(n)), fres * 0.6f);
  return c + White * (1.3f * Specular(n, 200) + 0.1f * Specular(n, 16));
}

Rgb CatsEye(Vec n, float sx, float sy) {
  const float r = std::sqrt(sx * sx + sy * sy);
  const float a = std::atan2(sy, sx) + 1.8f * r;
  const float step = 2 * 3.14159265f / 3;
  const float d = std::abs(std::remainder(a - 0.4f, step)) * r;
  const float vane = Smooth(0.16f, 0.05f, d) * Smooth(0.85f, 0.55f, r);
  const Rgb inner = Mix(Rgb{250, 190, 30}, Rgb{250, 90, 20}, Clamp01(r * 1.3f)) * (0.6f + 0.4f * n.z);
  return Glass(Rgb{40, 190, 90}, n, sx, sy, inner, vane);
}

Rgb Figure(int f, Vec n, float sx, float sy) {
  switch (f) {
    case 0: {  // mother of pearl
      const Rgb pearl = Rgb{238, 230, 214} + Rgb{10 * n.x, -8 * n.y, 16 * n.y - 6 * n.x};
      return Glossy(pearl, n, 45, 0.35f);
    }
    case 1:  // the first kind's ball: cherry red
      return Glossy(Rgb{206, 26, 30}, n);
    case 2:  // the second kind's ball: light sky blue, far from the red in hue and brightness
      return Glossy(Rgb{70, 170, 250}, n);
    case 3:
      return CatsEye(n, sx, sy);
    case 4:  // steel
      return Metal(Rgb{240, 242, 248}, n);
    case 5:  // gold
      return Metal(Rgb{255, 196, 70}, n);
    case 6:  // onyx: nearly black, all reflection
      return Glossy(Rgb{22, 20, 26}, n, 120, 1.2f);
    case 7: {  // white with an orange band, as a billiard ball
      const Vec t = Turn(n, 0.45f, -0.2f);
      const float band = Smooth(0.42f, 0.36f, std::abs(t.y));
      return Glossy(Mix(Rgb{240, 238, 230}, Rgb{245, 110, 15}, band), n);
    }
    case 8: {  // violet candy swirl
      const Vec t = Turn(n, 0.3f, 0.9f);
      const float swirl = std::sin(2 * std::atan2(t.y, t.x) + 5 * t.z);
      return Glossy(Mix(Rgb{245, 240, 250}, Rgb{120, 30, 170}, Smooth(-0.25f, 0.25f, swirl)), n);
    }
    case 9: {  // yellow with red dots on the corners of an icosahedron
      const float g = 1.618034f;
      const Vec corners[] = {{0, 1, g}, {0, -1, g}, {0, 1, -g}, {0, -1, -g}, {1, g, 0}, {-1, g, 0},
                             {1, -g, 0}, {-1, -g, 0}, {g, 0, 1}, {-g, 0, 1}, {g, 0, -1}, {-g, 0, -1}};
      const Vec t = Turn(n, 0.25f, 0.5f);
      float near = 9;
      for (const Vec& c : corners) {
        const Vec d = t + Norm(c) * -1;
        near = std::min(near, Dot(d, d));
      }
      const float dot = Smooth(0.17f, 0.13f, near);
      return Glossy(Mix(Rgb{250, 205, 30}, Rgb{215, 30, 30}, dot), n);
    }
    case 10: {  // a little globe
      const Vec t = Turn(n, 0.4f, -0.3f);
      const float lon = std::atan2(t.x, t.z), lat = std::asin(std::clamp(t.y, -1.0f, 1.0f));
      const float land = Smooth(0.02f, 0.08f, Fbm(lon * 1.1f + 3, lat * 2.0f, 901, 4));
      const float dry = Smooth(0.0f, 0.3f, Fbm(lon * 2.3f, lat * 3.0f, 902, 3));
      Rgb c = Mix(Rgb{24, 78, 170}, Mix(Rgb{58, 140, 60}, Rgb{170, 140, 80}, dry), land);
      c = Mix(c, Rgb{245, 248, 250}, Smooth(1.05f, 1.15f, std::abs(lat)));
      return Glossy(c, n, 70, 0.4f);
    }
    default:  // clear crystal with a hint of ice blue
      return Glass(Rgb{200, 232, 255}, n, sx, sy, Rgb{0, 0, 0}, 0);
  }
}

// One figure of size s at (x0, y0); the mask is the same disc for every figure.
void PaintBall(QImage& sheet, int x0, int y0, int s, int f) {
  const float c = s / 2.0f, radius = s * 0.47f;
  constexpr int Sub = 5;
  for (int y = 0; y < s; ++y)
    for (int x = 0; x < s; ++x) {
      const float px = x + 0.5f - c, py = y + 0.5f - c;
      if (px * px + py * py > radius * radius) continue;  // stays black
      Rgb sum{0, 0, 0};
      int count = 0;
      for (int j = 0; j < Sub; ++j)
        for (int i = 0; i < Sub; ++i) {
          const float sx = (x + (i + 0.5f) / Sub - c) / radius, sy = (y + (j + 0.5f) / Sub - c) / radius;
          const float rr = sx * sx + sy * sy;
          if (rr >= 0.995f) continue;  // the edge resolves to the mask: no blend with black
          sum = sum + Figure(f, Vec{sx, sy, std::sqrt(1 - rr)}, sx, sy);
          ++count;
        }
      if (count == 0) {  // only the pixel's centre grazes the rim
        const float k = 0.99f / std::sqrt(px * px + py * py);
        sum = Figure(f, Vec{px * k, py * k, 0.14f}, px * k, py * k);
        count = 1;
      }
      sheet.setPixel(x0 + x, y0 + y, ToPixel(sum * (1.0f / count)));
    }
}

void PaintMask(QImage& sheet, int x0, int y0, int s) {
  const float c = s / 2.0f, radius = s * 0.47f;
  for (int y = 0; y < s; ++y)
    for (int x = 0; x < s; ++x) {
      const float px = x + 0.5f - c, py = y + 0.5f - c;
      sheet.setPixel(x0 + x, y0 + y, px * px + py * py > radius * radius ? 0xFFFFFFFFu : 0xFF000000u);
    }
}

}  // namespace

void PaintPegs(QImage& sheet) {
  for (int f = 0; f < Figures; ++f) {
    PaintBall(sheet, PegX + PegSize * f, PegY, PegSize, f);
    PaintBall(sheet, SmallPegX + SmallPegSize * f, SmallPegY, SmallPegSize, f);
  }
  PaintMask(sheet, PegMaskX, PegY, PegSize);
  PaintMask(sheet, SmallPegMaskX, SmallPegY, SmallPegSize);
}

}  // namespace zorp::art
