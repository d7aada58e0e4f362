// Draws the button glyphs of the tool bar and the dialogs and writes them as PNG with alpha.
// Usage: zorp_glyph_maker <output folder>
// Everything is geometry and fixed colours, so every build writes the same pictures.
#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "tools/artwork/glyphs/paint.h"

using namespace glyphs;

namespace {

constexpr double kPi = std::numbers::pi;

// A thick polyline turned into a closed outline, so it can be filled and traced.
QPainterPath Thick(const QPainterPath& line, double width, Qt::PenCapStyle cap = Qt::FlatCap) {
  QPainterPathStroker st;
  st.setWidth(width);
  st.setCapStyle(cap);
  st.setJoinStyle(Qt::MiterJoin);
  return st.createStroke(line).simplified();
}

QImage Bomb() {
  QImage img = Blank(18, 18);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Fuse first, so the cap covers its root.
    QPainterPath fuse;
    fuse.moveTo(11.0, 6.5);
    fuse.cubicTo(11.8, 4.0, 12.6, 3.2, 14.2, 3.4);
    p.setPen(QPen(QColor(150, 105, 50), 1.5, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(fuse);
  }
  DrawBall(img, 7.0, 11.0, 6.4, QColor(58, 58, 70));
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(11.0, 6.9);
    p.rotate(45);
    p.setPen(QPen(QColor(30, 30, 34), 1));
    p.setBrush(QColor(160, 160, 170));
    p.drawRect(QRectF(-2.0, -1.5, 4.0, 2.8));
  }
  const QColor y(255, 230, 40), o(255, 130, 0), w(255, 255, 210), r(235, 50, 0);
  Sprite(img, 11, 0,
         {"r..o...",
          ".o.y.o.",
          "..ywy..",
          "oyw.wyo",
          "..ywy..",
          ".o.y.o.",
          "r..o..r"},
         {{'y', y}, {'o', o}, {'w', w}, {'r', r}});
  Blend(img, 14, 3, w);
  return img;
}

QImage BackArrow() {
  QImage img = Blank(18, 18);
  // An arc over the top from the lower right, ending in a head that points down on the left.
  const double cx = 10.0, cy = 9.0, R = 4.8;
  QPainterPath arc;
  arc.moveTo(cx + R * std::cos(-50 * kPi / 180), cy - R * std::sin(-50 * kPi / 180));
  arc.arcTo(QRectF(cx - R, cy - R, 2 * R, 2 * R), -50, 230);
  QPainterPath shape = Thick(arc, 3.6);
  QPainterPath head;
  head.moveTo(cx - R - 4.6, cy - 0.4);
  head.lineTo(cx - R + 4.6, cy - 0.4);
  head.lineTo(cx - R, cy + 5.6);
  head.closeSubpath();
  shape = shape.united(head);
  FillOutlined(img, shape, QColor(120, 230, 90), QColor(20, 150, 20), QColor(0, 80, 0));
  return img;
}

// The loudspeaker shared by the four sound pictures: a box and a flared cone. The right column
// stays free, so the pressed picture can move one pixel right.
void Speaker(QImage& img) {
  const Palette pal{{'k', QColor(20, 20, 20)},
                    {'d', QColor(90, 90, 96)},
                    {'m', QColor(150, 150, 158)},
                    {'l', QColor(215, 215, 222)}};
  Sprite(img, 0, 0,
         {"...............",
          ".....kk........",
          "....kdk........",
          "...kdlk........",
          "..kdllk........",
          "kkkdllk........",
          "kmkdllk........",
          "kmkdllk........",
          "kmkdllk........",
          "kmkdllk........",
          "kkkdllk........",
          "..kdllk........",
          "...kdlk........",
          "....kdk........",
          ".....kk........",
          "..............."},
         pal);
}

QImage SoundOff() {
  QImage img = Blank(16, 16);
  Speaker(img);
  Sprite(img, 8, 4,
         {"dr...rd",
          "rRr.rRr",
          ".rRrRr.",
          "..rRr..",
          ".rRrRr.",
          "rRr.rRr",
          "dr...rd"},
         {{'R', QColor(225, 0, 0)}, {'r', QColor(235, 60, 50)}, {'d', QColor(240, 120, 110, 150)}});
  return img;
}

QImage SoundOn() {
  QImage img = Blank(16, 16);
  Speaker(img);
  Sprite(img, 8, 0,
         {".......",
          "....B..",
          "....lB.",
          "..B..B.",
          "..lB.lB",
          "B..B..B",
          ".B.lB.B",
          ".B..B.B",
          ".B..B.B",
          ".B.lB.B",
          "B..B..B",
          "..lB.lB",
          "..B..B.",
          "....lB.",
          "....B..",
          "......."},
         {{'B', QColor(0, 40, 170)}, {'l', QColor(90, 120, 210, 170)}});
  return img;
}

QImage Pegs() {
  QImage img = Blank(18, 18);
  DrawBall(img, 5.0, 5.0, 4.4, QColor(225, 30, 30));
  DrawBall(img, 13.0, 5.0, 4.4, QColor(245, 205, 0));
  DrawBall(img, 5.0, 13.0, 4.4, QColor(30, 90, 235));
  DrawBall(img, 13.0, 13.0, 4.4, QColor(30, 175, 40));
  return img;
}

// One bare footprint, drawn upright with its heel at (0, 0) and its toes upwards.
void Foot(QPainter& p, bool left) {
  const double s = left ? -1 : 1;
  QPainterPath sole;
  sole.moveTo(0, 0);
  sole.cubicTo(2.0 * s, 0, 2.4 * s, -2.2, 2.0 * s, -3.5);
  sole.cubicTo(1.8 * s, -4.8, 2.8 * s, -5.6, 2.6 * s, -7.0);
  sole.cubicTo(2.4 * s, -8.4, -1.6 * s, -8.6, -1.8 * s, -6.8);
  sole.cubicTo(-2.0 * s, -5.0, -1.0 * s, -4.2, -1.4 * s, -2.5);
  sole.cubicTo(-1.7 * s, -1.0, -1.2 * s, 0, 0, 0);
  p.drawPath(sole);
  // Big toe on the inner side, then the smaller ones.
  p.drawEllipse(QPointF(-1.1 * s, -9.6), 1.15, 1.15);
  p.drawEllipse(QPointF(0.9 * s, -9.8), 0.8, 0.8);
  p.drawEllipse(QPointF(2.4 * s, -9.2), 0.7, 0.7);
  p.drawEllipse(QPointF(3.4 * s, -8.0), 0.6, 0.6);
}

QImage Footprints() {
  QImage img = Blank(18, 18);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 45, 25));
  p.save();
  p.translate(4.9, 17.3);
  p.rotate(10);
  p.scale(1.2, 1.2);
  Foot(p, true);
  p.restore();
  p.translate(12.5, 13.4);
  p.rotate(10);
  p.scale(1.2, 1.2);
  Foot(p, false);
  return img;
}

