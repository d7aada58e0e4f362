// The record layout, the on-board rule, the direction tables and ClearBoard.
#include "game/core/board.h"

#include <QTest>
#include <cstring>
#include <set>

using namespace zorp;

namespace {
TBoardRec MakeBoard(int size, int layout) {
  TBoardRec b{};
  b.Size = static_cast<std::uint8_t>(size);
  b.Layout = static_cast<std::uint8_t>(layout);
  return b;
}
int OnBoardCount(const TBoardRec& b) {
  int n = 0;
  for (int i = 0; i < CellCount; ++i) n += IsOnBoard(b, i);
  return n;
}
}  // namespace

class TestBoard : public QObject {
  Q_OBJECT
 private slots:
  void onBoardCounts_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("square");
    QTest::addColumn<int>("hexagonal");
    const int sq[] = {1, 4, 9, 16, 25, 36, 49, 64, 81};
    const int hx[] = {1, 3, 8, 14, 23, 33, 46, 60, 77};
    for (int n = 1; n <= 9; ++n)
      QTest::addRow("size %d", n) << n << sq[n - 1] << hx[n - 1];
  }
  void onBoardCounts() {
    QFETCH(int, size);
    QFETCH(int, square);
    QFETCH(int, hexagonal);
    QCOMPARE(OnBoardCount(MakeBoard(size, 0)), square);
    QCOMPARE(OnBoardCount(MakeBoard(size, 1)), hexagonal);
    // Any other layout is hexagonal throughout.
    QCOMPARE(OnBoardCount(MakeBoard(size, 7)), hexagonal);
  }

  void onBoardCells() {
    const TBoardRec hex9 = MakeBoard(9, 1);
    for (int cell : {17, 35, 53, 71}) QVERIFY(!IsOnBoard(hex9, cell));
    const TBoardRec hex2 = MakeBoard(2, 1);
    QVERIFY(IsOnBoard(hex2, 0) && IsOnBoard(hex2, 1) && IsOnBoard(hex2, 9));
    QVERIFY(!IsOnBoard(hex2, 10));
    QVERIFY(!IsOnBoard(hex9, -1) && !IsOnBoard(hex9, 81));
  }

  void countPegsIgnoresOffBoard() {
    TBoardRec b = MakeBoard(3, 0);
    b.Start[0] = PegKind1;
    b.Start[1] = PegKind2;
    b.Start[2] = EmptyHole;
    b.Start[3] = PegKind1;   // row 0, column 3: off a 3 x 3 board
    b.Start[80] = PegKind2;  // off the board
    b.Start[20] = 200;       // odd codes of 2 or more are pegs too
    QCOMPARE(int(CountPegs(b.Start, b)), 3);
  }

  void referenceRows() {
    const std::array<int, 8> over8{41, 32, 31, 30, 39, 48, 49, 50};
    const std::array<int, 8> target8{42, 24, 22, 20, 38, 56, 58, 60};
    QCOMPARE(Over8[40], over8);
    QCOMPARE(Target8[40], target8);
    const std::array<int, 6> over6_40{41, 31, 30, 39, 48, 49}, target6_40{42, 23, 21, 38, 57, 59};
    const std::array<int, 6> over6_49{50, 41, 40, 48, 58, 59}, target6_49{51, 32, 30, 47, 66, 68};
    QCOMPARE(Over6[40], over6_40);
    QCOMPARE(Target6[40], target6_40);
    QCOMPARE(Over6[49], over6_49);
    QCOMPARE(Target6[49], target6_49);
    QCOMPARE(Over8[1][4], 0);
    QCOMPARE(Target8[1][4], -1);
    QCOMPARE(Over8[1][0], 2);
    QCOMPARE(Target8[1][0], 3);
    for (int cell : {17, 35, 53, 71})
      for (int d = 0; d < 6; ++d) {
        QCOMPARE(Over6[cell][d], -1);
        QCOMPARE(Target6[cell][d], -1);
      }
  }

  void tableProperties() {
    int edge8 = 0, edge6 = 0;
    for (int i = 0; i < CellCount; ++i) {
      std::set<int> targets8, targets6;
      for (int d = 0; d < 8; ++d) {
        if (Target8[i][d] != -1) {
          QVERIFY(Over8[i][d] != -1);
          QVERIFY(targets8.insert(Target8[i][d]).second);
        } else if (Over8[i][d] != -1) {
          ++edge8;
        }
      }
      for (int d = 0; d < 6; ++d) {
        if (Target6[i][d] != -1) {
          QVERIFY(Over6[i][d] != -1);
          QVERIFY(targets6.insert(Target6[i][d]).second);
        } else if (Over6[i][d] != -1) {
          ++edge6;
        }
      }
    }
    QCOMPARE(edge8, 96);
    QCOMPARE(edge6, 62);
  }

  void clearBoard() {
    TBoardRec b;
    std::memset(&b, 0xAB, sizeof b);
    ClearBoard(b);
    for (int i = 0; i < CellCount; ++i) {
      QCOMPARE(int(b.Start[i]), 0);
      QCOMPARE(int(b.Goal[i]), 0);
    }
    QCOMPARE(int(b.Size), 7);
    QCOMPARE(int(b.Layout), 0);
    QCOMPARE(int(b.Reserved164), 0);
    QCOMPARE(int(b.Diagonal), 0);
    for (const TBoardName& name : b.Names) {
      QCOMPARE(int(name.Len), 0);
      QCOMPARE(int(name.Chars[0]), 0xAB);
    }
    QCOMPARE(int(b.SolMoves), 0xAB);
    QCOMPARE(b.Solved, std::int16_t(0xABAB));
    QCOMPARE(int(b.Reserved632), 0xAB);
    QCOMPARE(int(b.Reserved640[91]), 0xAB);
  }

  void littleEndianSolved() {
    TBoardRec b{};
    b.Solved = 1;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&b);
    QCOMPARE(int(bytes[638]), 1);
    QCOMPARE(int(bytes[639]), 0);
  }
};

QTEST_APPLESS_MAIN(TestBoard)
#include "test_board.moc"
