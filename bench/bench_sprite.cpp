// The lifted peg's cost per mouse move: on a plain bitmap (the pixel work alone) and on a
// shown paint box (with the repaint each move makes).
#include "game/sprite.h"
#include "platform/paint_box.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace platform;
using zorp::tSprite;

namespace {

constexpr int BoxW = 500, BoxH = 333;

struct Sheet {
  TBitmap bitmap{48, 24};  // picture at (0, 0), mask at (24, 0)
  Sheet() {
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) {
        const bool inside = (x - 12) * (x - 12) + (y - 12) * (y - 12) < 100;
        bitmap.SetPixel(x, y, inside ? 0xFFC04020u : 0xFF000000u);
        bitmap.SetPixel(24 + x, y, inside ? 0xFF000000u : 0xFFFFFFFFu);
      }
  }
};

void FillScene(TCanvas& canvas) {
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) canvas.Image().setPixel(x, y, 0xFF000000u | (x * 977 + y * 131) % 0xFFFFFF);
}

// A player's drag: 100 moves of 3 to 8 pixels, turning at the box's edges.
std::vector<QPoint> PlayerPath() {
  std::vector<QPoint> path;
  int x = 40, y = 40, sx = 1, sy = 1;
  unsigned r = 12345;
  for (int i = 0; i < 100; ++i) {
    r = r * 1103515245u + 12345u;
    const int step = 3 + int((r >> 16) % 6);
    if (x + sx * step > BoxW - 10 || x + sx * step < 10) sx = -sx;
    if (y + sy * (step / 2) > BoxH - 10 || y + sy * (step / 2) < 10) sy = -sy;
    x += sx * step;
    y += sy * (step / 2);
    path.emplace_back(x, y);
  }
  return path;
}

std::unique_ptr<TPaintBox> ShownBox(QWidget& window) {
  window.resize(BoxW, BoxH);
  auto box = std::make_unique<TPaintBox>(&window, 0, 0, BoxW, BoxH);
  FillScene(*box);
  window.show();
  QCoreApplication::processEvents();
  return box;
}

void NearMove(benchmark::State& state, TCanvas& canvas) {
  Sheet sheet;
  tSprite sprite(canvas, 24, 24);
  sprite.SetMask(sheet.bitmap, 24, 0);
  sprite.SetImage(sheet.bitmap, 0, 0);
  sprite.MoveTo(200, 150);
  sprite.Show();
  sprite.StartDrag(212, 162);
  int step = 5;
  for (auto _ : state) {
    sprite.DragTo(212 + step, 162 + step / 2);
    step = -step;
  }
}

void Drag(benchmark::State& state, TCanvas& canvas) {
  Sheet sheet;
  const std::vector<QPoint> path = PlayerPath();
  for (auto _ : state) {
    tSprite sprite(canvas, 24, 24);
    sprite.SetMask(sheet.bitmap, 24, 0);
    sprite.SetImage(sheet.bitmap, 0, 0);
    sprite.MoveTo(28, 28);
    sprite.Show();
    sprite.StartDrag(40, 40);
    for (const QPoint& p : path) sprite.DragTo(p.x(), p.y());
    sprite.EndDrag();
    sprite.Hide();
  }
}

void BM_NearMove_Bitmap(benchmark::State& state) {
  TBitmap canvas(BoxW, BoxH);
  FillScene(canvas);
  NearMove(state, canvas);
}
BENCHMARK(BM_NearMove_Bitmap);

void BM_NearMove_PaintBox(benchmark::State& state) {
  QWidget window;
  auto box = ShownBox(window);
  NearMove(state, *box);
}
BENCHMARK(BM_NearMove_PaintBox);

void BM_Drag100_Bitmap(benchmark::State& state) {
  TBitmap canvas(BoxW, BoxH);
  FillScene(canvas);
  Drag(state, canvas);
}
BENCHMARK(BM_Drag100_Bitmap);

void BM_Drag100_PaintBox(benchmark::State& state) {
  QWidget window;
  auto box = ShownBox(window);
  Drag(state, *box);
}
BENCHMARK(BM_Drag100_PaintBox);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);  // a paint box is a widget
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
