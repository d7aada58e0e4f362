// Small drawing helpers shared by the picture generators.
#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <QVector>
#include <functional>

namespace zorp::pictures {

// Fractal value noise in [0, 1) from integer hashing, the same on every machine.
double Noise(double x, double y, unsigned seed, int octaves);

// Paints at Scale times the size with antialiasing and averages each Scale x Scale block, which
// gives cleaner small pictures than drawing at the final size.
inline constexpr int Scale = 4;
QImage Supersampled(int width, int height, const std::function<void(QPainter &)> &paint);
QImage Downsample(const QImage &big, int factor);

// A picture in the standard palette from pixel art, one character a pixel: the character at
// keys[i] stands for colour i; a nonzero clear stands for a transparent 17th entry.
QImage FromArt(const QVector<const char *> &rows, const QString &keys, char clear = 0);
QVector<QRgb> Vga16Table();

// 256-colour picture: median-cut palette, nearest colour, no dithering (flat cartoon colours).
QImage To256Colours(const QImage &image);

// A 16-colour Windows icon with its transparency mask (Qt's own writer makes 32-bit icons).
bool WriteIco16(const QImage &indexed, int transparent, const QString &path);

// The cartoon light bulb in its 60 x 98 cell; face 0 to 5.
QPainterPath BulbShape();
void PaintBulb(QPainter &p, int face);

// A glossy peg standing at centre c with radius r.
void PaintPeg(QPainter &p, QPointF c, double r, QColor colour);
// A hole drilled into wood.
void PaintHole(QPainter &p, QPointF c, double r);

}  // namespace zorp::pictures
