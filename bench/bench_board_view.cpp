// Drawing all cells of a full 9 x 9 board, and one dissolve against its 28 paced ticks.
#include "game_harness.h"

#include "platform/core/ticks.h"

#include <benchmark/benchmark.h>

using namespace zorp;

namespace {
std::unique_ptr<fixture::Game> g_game;

void BM_DrawCells9x9(benchmark::State& state) {
  TBoardRec b = fixture::Board(9);
  for (int i = 0; i < CellCount; i += 2) b.Start[i] = PegKind1;
  g_game = std::make_unique<fixture::Game>(std::vector<TBoardRec>{b});
  for (auto _ : state) MainForm->DrawCells();
  g_game.reset();
}
BENCHMARK(BM_DrawCells9x9)->Unit(benchmark::kMicrosecond);

void BM_DissolveCell(benchmark::State& state) {
  g_game = std::make_unique<fixture::Game>(std::vector<TBoardRec>{fixture::Board(9)});
  std::uint32_t ticks = 0;
  for (auto _ : state) {
    const std::uint32_t t0 = platform::GetTickCount();
    MainForm->DissolveCell(40);
    ticks += platform::GetTickCount() - t0;
  }
  state.counters["ms_per_dissolve"] = benchmark::Counter(double(ticks) / double(state.iterations()));
  g_game.reset();
}
BENCHMARK(BM_DissolveCell)->Unit(benchmark::kMillisecond)->Iterations(20);
}  // namespace

int main(int argc, char** argv) {
  fixture::IsolateSettings();
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
