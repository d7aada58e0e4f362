// Jump legality, the goal and dead-end tests, the move rule and the move limit.
#include "game/core/rules.h"

#include <QTest>

using namespace zorp;

namespace {
// A board whose on-board cells all hold `fill` in Start and Goal; pegs are placed by the cases.
TBoardRec MakeBoard(int size, int layout, int diagonal, std::uint8_t fill = EmptyHole) {
  TBoardRec b{};
  b.Size = static_cast<std::uint8_t>(size);
  b.Layout = static_cast<std::uint8_t>(layout);
  b.Diagonal = static_cast<std::uint8_t>(diagonal);
  for (int i = 0; i < CellCount; ++i)
    if (IsOnBoard(b, i)) b.Start[i] = b.Goal[i] = fill;
  return b;
}
}  // namespace

class TestRules : public QObject {
  Q_OBJECT
 private slots:
  void isValidJump_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("diagonal");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("overCode");
    QTest::addColumn<int>("toCode");
    QTest::addColumn<int>("jumped");  // -1: refused
    // Square 9 x 9, from cell 40 (row 4, column 4).
    QTest::newRow("right over peg") << 0 << 0 << 40 << 42 << 2 << 1 << 41;
    QTest::newRow("up over kind 2") << 0 << 0 << 40 << 22 << 3 << 1 << 31;
    QTest::newRow("over empty hole") << 0 << 0 << 40 << 42 << 1 << 1 << -1;
    QTest::newRow("over no hole") << 0 << 0 << 40 << 42 << 0 << 1 << -1;
    QTest::newRow("onto peg") << 0 << 0 << 40 << 42 << 2 << 2 << -1;
    QTest::newRow("onto no hole") << 0 << 0 << 40 << 42 << 2 << 0 << -1;
    QTest::newRow("diagonal refused") << 0 << 0 << 40 << 20 << 2 << 1 << -1;
    QTest::newRow("diagonal allowed") << 0 << 1 << 40 << 20 << 2 << 1 << 30;
    QTest::newRow("diagonal flag 5") << 0 << 5 << 40 << 60 << 2 << 1 << 50;
    QTest::newRow("three away") << 0 << 0 << 40 << 43 << 2 << 1 << -1;
    QTest::newRow("no target") << 0 << 0 << 40 << -1 << 2 << 1 << -1;
    QTest::newRow("own cell") << 0 << 0 << 40 << 40 << 2 << 1 << -1;
    // Hexagonal 9, from cell 49 (odd row 5, column 4): all six directions, Diagonal ignored.
    QTest::newRow("hex right") << 1 << 0 << 49 << 51 << 2 << 1 << 50;
    QTest::newRow("hex up-right") << 1 << 0 << 49 << 32 << 2 << 1 << 41;
    QTest::newRow("hex up-left") << 1 << 0 << 49 << 30 << 3 << 1 << 40;
    QTest::newRow("hex left") << 1 << 0 << 49 << 47 << 2 << 1 << 48;
    QTest::newRow("hex down-left") << 1 << 1 << 49 << 66 << 2 << 1 << 58;
    QTest::newRow("hex down-right") << 1 << 0 << 49 << 68 << 2 << 1 << 59;
    QTest::newRow("hex straight up") << 1 << 0 << 49 << 31 << 2 << 1 << -1;
  }
  void isValidJump() {
    QFETCH(int, layout);
    QFETCH(int, diagonal);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, overCode);
    QFETCH(int, toCode);
    QFETCH(int, jumped);
    const TBoardRec b = MakeBoard(9, layout, diagonal, PegKind1);
    TCells pos = b.Start;
    pos[from] = EmptyHole;  // the lifted peg
    if (to >= 0) pos[to] = static_cast<std::uint8_t>(toCode);
    // The cell between, when there is one, gets the code under test.
    const int d = FindDirection(b, from, to);
    if (d >= 0) pos[OverCell(b, from, d)] = static_cast<std::uint8_t>(overCode);
    int over = -7;
    QCOMPARE(IsValidJump(b, pos, from, to, &over), jumped >= 0);
    if (jumped >= 0) QCOMPARE(over, jumped);
  }

  void targetOffBoardRefused() {
    // Size 5 square: cell 3 (row 0, column 3) jumping right would land on column 5, off the board.
    TBoardRec b = MakeBoard(5, 0, 0, PegKind1);
    TCells pos = b.Start;
    pos[3] = EmptyHole;
    pos[5] = EmptyHole;  // a damaged record's hole off the board
    QVERIFY(!IsValidJump(b, pos, 3, 5));
    pos[1] = EmptyHole;
    QVERIFY(IsValidJump(b, pos, 3, 1));
  }

  void isSolved() {
    TBoardRec b = MakeBoard(5, 0, 0);  // goal without pegs: one peg left anywhere
    TCells pos = b.Start;
    pos[20] = PegKind2;
    QVERIFY(IsSolved(b, pos));
    pos[12] = PegKind1;
    QVERIFY(!IsSolved(b, pos));

    b.Goal[12] = PegKind1;  // a goal with a peg must be matched exactly, kind included
    pos = b.Start;
    pos[12] = PegKind2;
    QVERIFY(!IsSolved(b, pos));
    pos[12] = PegKind1;
    QVERIFY(IsSolved(b, pos));
    pos[44] = PegKind1;  // row 4, column 8: off the 5 x 5 board, never compared
    QVERIFY(IsSolved(b, pos));
    pos[13] = PegKind1;
    QVERIFY(!IsSolved(b, pos));
  }

  void emptyPositionAgainstEmptyGoal() {
    // Cell for cell an empty position equals an empty goal: the fallback-board case.
    const TBoardRec b = MakeBoard(5, 0, 0);
    QVERIFY(IsSolved(b, b.Start));
  }

  void noMovesLeft() {
    TBoardRec b = MakeBoard(5, 0, 0);  // row 2 is cells 18 to 22
    TCells pos = b.Start;
    pos[20] = PegKind1;
    QVERIFY(NoMovesLeft(b, pos));  // a single peg
    pos[21] = PegKind2;
    QVERIFY(!NoMovesLeft(b, pos));  // 20 over 21 onto 22
    pos[18] = pos[19] = pos[22] = PegKind1;
    QVERIFY(NoMovesLeft(b, pos));  // a full row with empty rows around it
    pos = b.Start;
    pos[10] = PegKind1;
    pos[20] = PegKind1;  // diagonal neighbours, 30 and 0 empty
    QVERIFY(NoMovesLeft(b, pos));
    b.Diagonal = 1;
    QVERIFY(!NoMovesLeft(b, pos));
    const TBoardRec h = MakeBoard(5, 1, 0);
    pos = h.Start;
    pos[0] = PegKind1;
    pos[9] = PegKind1;  // hexagonal: down-right of 0 is 9, then 19
    QVERIFY(!NoMovesLeft(h, pos));
  }

  void countMove() {
    std::uint8_t moves = 0, last = NoLastTo;
    CountMove(moves, last, 10, 12);  // a -> b
    CountMove(moves, last, 12, 30);  // b -> c: same move
    QCOMPARE(int(moves), 1);
    QCOMPARE(int(last), 30);
    CountMove(moves, last, 40, 42);  // x -> y
    CountMove(moves, last, 42, 44);  // y -> z
    QCOMPARE(int(moves), 2);
    moves = 255;
    CountMove(moves, last, 0, 2);
    QCOMPARE(int(moves), 0);  // 8-bit wrap
  }

  void moveLimit_data() {
    QTest::addColumn<int>("startPegs");
    QTest::addColumn<int>("goalPegs");
    QTest::addColumn<int>("solMoves");
    QTest::addColumn<int>("limit");
    QTest::newRow("32 pegs, empty goal") << 32 << 0 << 0 << 31;
    QTest::newRow("stored solution") << 32 << 0 << 18 << 18;
    QTest::newRow("10 to 3") << 10 << 3 << 0 << 7;
    QTest::newRow("empty board wraps") << 0 << 0 << 0 << 255;
  }
  void moveLimit() {
    QFETCH(int, startPegs);
    QFETCH(int, goalPegs);
    QFETCH(int, solMoves);
    QFETCH(int, limit);
    TBoardRec b = MakeBoard(9, 0, 0);
    for (int i = 0; i < startPegs; ++i) b.Start[i] = PegKind1;
    for (int i = 0; i < goalPegs; ++i) b.Goal[80 - i] = PegKind2;
    b.SolMoves = static_cast<std::uint8_t>(solMoves);
    QCOMPARE(int(MoveLimit(b)), limit);
  }

  void fallbackBoardLimit() {
    TBoardRec b{};
    ClearBoard(b);
    QCOMPARE(int(MoveLimit(b)), 255);
  }
};

QTEST_APPLESS_MAIN(TestRules)
#include "test_rules.moc"