QImage Door() {
  QImage img = Blank(18, 18);
  QPainter p(&img);
  // Frame and the dark room behind it.
  p.fillRect(QRect(3, 1, 12, 16), QColor(70, 40, 20));
  p.fillRect(QRect(4, 2, 10, 15), QColor(20, 16, 30));
  p.fillRect(QRect(2, 16, 14, 1), QColor(70, 40, 20));
  // The leaf, swung inwards on its left hinges: its free edge looks shorter.
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath leaf;
  leaf.moveTo(4, 2);
  leaf.lineTo(10, 4);
  leaf.lineTo(10, 15);
  leaf.lineTo(4, 16);
  leaf.closeSubpath();
  QLinearGradient g(4, 0, 10, 0);
  g.setColorAt(0, QColor(210, 140, 70));
  g.setColorAt(1, QColor(150, 90, 40));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(leaf);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(QRect(8, 9, 1, 2), QColor(255, 215, 60));
  // A strip of daylight on the floor through the gap.
  p.fillRect(QRect(10, 15, 4, 1), QColor(240, 220, 120));
  return img;
}

QImage Lips() {
  QImage img = Blank(15, 15);
  QPainterPath upper;
  upper.moveTo(0.6, 7.4);
  upper.cubicTo(2.5, 5.6, 3.6, 3.4, 5.2, 3.5);
  upper.cubicTo(6.3, 3.6, 6.8, 4.6, 7.5, 4.6);
  upper.cubicTo(8.2, 4.6, 8.7, 3.6, 9.8, 3.5);
  upper.cubicTo(11.4, 3.4, 12.5, 5.6, 14.4, 7.4);
  upper.cubicTo(11.0, 7.0, 9.5, 7.6, 7.5, 7.8);
  upper.cubicTo(5.5, 7.6, 4.0, 7.0, 0.6, 7.4);
  QPainterPath lower;
  lower.moveTo(0.6, 7.4);
  lower.cubicTo(4.0, 7.8, 5.5, 8.5, 7.5, 8.5);
  lower.cubicTo(9.5, 8.5, 11.0, 7.8, 14.4, 7.4);
  lower.cubicTo(12.4, 10.6, 10.0, 12.2, 7.5, 12.2);
  lower.cubicTo(5.0, 12.2, 2.6, 10.6, 0.6, 7.4);
  FillOutlined(img, upper, QColor(230, 40, 60), QColor(180, 10, 30), QColor(110, 0, 16), 0.9);
  FillOutlined(img, lower, QColor(210, 20, 40), QColor(240, 60, 80), QColor(110, 0, 16), 0.9);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 200, 210, 200));
  p.drawEllipse(QPointF(9.3, 10.0), 1.5, 0.7);
  return img;
}

