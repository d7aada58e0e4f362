// The game's mascot, a cartoon light bulb, and the glossy pegs it plays with.
#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include "tools/artwork/pictures/art.h"

namespace zorp::pictures {

namespace {

const QColor Ink(70, 40, 12);  // outlines; never pure black, a mask relies on that
const QColor EyeInk(48, 28, 14);
const QColor MouthInside(150, 30, 28);
const QColor Tongue(240, 110, 110);
const QColor Lid(246, 186, 40);

QPainterPath Glass() {
  QPainterPath globe;
  globe.addEllipse(QPointF(30, 33), 26, 26);
  QPainterPath neck;
  neck.moveTo(10.5, 47);
  neck.cubicTo(17, 56, 19, 61, 19, 68);
  neck.lineTo(41, 68);
  neck.cubicTo(41, 61, 43, 56, 49.5, 47);
  neck.closeSubpath();
  return globe.united(neck);
}

QPainterPath Base() {
  QPainterPath base;
  base.addRoundedRect(QRectF(17.5, 66, 25, 20), 4, 4);
  return base;
}

QPainterPath Tip() {
  QPainterPath tip;
  tip.moveTo(22, 85);
  tip.lineTo(38, 85);
  tip.cubicTo(38, 93, 35, 94, 30, 94);
  tip.cubicTo(25, 94, 22, 93, 22, 85);
  tip.closeSubpath();
  return tip;
}

constexpr double OutlineWidth = 2.6;

QPen InkPen(double w, QColor c = EyeInk) {
  return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Eye(QPainter &p, QPointF c, double rx, double ry) {
  p.setPen(Qt::NoPen);
  p.setBrush(EyeInk);
  p.drawEllipse(c, rx, ry);
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(c + QPointF(-rx * 0.35, -ry * 0.4), rx * 0.38, rx * 0.38);
}

void Brow(QPainter &p, QPointF a, QPointF ctrl, QPointF b) {
  QPainterPath path(a);
  path.quadTo(ctrl, b);
  p.setBrush(Qt::NoBrush);
  p.setPen(InkPen(2.0));
  p.drawPath(path);
}

void Cheeks(QPainter &p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 120, 80, 70));
  p.drawEllipse(QPointF(13.5, 40), 4.5, 3);
  p.drawEllipse(QPointF(46.5, 40), 4.5, 3);
}

void Face(QPainter &p, int face) {
  switch (face) {
    case 0: {  // laughing, mouth wide open
      Cheeks(p);
      p.setBrush(Qt::NoBrush);
      p.setPen(InkPen(2.6));
      for (double x : {21.0, 39.0}) {
        QPainterPath eye(QPointF(x - 5, 30));
        eye.quadTo(x, 23, x + 5, 30);
        p.drawPath(eye);
      }
      QPainterPath mouth(QPointF(16, 37));
      mouth.lineTo(44, 37);
      mouth.cubicTo(44, 53, 16, 53, 16, 37);
      mouth.closeSubpath();
      p.setPen(Qt::NoPen);
      p.setBrush(MouthInside);
      p.drawPath(mouth);
      p.save();
      p.setClipPath(mouth);
      p.setBrush(Tongue);
      p.drawEllipse(QPointF(30, 50), 9, 5.5);
      p.setBrush(QColor(255, 255, 250));
      p.drawRect(QRectF(16, 36, 28, 3.2));
      p.restore();
      p.setBrush(Qt::NoBrush);
      p.setPen(InkPen(2.0));
      p.drawPath(mouth);
      break;
    }
    case 1: {  // smiling
      Cheeks(p);
      Eye(p, QPointF(21, 28), 3.2, 4.4);
      Eye(p, QPointF(39, 28), 3.2, 4.4);
      QPainterPath smile(QPointF(18, 39));
      smile.quadTo(30, 50, 42, 39);
      p.setBrush(Qt::NoBrush);
      p.setPen(InkPen(2.6));
      p.drawPath(smile);
      break;
    }
    case 2: {  // grinning, two front teeth showing
      Cheeks(p);
      Eye(p, QPointF(21, 27.5), 3.2, 4.2);
      Eye(p, QPointF(39, 27.5), 3.2, 4.2);
      Brow(p, QPointF(16, 20), QPointF(21, 17), QPointF(26, 19.5));
      Brow(p, QPointF(34, 19.5), QPointF(39, 17), QPointF(44, 20));
      QPainterPath mouth(QPointF(15, 37));
      mouth.quadTo(30, 43, 45, 37);
      mouth.quadTo(30, 57, 15, 37);
      mouth.closeSubpath();
      p.setPen(Qt::NoPen);
      p.setBrush(MouthInside);
      p.drawPath(mouth);
      p.save();
      p.setClipPath(mouth);
      p.setBrush(Tongue);
      p.drawEllipse(QPointF(30, 50), 8, 4.5);
      p.setBrush(QColor(255, 255, 250));
      p.setPen(QPen(QColor(150, 120, 90), 0.8));
      p.drawRect(QRectF(25.6, 38, 4.4, 6.2));
      p.drawRect(QRectF(30.0, 38, 4.4, 6.2));
      p.restore();
      p.setBrush(Qt::NoBrush);
      p.setPen(InkPen(2.0));
      p.drawPath(mouth);
      break;
    }
    case 3: {  // uneasy: worried brows, wavy mouth, a drop of sweat
      Eye(p, QPointF(21, 29), 3.0, 4.2);
      Eye(p, QPointF(39, 29), 3.0, 4.2);
      Brow(p, QPointF(15.5, 22.5), QPointF(21, 21.5), QPointF(25.5, 18.5));
      Brow(p, QPointF(34.5, 18.5), QPointF(39, 21.5), QPointF(44.5, 22.5));
      QPainterPath wave(QPointF(18, 43));
      wave.quadTo(21, 38.5, 24, 43);
      wave.quadTo(27, 47.5, 30, 43);
      wave.quadTo(33, 38.5, 36, 43);
      wave.quadTo(39, 47.5, 42, 43);
      p.setBrush(Qt::NoBrush);
      p.setPen(InkPen(2.4));
      p.drawPath(wave);
      QPainterPath drop(QPointF(48, 17));
      drop.cubicTo(50.5, 22, 52, 24, 52, 26);
      drop.cubicTo(52, 28.6, 44, 28.6, 44, 26);
      drop.cubicTo(44, 24, 45.5, 22, 48, 17);
      p.setPen(QPen(QColor(40, 90, 170), 1.2));
      p.setBrush(QColor(150, 210, 255));
      p.drawPath(drop);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 255, 255));
      p.drawEllipse(QPointF(46.6, 25.3), 1.0, 1.3);
      break;
    }
    case 4: {  // doubtful: half-closed eyes, one brow up, mouth pulled aside
      for (double x : {21.0, 39.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(QPointF(x, 29), 4.6, 4.2);
        p.setBrush(EyeInk);
        p.drawEllipse(QPointF(x + 0.8, 30.5), 2.6, 2.6);
        p.setBrush(Lid);
        p.drawChord(QRectF(x - 5.6, 24.2, 11.2, 10.4), 0, 180 * 16);
        p.setPen(InkPen(1.8));
        p.drawLine(QPointF(x - 5.2, 29.4), QPointF(x + 5.2, 29.4));
        p.setBrush(Qt::NoBrush);
        p.setPen(InkPen(1.2, Ink));
        p.drawEllipse(QPointF(x, 29), 4.6, 4.2);
      }
      Brow(p, QPointF(16, 22.5), QPointF(21, 21.5), QPointF(26, 22.5));
      Brow(p, QPointF(34, 19), QPointF(39, 13.5), QPointF(44.5, 18));
      QPainterPath mouth(QPointF(22, 44));
      mouth.cubicTo(27, 42.5, 33, 44.5, 39, 41.5);
      p.setBrush(Qt::NoBrush);
      p.setPen(InkPen(2.4));
      p.drawPath(mouth);
      break;
    }
    default: {  // surprised
      for (double x : {21.0, 39.0}) {
        p.setPen(InkPen(1.3, Ink));
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(QPointF(x, 28), 4.8, 5.6);
        Eye(p, QPointF(x, 28.8), 2.5, 3.0);
      }
      Brow(p, QPointF(15.5, 18.5), QPointF(21, 14), QPointF(26, 17.5));
      Brow(p, QPointF(34, 17.5), QPointF(39, 14), QPointF(44.5, 18.5));
      p.setPen(InkPen(2.0));
      p.setBrush(MouthInside);
      p.drawEllipse(QPointF(30, 44), 4.2, 5.2);
      break;
    }
  }
}

}  // namespace

