// The zorp.dat the build ships: every board plays its stored solution to its goal under the
// game's rules, and the compiler gives back the same bytes from its own text.
#include "game/core/board_text.h"
#include "game/core/rules.h"
#include "tools/boards/board_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <set>

using namespace zorp;

namespace {
QByteArray ReadFile(const QString& name) {
  QFile f(name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
bool AllZero(const void* p, std::size_t n) {
  const auto* b = static_cast<const std::uint8_t*>(p);
  return std::all_of(b, b + n, [](std::uint8_t x) { return x == 0; });
}
}  // namespace

class TestShippedBoards : public QObject {
  Q_OBJECT
  QByteArray dat_;
  std::vector<TBoardRec> boards_;

 private slots:
  void initTestCase() {
    dat_ = ReadFile(QStringLiteral(ZORP_APP_DIR "zorp.dat"));
    QCOMPARE(dat_.size() % qsizetype(BoardRecSize), 0);
    boards_.resize(std::size_t(dat_.size()) / BoardRecSize);
    std::memcpy(boards_.data(), dat_.constData(), std::size_t(dat_.size()));
  }

  void size() {
    QVERIFY(boards_.size() >= 60);
    QVERIFY(boards_.size() <= 200);
  }

  void replay_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(boards_.size()); ++i) QTest::newRow(qPrintable(QString::number(i + 1))) << i;
  }
  // As the step button does, plus the drop's test of every jump: jump k = 0, 1, ... until the goal.
  void replay() {
    QFETCH(int, index);
    const TBoardRec& b = boards_[std::size_t(index)];
    QVERIFY(b.Size >= 1 && b.Size <= 9 && b.Layout <= 1);
    for (int i = 0; i < CellCount; ++i) {
      QVERIFY(b.Start[i] <= PegKind2 && b.Goal[i] <= PegKind2);
      if (!IsOnBoard(b, i)) QVERIFY(b.Start[i] == NoHole && b.Goal[i] == NoHole);
    }
    for (int lang = 0; lang < 3; ++lang) QVERIFY(b.Names[lang].Len > 0);
    QVERIFY(b.SolMoves > 0);
    QVERIFY(!IsSolved(b, b.Start));
    TCells pos = b.Start;
    std::uint8_t moves = 0, lastTo = NoLastTo;
    int k = 0;
    for (; k < SolutionJumps && !IsSolved(b, pos); ++k) {
      const int from = b.SolFrom[k], to = b.SolTo[k];
      QVERIFY2(IsOnBoard(b, from) && pos[from] >= PegKind1, qPrintable(QString("jump %1").arg(k + 1)));
      TCells lifted = pos;
      lifted[from] = EmptyHole;
      int over = NoCell;
      QVERIFY2(IsValidJump(b, lifted, from, to, &over), qPrintable(QString("jump %1").arg(k + 1)));
      QCOMPARE(over, OverCell(b, from, FindDirection(b, from, to)));
      pos[to] = pos[from];
      pos[from] = pos[over] = EmptyHole;
      CountMove(moves, lastTo, from, to);
    }
    QVERIFY(IsSolved(b, pos));
    QCOMPARE(moves, b.SolMoves);
    QVERIFY(AllZero(b.SolFrom + k, std::size_t(SolutionJumps - k)));
    QVERIFY(AllZero(b.SolTo + k, std::size_t(SolutionJumps - k)));
    QCOMPARE(b.Solved, std::int16_t(0));
    QVERIFY(b.Reserved164 == 0 && b.Reserved632 == 0 && b.Reserved634 == 0 && b.Reserved636 == 0);
    QVERIFY(AllZero(b.Reserved640, sizeof b.Reserved640));
    QVERIFY(AllZero(b.Names + 3, 3 * sizeof(TBoardName)));
  }