QImage HelpBall() {
  QImage img = Blank(18, 18);
  DrawBall(img, 9.0, 9.0, 8.5, QColor(30, 160, 40));
  const Palette pal{{'w', QColor(255, 255, 255)}, {'s', QColor(0, 60, 0, 150)}};
  Sprite(img, 6, 4,
         {".wwww.",
          "ww..ww",
          "....ww",
          "...ww.",
          "..ww..",
          "..ww..",
          "......",
          "..ww..",
          "..ww.."},
         pal);
  return img;
}

QImage InfoBall() {
  QImage img = Blank(18, 18);
  DrawBall(img, 9.0, 9.0, 8.5, QColor(30, 80, 225));
  const Palette pal{{'w', QColor(255, 255, 255)}};
  Sprite(img, 7, 3,
         {".ww.",
          ".ww.",
          "....",
          "www.",
          ".ww.",
          ".ww.",
          ".ww.",
          ".ww.",
          ".ww.",
          "wwww"},
         pal);
  return img;
}

// ZorbelGames: a bold orange Z with a little glowing bulb beside it.
QImage ZorbelLogo() {
  QImage img = Blank(26, 20);
  QPainterPath z;
  z.moveTo(1.5, 3.5);
  z.lineTo(15.5, 3.5);
  z.lineTo(15.5, 6.5);
  z.lineTo(7.0, 14.5);
  z.lineTo(15.5, 14.5);
  z.lineTo(15.5, 17.5);
  z.lineTo(1.5, 17.5);
  z.lineTo(1.5, 14.5);
  z.lineTo(10.0, 6.5);
  z.lineTo(1.5, 6.5);
  z.closeSubpath();
  FillOutlined(img, z, QColor(255, 170, 30), QColor(215, 50, 10), QColor(90, 20, 0));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Rays, then the glass over them.
  p.setPen(QPen(QColor(255, 200, 0), 1.0, Qt::SolidLine, Qt::RoundCap));
  const QPointF c(20.5, 7.5);
  for (int a : {-150, -90, -30, 0, 180}) {
    const double t = a * kPi / 180;
    p.drawLine(c + QPointF(6.0 * std::cos(t), 6.0 * std::sin(t)), c + QPointF(7.6 * std::cos(t), 7.6 * std::sin(t)));
  }
  QRadialGradient glass(c + QPointF(-1.2, -1.2), 5.0);
  glass.setColorAt(0, QColor(255, 255, 220));
  glass.setColorAt(1, QColor(255, 210, 30));
  p.setPen(QPen(QColor(150, 100, 0), 1.0));
  p.setBrush(glass);
  p.drawEllipse(c, 4.2, 4.2);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(QRect(19, 12, 4, 4), QColor(110, 110, 120));
  p.fillRect(QRect(19, 13, 4, 1), QColor(190, 190, 200));
  p.fillRect(QRect(20, 16, 2, 1), QColor(60, 60, 66));
  return img;
}

