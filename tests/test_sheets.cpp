// The picture sheets as the board drawing cuts them: file format, peg masks and figures, and hole
// tiles that match the background at their place on the screen for every board.
#include "game/core/board.h"
#include "game/core/sheet_layout.h"

#include <QFile>
#include <QImage>
#include <QTest>

#include <cmath>
#include <cstdlib>

using namespace zorp;
using namespace zorp::sheet;

namespace {
const char* const SheetFiles[] = {"b1.bmp", "b2.bmp"};

int Brightness(QRgb p) { return qRed(p) + qGreen(p) + qBlue(p); }
int Distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// A hole tile of the given size at (tx, ty) on the sheet showing at (sx, sy) on the board area:
// returns an empty string when it fits, else what is wrong. Outside the circle inscribed in the
// tile, and in the rows that a vertical neighbour shares (`shared`), it must be the background
// itself; at its middle there must be a hole, clearly darker than the background.
QString CheckTile(const QImage& sheet, int tx, int ty, int sx, int sy, int size, int shared) {
  const float c = size / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const bool sharedRow = y < shared || y >= size - shared;
      if (!sharedRow && std::hypot(x + 0.5f - c, y + 0.5f - c) < c) continue;
      if (sheet.pixel(tx + x, ty + y) != sheet.pixel(sx + x, sy + y))
        return QString("tile at %1,%2 differs from the background at pixel %3,%4").arg(tx).arg(ty).arg(x).arg(y);
    }
  int hole = 0, back = 0;
  for (int y = size / 2 - 1; y <= size / 2; ++y)
    for (int x = size / 2 - 1; x <= size / 2; ++x) {
      hole += Brightness(sheet.pixel(tx + x, ty + y));
      back += Brightness(sheet.pixel(sx + x, sy + y));
    }
  if (hole * 2 > back) return QString("tile at %1,%2 shows no hole").arg(tx).arg(ty);
  return {};
}
}  // namespace

class TestSheets : public QObject {
  Q_OBJECT
  QImage sheets_[2];

 private slots:
  void initTestCase() {
    for (int k = 0; k < 2; ++k) {
      sheets_[k] = QImage(QString(ZORP_APP_DIR) + SheetFiles[k]).convertToFormat(QImage::Format_RGB32);
      QVERIFY2(!sheets_[k].isNull(), SheetFiles[k]);
    }
  }

  void fileFormat_data() {
    QTest::addColumn<int>("sheet");
    QTest::newRow("wood") << 0;
    QTest::newRow("stone") << 1;
  }
  // A 24-bit Windows bitmap of the full sheet size.
  void fileFormat() {
    QFETCH(int, sheet);
    QFile f(QString(ZORP_APP_DIR) + SheetFiles[sheet]);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray head = f.read(30);
    QCOMPARE(head.left(2), QByteArray("BM"));
    auto le = [&head](int at, int bytes) {
      int v = 0;
      for (int i = bytes - 1; i >= 0; --i) v = v * 256 + static_cast<unsigned char>(head[at + i]);
      return v;
    };
    QCOMPARE(le(18, 4), Width);
    QCOMPARE(std::abs(le(22, 4)), Height);
    QCOMPARE(le(28, 2), 24);
    QCOMPARE(sheets_[sheet].size(), QSize(Width, Height));
  }