  // dat -> text -> dat -> text through the tool's files: the same bytes and the same text.
  void roundTrip() {
    QTemporaryDir dir;
    QString error;
    const QString text1 = dir.filePath("one.txt"), dat = dir.filePath("zorp.dat"), text2 = dir.filePath("two.txt");
    QVERIFY2(tools::DecompileFile(QStringLiteral(ZORP_APP_DIR "zorp.dat"), text1, error), qPrintable(error));
    QVERIFY2(tools::CompileFile(text1, dat, error), qPrintable(error));
    QCOMPARE(ReadFile(dat), dat_);
    QVERIFY2(tools::DecompileFile(dat, text2, error), qPrintable(error));
    QCOMPARE(ReadFile(text2), ReadFile(text1));
  }

  // A broken source names its file and line and leaves no zorp.dat, not even an old one.
  void brokenSourceWritesNothing() {
    QTemporaryDir dir;
    const QString source = dir.filePath("boards.txt"), dat = dir.filePath("zorp.dat");
    QFile f(source);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("board 1\nsize 3\nlayout square\nstart\n|x x o\n|o o o\n|o o o\ngoal\n|o o o\n|o o o\n"
            "|o o o\nsolution a1-a3\n");
    f.close();
    QFile old(dat);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(dat_);
    old.close();
    QString error;
    QVERIFY(!tools::CompileFile(source, dat, error));
    QVERIFY2(error.startsWith(source + ":12: "), qPrintable(error));
    QVERIFY(!QFile::exists(dat));
  }

  // The classic boards lie on the grid as they should: their hole counts and, through the
  // game's direction tables, the number of jumps their geometry allows (lines of three, both ways).
  void classics_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("holes");
    QTest::addColumn<int>("jumps");
    QTest::newRow("English cross") << 0 << 7 << 33 << 76;
    QTest::newRow("French") << 0 << 7 << 37 << 92;
    QTest::newRow("45-hole cross") << 0 << 9 << 45 << 108;
    QTest::newRow("41-hole diamond") << 0 << 9 << 41 << 100;
    QTest::newRow("15-hole triangle") << 1 << 5 << 15 << 36;
  }
  void classics() {
    QFETCH(int, layout);
    QFETCH(int, size);
    QFETCH(int, holes);
    QFETCH(int, jumps);
    bool found = false;
    for (const TBoardRec& b : boards_) {
      if (b.Layout != layout || b.Size != size || b.Diagonal) continue;
      int count = 0, lines = 0;
      for (int i = 0; i < CellCount; ++i) count += b.Start[i] != NoHole;
      if (count != holes) continue;
      for (int from = 0; from < CellCount; ++from)
        for (int to = 0; to < CellCount; ++to) {
          if (b.Start[from] == NoHole || b.Start[to] == NoHole) continue;
          const int d = FindDirection(b, from, to);
          if (d != NoCell && (IsHexagonal(b) || d % 2 == 0) && b.Start[OverCell(b, from, d)] != NoHole) ++lines;
        }
      QCOMPARE(lines, jumps);
      found = true;
    }
    QVERIFY(found);
  }

  // What the collection promises: every square size 3 to 9, hexagonal boards of several sizes,
  // diagonal jumps, pattern goals and two peg kinds.
  void collectionCovers() {
    std::set<int> squareSizes, hexSizes;
    bool diagonal = false, pattern = false, twoKinds = false;
    for (const TBoardRec& b : boards_) {
      (IsHexagonal(b) ? hexSizes : squareSizes).insert(b.Size);
      diagonal |= !IsHexagonal(b) && b.Diagonal;
      pattern |= CountPegs(b.Goal, b) > 1;
      twoKinds |= std::count(b.Goal.begin(), b.Goal.end(), PegKind2) > 0 &&
                  std::count(b.Goal.begin(), b.Goal.end(), PegKind1) > 0;
    }
    for (int n = 3; n <= 9; ++n) QVERIFY2(squareSizes.count(n), qPrintable(QString("size %1").arg(n)));
    QVERIFY(hexSizes.size() >= 3);
    QVERIFY(diagonal && pattern && twoKinds);
  }
};

QTEST_GUILESS_MAIN(TestShippedBoards)
#include "test_shipped_boards.moc"
