// Small drawing kit of the sheet generator: colours, a fixed-seed noise, the painters of the
// background, the holes and the pegs.
#pragma once

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zorp::art {

struct Rgb {
  float r, g, b;  // 0..255, may leave the range until stored
};
inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r / 255, a.g * b.g / 255, a.b * b.b / 255}; }
inline Rgb Mix(Rgb a, Rgb b, float t) { return a * (1 - t) + b * t; }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Smooth(float e0, float e1, float v) {
  const float t = Clamp01((v - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
inline QRgb ToPixel(Rgb c) {
  auto q = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 255.0f))); };
  return qRgb(q(c.r), q(c.g), q(c.b));
}
inline Rgb FromPixel(QRgb p) {
  return {static_cast<float>(qRed(p)), static_cast<float>(qGreen(p)), static_cast<float>(qBlue(p))};
}

// Integer hash instead of a library generator: the same sheets on every build and platform.
constexpr std::uint32_t Hash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}
constexpr std::uint32_t Hash(int x, int y, std::uint32_t seed) {
  return Hash(static_cast<std::uint32_t>(x) * 0x9E3779B1U ^
              Hash(static_cast<std::uint32_t>(y) + seed * 0x85EBCA77U));
}
inline float Unit(std::uint32_t h) { return static_cast<float>(h >> 8) * (1.0f / 16777216.0f); }

// Gradient noise, roughly -1..1.
inline float Noise(float x, float y, std::uint32_t seed) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const float tx = x - fx, ty = y - fy;
  auto grad = [seed](int cx, int cy, float dx, float dy) {
    const float a = Unit(Hash(cx, cy, seed)) * 6.2831853f;
    return std::cos(a) * dx + std::sin(a) * dy;
  };
  auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
  const float u = fade(tx), v = fade(ty);
  const float n00 = grad(ix, iy, tx, ty), n10 = grad(ix + 1, iy, tx - 1, ty);
  const float n01 = grad(ix, iy + 1, tx, ty - 1), n11 = grad(ix + 1, iy + 1, tx - 1, ty - 1);
  const float a = n00 + u * (n10 - n00), b = n01 + u * (n11 - n01);
  return (a + v * (b - a)) * 1.41f;
}

inline float Fbm(float x, float y, std::uint32_t seed, int octaves) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * Noise(x, y, seed + 101u * static_cast<std::uint32_t>(o));
    norm += amp;
    x = x * 2.03f + 17.1f;
    y = y * 2.03f - 9.7f;
    amp *= 0.5f;
  }
  return sum / norm;
}

enum class Material { Wood, Stone };

// The 500 x 333 board picture of the material, top-left of the sheet.
void PaintBackground(QImage& sheet, Material m);
// Every hole tile of the four fields, cut from the finished background.
void PaintHoleFields(QImage& sheet);
// The twelve figures, their small versions and both masks.
void PaintPegs(QImage& sheet);

}  // namespace zorp::art
