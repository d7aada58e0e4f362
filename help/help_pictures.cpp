// Draws the two small pictures of the help pages: a jump, before and after, and the directions a
// peg may jump on each kind of board. Plain shapes only (no text), so the pictures fit both
// languages and come out the same on every run.
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRadialGradient>
#include <QString>
#include <cmath>
#include <cstdio>

namespace {

const QColor kWoodLight(0xd9, 0xa8, 0x6c);
const QColor kWoodDark(0xa8, 0x6f, 0x3a);
const QColor kArrow(0xff, 0xf4, 0xb0);
const QColor kArrowEdge(0x5a, 0x2d, 0x00);
constexpr double kHole = 7.0;  // radius of a hole
constexpr double kPeg = 9.0;   // radius of a peg

void Panel(QPainter& p, const QRectF& r) {
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, kWoodLight);
  g.setColorAt(1, kWoodDark);
  p.setPen(QPen(QColor(0x6b, 0x3e, 0x16), 1.5));
  p.setBrush(g);
  p.drawRoundedRect(r, 8, 8);
}

void Hole(QPainter& p, QPointF c) {
  QRadialGradient g(c + QPointF(1.5, 1.5), kHole);
  g.setColorAt(0, QColor(0x3a, 0x22, 0x0c));
  g.setColorAt(1, QColor(0x1c, 0x10, 0x04));
  p.setPen(QPen(QColor(0xf0, 0xcd, 0x98), 1.0));
  p.setBrush(g);
  p.drawEllipse(c, kHole, kHole);
}

void Peg(QPainter& p, QPointF c, QColor body) {
  QRadialGradient g(c + QPointF(-3, -3.5), kPeg * 1.3);
  g.setColorAt(0, Qt::white);
  g.setColorAt(0.25, body.lighter(130));
  g.setColorAt(1, body.darker(220));
  p.setPen(QPen(body.darker(300), 0.8));
  p.setBrush(g);
  p.drawEllipse(c, kPeg, kPeg);
}

// A bright arrow with a dark rim along path, its head at the path's end.
void Arrow(QPainter& p, const QPainterPath& path, double width = 3.0) {
  const QPointF tip = path.pointAtPercent(1.0);
  const double angle = path.angleAtPercent(1.0) * M_PI / 180.0;
  const QPointF back(-std::cos(angle), std::sin(angle));  // angleAtPercent runs counter-clockwise
  const QPointF side(-back.y(), back.x());
  QPainterPath head;
  head.moveTo(tip);
  head.lineTo(tip + back * 9 + side * 5);
  head.lineTo(tip + back * 9 - side * 5);
  head.closeSubpath();
  p.setBrush(Qt::NoBrush);
  for (const auto& [colour, w] : {std::pair{kArrowEdge, width + 2.5}, std::pair{kArrow, width}}) {
    p.setPen(QPen(colour, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath shaft;
    shaft.addPath(path);
    p.drawPath(shaft);
    p.setBrush(colour);
    p.drawPath(head);
    p.setBrush(Qt::NoBrush);
  }
}

QPainterPath Line(QPointF a, QPointF b) {
  QPainterPath path(a);
  path.lineTo(b);
  return path;
}

const QColor kRed(0xc8, 0x24, 0x1c);
const QColor kBlue(0x20, 0x5c, 0xc8);

QImage JumpPicture() {
  QImage img(360, 96, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  constexpr double pitch = 34;
  const double y = 54;
  // Before: a peg, its neighbour, the empty hole.
  Panel(p, QRectF(8, 22, 130, 64));
  const double x0 = 39;
  for (int i = 0; i < 3; ++i) Hole(p, QPointF(x0 + i * pitch, y));
  Peg(p, QPointF(x0, y), kRed);
  Peg(p, QPointF(x0 + pitch, y), kBlue);
  QPainterPath hop(QPointF(x0, y - 12));
  hop.cubicTo(QPointF(x0 + 10, y - 50), QPointF(x0 + 2 * pitch - 10, y - 50),
              QPointF(x0 + 2 * pitch, y - 14));
  Arrow(p, hop);
  // Then.
  QPainterPath then(QPointF(152, y));
  then.lineTo(QPointF(206, y));
  Arrow(p, then, 5.0);
  // After: the peg has landed, the jumped one crumbles away.
  Panel(p, QRectF(222, 22, 130, 64));
  const double x1 = 253;
  for (int i = 0; i < 3; ++i) Hole(p, QPointF(x1 + i * pitch, y));
  Peg(p, QPointF(x1 + 2 * pitch, y), kRed);
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue.darker(120));
  // Crumbs: a fixed scatter, so every build draws the same picture.
  static const double kCrumbs[][3] = {{-6, -4, 1.6}, {4, -7, 1.3}, {7, 2, 1.7}, {-3, 6, 1.4},
                                      {1, 0, 1.1},   {-8, 3, 1.0}, {5, 8, 1.0}, {9, -3, 1.2}};
  for (const auto& c : kCrumbs) p.drawEllipse(QPointF(x1 + pitch + c[0], y + c[1]), c[2], c[2]);
  return img;
}

// One board kind: a centre peg, the cells around it, arrows to every cell it may reach.
void Directions(QPainter& p, double left, bool hex, bool diagonal) {
  constexpr double pitch = 21;
  const QPointF centre(left + 58, 66);
  Panel(p, QRectF(left + 2, 4, 112, 124));
  auto at = [&](int row, double col) { return centre + QPointF(col * pitch, row * (hex ? 19 : pitch)); };
  for (int row = -2; row <= 2; ++row) {
    const bool odd = hex && (row % 2 != 0);
    const int n = odd ? 4 : 5;
    for (int i = 0; i < n; ++i) Hole(p, at(row, (odd ? -1.5 : -2.0) + i));
  }
  struct Step { int row; double col; };
  const Step square[] = {{0, 2}, {0, -2}, {2, 0}, {-2, 0}};
  const Step diag[] = {{2, 2}, {2, -2}, {-2, 2}, {-2, -2}};
  const Step hexSteps[] = {{0, 2}, {0, -2}, {2, 1}, {2, -1}, {-2, 1}, {-2, -1}};
  auto jumps = [&](const Step* s, int n) {
    for (int i = 0; i < n; ++i) Peg(p, at(s[i].row / 2, s[i].col / 2), kBlue);
    Peg(p, centre, kRed);
    for (int i = 0; i < n; ++i) {
      const QPointF to = at(s[i].row, s[i].col);
      const QPointF d = to - centre;
      const double len = std::hypot(d.x(), d.y());
      Arrow(p, Line(centre + d * (11 / len), to - d * (3 / len)), 2.2);
    }
  };
  if (hex) {
    jumps(hexSteps, 6);
  } else if (diagonal) {
    Step all[8];
    for (int i = 0; i < 4; ++i) all[i] = square[i], all[4 + i] = diag[i];
    jumps(all, 8);
  } else {
    jumps(square, 4);
  }
}

QImage DirectionsPicture() {
  QImage img(360, 132, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Directions(p, 0, false, false);
  Directions(p, 122, false, true);
  Directions(p, 244, true, false);
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]) + '/';
  if (!JumpPicture().save(dir + "jump.png", "PNG") ||
      !DirectionsPicture().save(dir + "directions.png", "PNG")) {
    std::fprintf(stderr, "cannot write the help pictures to %s\n", argv[1]);
    return 1;
  }
  return 0;
}