QPainterPath BulbShape() {
  QPainterPath whole = Glass().united(Base()).united(Tip());
  QPainterPathStroker stroker;
  stroker.setWidth(OutlineWidth);
  stroker.setJoinStyle(Qt::RoundJoin);
  return whole.united(stroker.createStroke(whole)).simplified();
}

void PaintBulb(QPainter &p, int face) {
  p.save();
  p.setClipPath(BulbShape(), Qt::IntersectClip);
  const QPainterPath glass = Glass();

  p.setPen(InkPen(OutlineWidth, Ink));
  p.setBrush(QColor(120, 110, 100));
  p.drawPath(Tip());
  QLinearGradient metal(17, 0, 43, 0);
  metal.setColorAt(0.0, QColor(120, 124, 132));
  metal.setColorAt(0.3, QColor(235, 238, 242));
  metal.setColorAt(0.55, QColor(190, 195, 202));
  metal.setColorAt(1.0, QColor(105, 110, 118));
  p.setBrush(metal);
  p.drawPath(Base());
  p.setPen(InkPen(1.6, QColor(80, 70, 62)));
  for (double y : {72.5, 77.5, 82.5}) {
    QPainterPath thread(QPointF(18.5, y - 1.2));
    thread.quadTo(30, y + 1.6, 41.5, y - 1.2);
    p.drawPath(thread);
  }

  QRadialGradient glow(QPointF(30, 33), 30, QPointF(22, 22));
  glow.setColorAt(0.0, QColor(255, 255, 228));
  glow.setColorAt(0.3, QColor(255, 246, 120));
  glow.setColorAt(0.75, QColor(255, 214, 40));
  glow.setColorAt(1.0, QColor(238, 160, 20));
  p.setPen(InkPen(OutlineWidth, Ink));
  p.setBrush(glow);
  p.drawPath(glass);

  p.save();
  p.setClipPath(glass, Qt::IntersectClip);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 170));
  p.translate(15.5, 19);
  p.rotate(-40);
  p.drawEllipse(QPointF(0, 0), 7.5, 3.6);
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(QPointF(10.3, 30.5), 1.6, 1.6);

  Face(p, face);
  p.restore();
}

