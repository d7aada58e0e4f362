// Small drawing helpers for the button glyphs: pixel sprites, shaded balls, outlined shapes
// and the embossed grey form a disabled button shows.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <initializer_list>
#include <map>

namespace glyphs {

// A transparent premultiplied canvas; every glyph starts as one.
QImage Blank(int w, int h);

// Source-over of one pixel with coverage a (0..1); pixels off the canvas are ignored.
void Blend(QImage& img, int x, int y, QColor c, double a = 1.0);

// Pixel art: one string per row, '.' or ' ' is left alone, every other letter is looked up.
using Palette = std::map<char, QColor>;
void Sprite(QImage& img, int x, int y, std::initializer_list<const char*> rows, const Palette& pal);

// A ball lit from the upper left with a dark rim and a small highlight; the edge is sampled 4 x 4
// per pixel so it stays round at 8 pixels across.
void DrawBall(QImage& img, double cx, double cy, double r, QColor base);

// Fills a shape with a top-to-bottom gradient and traces it with a one-pixel outline.
void FillOutlined(QImage& img, const QPainterPath& shape, QColor top, QColor bottom, QColor outline,
                  double outlineWidth = 1.0);

// The disabled look of a bitmap button: the dark parts in grey over a white copy one pixel
// down and right, like an etched-in glyph.
QImage Greyed(const QImage& src);

// The same picture moved by (dx, dy) with its colours scaled by factor (1 keeps them).
QImage ShiftedDarker(const QImage& src, int dx, int dy, double factor);

}  // namespace glyphs
