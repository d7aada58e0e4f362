#include "tools/artwork/glyphs/paint.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace glyphs {

QImage Blank(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

void Blend(QImage& img, int x, int y, QColor c, double a) {
  if (x < 0 || y < 0 || x >= img.width() || y >= img.height() || a <= 0) return;
  a = std::min(1.0, a) * c.alphaF();
  auto mix = [a](double s, int dst) { return int(std::lround(s * 255 * a + dst * (1 - a))); };
  // The canvas is premultiplied: read and write the stored words directly.
  const QRgb p = reinterpret_cast<const QRgb*>(img.constScanLine(y))[x];
  const QRgb out = qRgba(mix(c.redF(), qRed(p)), mix(c.greenF(), qGreen(p)), mix(c.blueF(), qBlue(p)),
                         mix(1.0, qAlpha(p)));
  reinterpret_cast<QRgb*>(img.scanLine(y))[x] = out;
}

void Sprite(QImage& img, int x, int y, std::initializer_list<const char*> rows, const Palette& pal) {
  int row = 0;
  for (const char* line : rows) {
    for (int col = 0; line[col]; ++col) {
      const auto it = pal.find(line[col]);
      if (it != pal.end()) Blend(img, x + col, y + row, it->second);
    }
    ++row;
  }
}

void DrawBall(QImage& img, double cx, double cy, double r, QColor base) {
  // Light direction (towards the viewer's upper left), normalised.
  const double lx = -0.45, ly = -0.55, lz = 0.70;
  const double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
  for (int y = int(std::floor(cy - r)); y <= int(std::ceil(cy + r)); ++y) {
    for (int x = int(std::floor(cx - r)); x <= int(std::ceil(cx + r)); ++x) {
      int inside = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          const double px = x + (sx + 0.5) / 4 - cx, py = y + (sy + 0.5) / 4 - cy;
          inside += px * px + py * py <= r * r;
        }
      if (!inside) continue;
      double nx = (x + 0.5 - cx) / r, ny = (y + 0.5 - cy) / r;
      const double d2 = std::min(1.0, nx * nx + ny * ny);
      const double nz = std::sqrt(1 - d2);
      const double diffuse = std::max(0.0, (nx * lx + ny * ly + nz * lz) / ln);
      double shade = 0.42 + 0.72 * diffuse;
      shade *= 0.62 + 0.38 * std::min(1.0, nz / 0.45);  // darker rim keeps the ball apart from silver
      const double hx = nx + 0.38, hy = ny + 0.42;
      const double gloss = std::exp(-(hx * hx + hy * hy) / 0.045);
      auto ch = [&](double v) { return std::clamp(v * shade * (1 - gloss) + gloss, 0.0, 1.0); };
      QColor c = QColor::fromRgbF(float(ch(base.redF())), float(ch(base.greenF())), float(ch(base.blueF())));
      Blend(img, x, y, c, inside / 16.0);
    }
  }
}

void FillOutlined(QImage& img, const QPainterPath& shape, QColor top, QColor bottom, QColor outline,
                  double outlineWidth) {
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF b = shape.boundingRect();
  QLinearGradient g(b.topLeft(), b.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
  p.setBrush(g);
  p.drawPath(shape);
}

QImage Greyed(const QImage& src) {
  const QImage s = src.convertToFormat(QImage::Format_ARGB32);
  const int w = s.width(), h = s.height();
  std::vector<double> ink(size_t(w * h), 0.0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const QRgb p = s.pixel(x, y);
      const double lum = (0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p)) / 255;
      ink[size_t(y * w + x)] = qAlpha(p) / 255.0 * std::clamp((0.88 - lum) / 0.1, 0.0, 1.0);
    }
  QImage out = Blank(w, h);
  for (int y = 1; y < h; ++y)
    for (int x = 1; x < w; ++x) Blend(out, x, y, QColor(255, 255, 255), ink[size_t((y - 1) * w + x - 1)]);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) Blend(out, x, y, QColor(128, 128, 128), ink[size_t(y * w + x)]);
  return out;
}

QImage ShiftedDarker(const QImage& src, int dx, int dy, double factor) {
  QImage out = Blank(src.width(), src.height());
  const QImage s = src.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) {
      const QRgb p = s.pixel(x, y);
      if (!qAlpha(p)) continue;
      Blend(out, x + dx, y + dy,
            QColor(int(qRed(p) * factor), int(qGreen(p) * factor), int(qBlue(p) * factor)), qAlpha(p) / 255.0);
    }
  return out;
}

}  // namespace glyphs