  void masks_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("size");
    QTest::newRow("peg") << PegMaskX << PegY << PegSize;
    QTest::newRow("small peg") << SmallPegMaskX << SmallPegY << SmallPegSize;
  }
  // Black and white only, a round shape (black middle, white corners, mirror-symmetric), the same
  // on both sheets.
  void masks() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, size);
    const QImage& m = sheets_[0];
    for (int j = 0; j < size; ++j)
      for (int i = 0; i < size; ++i) {
        const QRgb p = m.pixel(x + i, y + j);
        QVERIFY2(p == 0xFF000000u || p == 0xFFFFFFFFu, qPrintable(QString("pixel %1,%2").arg(i).arg(j)));
        QCOMPARE(sheets_[1].pixel(x + i, y + j), p);
        QCOMPARE(m.pixel(x + size - 1 - i, y + j), p);
        QCOMPARE(m.pixel(x + i, y + size - 1 - j), p);
      }
    QCOMPARE(m.pixel(x + size / 2, y + size / 2), 0xFF000000u);
    QCOMPARE(m.pixel(x, y), 0xFFFFFFFFu);
  }

  void figures_data() {
    QTest::addColumn<int>("sheet");
    QTest::addColumn<bool>("small");
    QTest::newRow("wood") << 0 << false;
    QTest::newRow("wood small") << 0 << true;
    QTest::newRow("stone") << 1 << false;
    QTest::newRow("stone small") << 1 << true;
  }
  // AND with the mask then OR with a figure lays a peg without a fringe: every figure is pure
  // black where the mask is white and shows a ball where it is black; no two look alike.
  void figures() {
    QFETCH(int, sheet);
    QFETCH(bool, small);
    const QImage& s = sheets_[sheet];
    const int size = small ? SmallPegSize : PegSize, y0 = small ? SmallPegY : PegY;
    const int maskX = small ? SmallPegMaskX : PegMaskX;
    auto figX = [&](int f) { return small ? SmallPegX + SmallPegSize * f : PegX + PegSize * f; };
    int covered = 0;
    for (int f = 0; f < Figures; ++f) {
      int lit = 0;
      for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
          const QRgb p = s.pixel(figX(f) + i, y0 + j);
          if (s.pixel(maskX + i, y0 + j) == 0xFFFFFFFFu)
            QVERIFY2((p & 0xFFFFFFu) == 0, qPrintable(QString("figure %1 pixel %2,%3").arg(f).arg(i).arg(j)));
          else
            lit += (p & 0xFFFFFFu) != 0;
        }
      QVERIFY2(lit > 0, qPrintable(QString("figure %1 is all black").arg(f)));
    }
    for (int j = 0; j < size; ++j)
      for (int i = 0; i < size; ++i) covered += s.pixel(maskX + i, y0 + j) == 0xFF000000u;
    for (int f = 0; f < Figures; ++f)
      for (int g = f + 1; g < Figures; ++g) {
        long diff = 0;
        for (int j = 0; j < size; ++j)
          for (int i = 0; i < size; ++i)
            diff += Distance(s.pixel(figX(f) + i, y0 + j), s.pixel(figX(g) + i, y0 + j));
        // On average at least 20 levels per colour channel over the ball.
        QVERIFY2(diff > 60L * covered, qPrintable(QString("figures %1 and %2 look alike").arg(f).arg(g)));
      }
  }

  void holeTiles_data() {
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("size");
    for (int sheet = 0; sheet < 2; ++sheet)
      for (int layout = 0; layout < 2; ++layout)
        for (int n = 1; n <= 9; ++n)
          QTest::addRow("%s %s %d", sheet ? "stone" : "wood", layout ? "hexagonal" : "square", n)
              << sheet << layout << n;
  }
  // Every cell of every board finds a whole hole tile that carries on the background around it,
  // on the board and in the goal preview; the hexagonal fields' shared rows belong to neither hole.
  void holeTiles() {
    QFETCH(int, sheet);
    QFETCH(int, layout);
    QFETCH(int, size);
    const QImage& s = sheets_[sheet];
    TBoardRec b{};
    b.Size = static_cast<std::uint8_t>(size);
    b.Layout = static_cast<std::uint8_t>(layout);
    const bool hex = layout != 0;
    for (int i = 0; i < CellCount; ++i) {
      if (!IsOnBoard(b, i)) continue;
      const int px = Px(hex, size, i), py = Py(hex, size, i);
      const QString big = CheckTile(s, (hex ? HexHoleX : SquareHoleX) + px, py, px + HoleOffset,
                                    py + HoleOffset, HoleSize, hex ? 2 : 0);
      QVERIFY2(big.isEmpty(), qPrintable(QString("cell %1: %2").arg(i).arg(big)));
      const int mx = Mx(hex, size, i), my = My(hex, size, i);
      const QString small = CheckTile(s, SmallHoleX + mx, (hex ? SmallHexHoleY : SmallSquareHoleY) + my,
                                      GoalX + GoalHoleOffset + mx, GoalY + GoalHoleOffset + my,
                                      SmallHoleSize, hex ? 1 : 0);
      QVERIFY2(small.isEmpty(), qPrintable(QString("goal cell %1: %2").arg(i).arg(small)));
    }
  }
};

QTEST_APPLESS_MAIN(TestSheets)
#include "test_sheets.moc"