void PaintPeg(QPainter &p, QPointF c, double r, QColor colour) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawEllipse(c + QPointF(r * 0.25, r * 0.35), r * 1.02, r * 0.95);
  QRadialGradient g(c, r, c + QPointF(-r * 0.4, -r * 0.45));
  g.setColorAt(0.0, colour.lighter(190));
  g.setColorAt(0.35, colour);
  g.setColorAt(1.0, colour.darker(230));
  p.setBrush(g);
  p.drawEllipse(c, r, r);
  p.setBrush(QColor(255, 255, 255, 220));
  p.drawEllipse(c + QPointF(-r * 0.38, -r * 0.42), r * 0.26, r * 0.2);
  p.restore();
}

void PaintHole(QPainter &p, QPointF c, double r) {
  p.save();
  QRadialGradient g(c + QPointF(r * 0.3, r * 0.35), r * 1.1);
  g.setColorAt(0.0, QColor(120, 72, 34));
  g.setColorAt(0.7, QColor(70, 38, 16));
  g.setColorAt(1.0, QColor(40, 20, 8));
  p.setPen(QPen(QColor(255, 225, 170, 120), r * 0.18));
  p.setBrush(g);
  p.drawEllipse(c, r, r);
  p.restore();
}

}  // namespace zorp::pictures
