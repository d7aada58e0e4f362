// Reading a full collection, and the dead-end test on a full 9 x 9 position.
#include "game/core/collection.h"
#include "game/core/rules.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zorp;

namespace {
TBoardRec FullBoard() {
  TBoardRec b{};
  b.Size = 9;
  for (int i = 0; i < CellCount; ++i) b.Start[i] = b.Goal[i] = PegKind1;
  return b;
}

void BM_LoadBoards200(benchmark::State& state) {
  QTemporaryDir dir;
  const QString name = dir.filePath("zorp.dat");
  {
    QFile f(name);
    f.open(QIODevice::WriteOnly);
    const TBoardRec b = FullBoard();
    for (int k = 0; k < 200; ++k) f.write(reinterpret_cast<const char*>(&b), sizeof b);
  }
  static TBoardCollection collection;
  TBoardRec board{};
  for (auto _ : state) {
    int level = 1;
    LoadBoards(name, 0, collection, level, board);
    benchmark::DoNotOptimize(collection.BoardCount);
  }
}
BENCHMARK(BM_LoadBoards200);

// Worst case: every cell a peg, so no jump exists and every direction of every cell is tried.
void BM_NoMovesLeftFull(benchmark::State& state) {
  TBoardRec b = FullBoard();
  b.Diagonal = 1;
  for (auto _ : state) benchmark::DoNotOptimize(NoMovesLeft(b, b.Start));
}
BENCHMARK(BM_NoMovesLeftFull);
}  // namespace

BENCHMARK_MAIN();