QImage Tick(int size) {
  QImage img = Blank(size, size);
  const double k = size / 20.0;
  QPainterPath line;
  line.moveTo(3.2 * k, 10.2 * k);
  line.lineTo(8.0 * k, 15.0 * k);
  line.lineTo(16.8 * k, 4.2 * k);
  FillOutlined(img, Thick(line, 3.8 * k), QColor(110, 230, 80), QColor(10, 140, 20), QColor(0, 80, 0));
  return img;
}

QImage StopSign() {
  QImage img = Blank(20, 20);
  auto octagon = [](double inset) {
    const double lo = 0.5 + inset, hi = 19.5 - inset, a = 5.6 - inset * 0.41;
    QPainterPath o;
    o.moveTo(lo + a, lo);
    o.lineTo(hi - a, lo);
    o.lineTo(hi, lo + a);
    o.lineTo(hi, hi - a);
    o.lineTo(hi - a, hi);
    o.lineTo(lo + a, hi);
    o.lineTo(lo, hi - a);
    o.lineTo(lo, lo + a);
    o.closeSubpath();
    return o;
  };
  FillOutlined(img, octagon(0), QColor(255, 255, 255), QColor(235, 235, 235), QColor(110, 0, 0));
  FillOutlined(img, octagon(1.5), QColor(235, 30, 30), QColor(180, 0, 0), QColor(200, 0, 0), 0.01);
  const Palette pal{{'w', QColor(255, 255, 255)}};
  Sprite(img, 3, 8,
         {"www.www.www.www",
          "w....w..w.w.w.w",
          "www..w..w.w.www",
          "..w..w..w.w.w..",
          "www..w..www.w.."},
         pal);
  return img;
}

// The flags, each a field with a thin dark edge and a faint shadow, laid out from the left.
struct FlagBox {
  int x, y, w, h;  // inner field, without the edge
};

void Edge(QPainter& p, const FlagBox& f) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(QRect(f.x, f.y + f.h + 1, f.w + 1, 1), QColor(0, 0, 0, 70));
  p.fillRect(QRect(f.x + f.w + 1, f.y, 1, f.h + 2), QColor(0, 0, 0, 70));
  p.setPen(QColor(60, 60, 60));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRect(f.x - 1, f.y - 1, f.w + 1, f.h + 1));
}

void Stripes(QPainter& p, const FlagBox& f, std::initializer_list<std::pair<int, QColor>> bands) {
  int y = f.y;
  for (const auto& [h, c] : bands) {
    p.fillRect(QRect(f.x, y, f.w, h), c);
    y += h;
  }
}

void UnitedStates(QPainter& p, const FlagBox& f) {
  const QColor red(178, 34, 52), white(255, 255, 255), blue(60, 59, 110);
  for (int i = 0; i < f.h; ++i) p.fillRect(QRect(f.x, f.y + i, f.w, 1), i % 2 ? white : red);
  const int cw = 10, ch = 7;
  p.fillRect(QRect(f.x, f.y, cw, ch), blue);
  // The star field as a staggered grid of single white points.
  for (int r = 0; r < ch - 1; ++r)
    for (int c = (r % 2); c < cw - 1; c += 2) p.fillRect(QRect(f.x + 1 + c, f.y + 1 + r, 1, 1), QColor(235, 235, 250));
}

void UnitedKingdom(QPainter& p, const FlagBox& f) {
  const QColor blue(1, 33, 105), red(200, 16, 46), white(255, 255, 255);
  p.save();
  p.setClipRect(QRect(f.x, f.y, f.w, f.h));
  p.fillRect(QRect(f.x, f.y, f.w, f.h), blue);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF a(f.x, f.y), b(f.x + f.w, f.y + f.h), c(f.x + f.w, f.y), d(f.x, f.y + f.h);
  p.setPen(QPen(white, 3.0));
  p.drawLine(a, b);
  p.drawLine(c, d);
  // The red saltire is counterchanged: below the white's centre on the hoist half, above it on the fly.
  p.setPen(QPen(red, 1.0));
  const QPointF m(f.x + f.w / 2.0, f.y + f.h / 2.0), down(0, 0.7);
  p.drawLine(a + down, m + down);
  p.drawLine(d + down, m + down);
  p.drawLine(c - down, m - down);
  p.drawLine(b - down, m - down);
  p.setRenderHint(QPainter::Antialiasing, false);
  const int midY = f.y + f.h / 2, midX = f.x + f.w / 2;
  p.fillRect(QRect(f.x, midY - 2, f.w, 5), white);
  p.fillRect(QRect(midX - 2, f.y, 5, f.h), white);
  p.fillRect(QRect(f.x, midY - 1, f.w, 3), red);
  p.fillRect(QRect(midX - 1, f.y, 3, f.h), red);
  p.restore();
}

void Switzerland(QPainter& p, const FlagBox& f) {
  const QColor red(218, 41, 28), white(255, 255, 255);
  p.fillRect(QRect(f.x, f.y, f.w, f.h), red);
  const int cx = f.x + f.w / 2, cy = f.y + f.h / 2;
  p.fillRect(QRect(cx - 1, cy - 5, 3, 11), white);
  p.fillRect(QRect(cx - 5, cy - 1, 11, 3), white);
}

QImage FlagsEnglish() {
  QImage img = Blank(53, 20);
  QPainter p(&img);
  const FlagBox us{1, 3, 23, 13}, uk{28, 3, 23, 13};
  UnitedStates(p, us);
  Edge(p, us);
  UnitedKingdom(p, uk);
  Edge(p, uk);
  return img;
}

QImage FlagsGerman() {
  QImage img = Blank(80, 20);
  QPainter p(&img);
  const FlagBox at{1, 2, 22, 15}, de{30, 2, 25, 15}, ch{62, 2, 15, 15};
  Stripes(p, at, {{5, QColor(200, 16, 46)}, {5, QColor(255, 255, 255)}, {5, QColor(200, 16, 46)}});
  Edge(p, at);
  Stripes(p, de, {{5, QColor(0, 0, 0)}, {5, QColor(221, 0, 0)}, {5, QColor(255, 206, 0)}});
  Edge(p, de);
  Switzerland(p, ch);
  Edge(p, ch);
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  const QImage back = BackArrow(), off = SoundOff(), on = SoundOn(), tick18 = Tick(18);
  const std::pair<const char*, QImage> glyphs[] = {
      {"btn_restart.png", Bomb()},
      {"btn_back.png", back},
      {"btn_back_disabled.png", Greyed(back)},
      // The button is up while sound is off: the muted speaker; down shows it playing.
      {"btn_sound_up.png", off},
      {"btn_sound_disabled.png", Greyed(off)},
      {"btn_sound_pressed.png", ShiftedDarker(on, 1, 1, 0.8)},
      {"btn_sound_down.png", on},
      {"btn_pegs.png", Pegs()},
      {"btn_step.png", Footprints()},
      {"btn_exit.png", Door()},
      {"btn_tongue.png", Lips()},
      {"btn_help.png", HelpBall()},
      {"btn_info.png", InfoBall()},
      {"btn_zorbel.png", ZorbelLogo()},
      {"tick.png", Tick(20)},
      {"stop.png", StopSign()},
      {"tick18.png", tick18},
      {"tick18_disabled.png", Greyed(tick18)},
      {"flags_en.png", FlagsEnglish()},
      {"flags_de.png", FlagsGerman()},
  };
  for (const auto& [name, img] : glyphs) {
    const QString path = out.filePath(QString::fromLatin1(name));
    if (!img.convertToFormat(QImage::Format_ARGB32).save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
