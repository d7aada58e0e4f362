// The floating sprite: it composes (canvas AND mask) OR picture, puts back exactly what it
// covered, moves near in one canvas transfer and far in two, and ignores calls out of state.
#include "game/sprite.h"
#include "platform/paint_box.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTest>

#include <cstring>
#include <memory>

using namespace platform;
using zorp::tSprite;

namespace {

constexpr int CanvasW = 500, CanvasH = 333;  // the board paint box's size

// Every pixel different, with all bit patterns, so a wrong AND/OR or a shifted copy shows.
QRgb Noise(int x, int y, quint32 seed) {
  quint32 h = quint32(x) * 0x9E3779B1u ^ quint32(y) * 0x85EBCA77u ^ seed;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return 0xFF000000u | (h & 0xFFFFFFu);
}

void FillNoise(TCanvas& canvas, quint32 seed) {
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) canvas.Image().setPixel(x, y, Noise(x, y, seed));
}

// Records each rectangle a transfer put on it.
class TRecordingBitmap : public TBitmap {
 public:
  QList<QRect> changes;

 protected:
  void Changed(const QRect& rect) override { changes.append(rect); }
};

// Records each paint the box got; the sprite's drawing must reach the screen at once.
class TRecordingPaintBox : public TPaintBox {
 public:
  using TPaintBox::TPaintBox;
  QList<QRect> paints;

 protected:
  void paintEvent(QPaintEvent* event) override {
    paints.append(event->rect());
    TPaintBox::paintEvent(event);
  }
};

QString Difference(const QImage& got, const QImage& want) {
  if (got.size() != want.size()) return QStringLiteral("sizes differ");
  for (int y = 0; y < want.height(); ++y)
    for (int x = 0; x < want.width(); ++x)
      if (got.pixel(x, y) != want.pixel(x, y))
        return QStringLiteral("first difference at (%1, %2): %3, want %4")
            .arg(x).arg(y).arg(got.pixel(x, y), 8, 16).arg(want.pixel(x, y), 8, 16);
  return {};
}

#define COMPARE_IMAGE(got, want)                         \
  do {                                                   \
    const QString d = Difference((got), (want));         \
    QVERIFY2(d.isEmpty(), qPrintable(d));                \
  } while (false)

// A canvas with a scene on it and a sheet holding picture and mask tiles, as in the game.
struct Fixture {
  static constexpr int PictureX = 3, PictureY = 5;
  int W, H, MaskX, MaskY;
  TRecordingBitmap canvas;
  TBitmap sheet;
  QImage scene;

  Fixture(int w, int h) : W(w), H(h), MaskX(PictureX + w + 2), MaskY(PictureY) {
    canvas.SetSize(CanvasW, CanvasH);
    FillNoise(canvas, 1);
    scene = canvas.Image().copy();
    sheet.SetSize(2 * w + 8, h + 10);
    FillNoise(sheet, 2);  // junk around the tiles shows a wrong source point
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        sheet.Image().setPixel(PictureX + x, PictureY + y, Noise(x, y, 3) & 0xFF0F0F0Fu);
        sheet.Image().setPixel(MaskX + x, MaskY + y, Noise(x, y, 4) | 0xFFF0F0F0u);
      }
    canvas.changes.clear();
  }

  std::unique_ptr<tSprite> Ready(int w, int h) {
    auto s = std::make_unique<tSprite>(canvas, w, h);
    s->SetMask(sheet, MaskX, MaskY);
    s->SetImage(sheet, PictureX, PictureY);
    return s;
  }
  std::unique_ptr<tSprite> Ready() { return Ready(W, H); }

  // `under` with the sprite composed at (x, y), clipped to the canvas.
  QImage Composed(const QImage& under, int x, int y) const {
    QImage out = under.copy();
    for (int j = 0; j < H; ++j)
      for (int i = 0; i < W; ++i) {
        if (!out.rect().contains(x + i, y + j)) continue;
        const QRgb c = under.pixel(x + i, y + j);
        out.setPixel(x + i, y + j, (c & sheet.Pixel(MaskX + i, MaskY + j)) | sheet.Pixel(PictureX + i, PictureY + j));
      }
    return out;
  }
  QImage Composed(int x, int y) const { return Composed(scene, x, y); }
};

}  // namespace

class TestSprite : public QObject {
  Q_OBJECT
 private slots:
  void notReadyDoesNothing_data() {
    QTest::addColumn<bool>("image");
    QTest::addColumn<bool>("mask");
    QTest::addColumn<int>("width");  // a width whose pixels cannot be had fails the background
    QTest::newRow("picture only") << true << false << 24;
    QTest::newRow("mask only") << false << true << 24;
    QTest::newRow("neither") << false << false << 24;
    QTest::newRow("no background") << true << true << 100000000;
  }
  void notReadyDoesNothing() {
    QFETCH(bool, image);
    QFETCH(bool, mask);
    QFETCH(int, width);
    Fixture f(24, 24);
    tSprite s(f.canvas, width, 24);
    if (image) s.SetImage(f.sheet, Fixture::PictureX, Fixture::PictureY);
    if (mask) s.SetMask(f.sheet, f.MaskX, f.MaskY);
    QVERIFY(!s.IsReady());
    s.MoveTo(50, 50);
    s.Show();
    QVERIFY(!s.StartDrag(5, 5));
    s.DragTo(80, 80);
    s.Hide();
    QVERIFY(f.canvas.changes.isEmpty());
    COMPARE_IMAGE(f.canvas.Image(), f.scene);
    QVERIFY(s.HitTest(0, 0));  // still at (0, 0)
    if (width != 24) return;
    // Once both sources are set it draws where it was made: at (0, 0).
    s.SetImage(f.sheet, Fixture::PictureX, Fixture::PictureY);
    s.SetMask(f.sheet, f.MaskX, f.MaskY);
    QVERIFY(s.IsReady());
    s.Show();
    COMPARE_IMAGE(f.canvas.Image(), f.Composed(0, 0));
  }

  void showAndHideGuards() {
    Fixture f(24, 24);
    auto s = f.Ready();
    s->Hide();  // hidden: nothing to put back
    QVERIFY(f.canvas.changes.isEmpty());
    s->MoveTo(100, 100);
    s->Show();
    s->Show();  // must not save the sprite's own picture as background
    QCOMPARE(f.canvas.changes.size(), 1);
    COMPARE_IMAGE(f.canvas.Image(), f.Composed(100, 100));
    s->Hide();
    COMPARE_IMAGE(f.canvas.Image(), f.scene);
    FillNoise(f.canvas, 9);
    const QImage repainted = f.canvas.Image().copy();
    f.canvas.changes.clear();
    s->Hide();  // already hidden: the stale background must not come back
    QVERIFY(f.canvas.changes.isEmpty());
    COMPARE_IMAGE(f.canvas.Image(), repainted);
  }

  void moveTo() {
    Fixture f(24, 24);
    auto s = f.Ready();
    // Hidden: only stores the place; Show draws there.
    s->MoveTo(50, 40);
    QVERIFY(f.canvas.changes.isEmpty());
    s->Show();
    COMPARE_IMAGE(f.canvas.Image(), f.Composed(50, 40));
    s->Hide();

    s->MoveTo(100, 100);
    s->Show();
    QVERIFY(s->StartDrag(112, 112));
    // The same place: nothing at all, and the drag goes on with offset (12, 12).
    f.canvas.changes.clear();
    s->MoveTo(100, 100);
    QVERIFY(f.canvas.changes.isEmpty());
    s->DragTo(130, 118);
    COMPARE_IMAGE(f.canvas.Image(), f.Composed(118, 106));
    // A new place during a drag: top-left exactly there, and the drag is over.
    s->MoveTo(130, 118);
    COMPARE_IMAGE(f.canvas.Image(), f.Composed(130, 118));
    f.canvas.changes.clear();
    s->DragTo(200, 200);
    QVERIFY(f.canvas.changes.isEmpty());
    s->Hide();
    COMPARE_IMAGE(f.canvas.Image(), f.scene);
  }

  void hitTest_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("hit");
    QTest::newRow("top-left") << 0 << 0 << 0 << 0 << true;
    QTest::newRow("last pixel") << 0 << 0 << 29 << 9 << true;
    QTest::newRow("one below") << 0 << 0 << 5 << 10 << false;
    QTest::newRow("one right") << 0 << 0 << 30 << 0 << false;
    QTest::newRow("left of it") << 0 << 0 << -1 << 5 << false;
    QTest::newRow("above it") << 0 << 0 << 5 << -1 << false;
    QTest::newRow("off the canvas, inside") << -40 << -20 << -11 << -11 << true;
    QTest::newRow("off the canvas, right edge") << -40 << -20 << -10 << -11 << false;
  }
  void hitTest() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, hit);
    Fixture f(30, 10);
    auto s = f.Ready();
    s->MoveTo(left, top);
    QCOMPARE(s->HitTest(x, y), hit);
  }

  void startDrag() {
    Fixture f(24, 24);
    auto s = f.Ready();
    s->MoveTo(100, 100);
    QVERIFY(s->StartDrag(300, 300));  // ready but hidden: true, and no drag
    s->Show();
    s->DragTo(150, 150);
    QCOMPARE(f.canvas.changes.size(), 1);
    QVERIFY(!s->StartDrag(124, 100));  // shown, a miss
    s->DragTo(150, 150);
    QCOMPARE(f.canvas.changes.size(), 1);
    QVERIFY(s->StartDrag(105, 120));  // grab offset (5, 20)
    QVERIFY(s->StartDrag(300, 300));  // during a drag: true, the offset stays
    s->DragTo(150, 150);
    COMPARE_IMAGE(f.canvas.Image(), f.Composed(145, 130));
    // Hide keeps the drag: ignored while hidden, then it goes on with the same offset.
    s->Hide();
    f.canvas.changes.clear();
    s->DragTo(200, 200);
    QVERIFY(f.canvas.changes.isEmpty());
    s->Show();
    s->DragTo(160, 160);
    COMPARE_IMAGE(f.canvas.Image(), f.Composed(155, 140));
    // EndDrag ends it in any state.
    s->EndDrag();
    s->DragTo(200, 200);
    COMPARE_IMAGE(f.canvas.Image(), f.Composed(155, 140));
  }

  // One drag step: a near move puts one rectangle, the union, on the canvas; a far move
  // restores the old place and draws the new one.
  void dragStep_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QPoint>("to");  // pointer; the sprite is at (100, 100), grabbed at its centre
    QTest::addColumn<QRect>("unite");  // the one near transfer; empty for a far move
    QTest::newRow("near (130,118)") << 24 << 24 << QPoint(130, 118) << QRect(100, 100, 42, 30);
    QTest::newRow("far (142,142)") << 24 << 24 << QPoint(142, 142) << QRect();
    QTest::newRow("near (412,112)") << 24 << 24 << QPoint(412, 112) << QRect(100, 100, 324, 24);
    QTest::newRow("W across, H down") << 24 << 24 << QPoint(136, 136) << QRect();
    QTest::newRow("W across, H-1 down") << 24 << 24 << QPoint(136, 135) << QRect(100, 100, 48, 47);
    QTest::newRow("W back, H up") << 24 << 24 << QPoint(88, 88) << QRect();
    QTest::newRow("W back, H-1 up") << 24 << 24 << QPoint(88, 89) << QRect(76, 77, 48, 47);
    QTest::newRow("30x10 W across, H down") << 30 << 10 << QPoint(145, 115) << QRect();
    QTest::newRow("30x10 W across, H-1 down") << 30 << 10 << QPoint(145, 114) << QRect(100, 100, 60, 19);
    QTest::newRow("30x10 W-1 across, far down") << 30 << 10 << QPoint(144, 205) << QRect(100, 100, 59, 110);
    QTest::newRow("current place") << 24 << 24 << QPoint(112, 112) << QRect(100, 100, 24, 24);
  }
  void dragStep() {
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QPoint, to);
    QFETCH(QRect, unite);
    Fixture f(w, h);
    auto s = f.Ready();
    s->MoveTo(100, 100);
    s->Show();
    QVERIFY(s->StartDrag(100 + w / 2, 100 + h / 2));
    f.canvas.changes.clear();
    s->DragTo(to.x(), to.y());
    const QPoint at = to - QPoint(w / 2, h / 2);
    COMPARE_IMAGE(f.canvas.Image(), f.Composed(at.x(), at.y()));
    if (unite.isValid()) {
      QCOMPARE(f.canvas.changes, QList<QRect>{unite});
    } else {
      QCOMPARE(f.canvas.changes, (QList<QRect>{QRect(100, 100, w, h), QRect(at, QSize(w, h))}));
      QVERIFY(!f.canvas.changes[0].intersects(f.canvas.changes[1]));
    }
    s->Hide();
    COMPARE_IMAGE(f.canvas.Image(), f.scene);
  }

  void negativeSizes_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::newRow("30 x 10") << 30 << 10;
    QTest::newRow("-30 x 10") << -30 << 10;
    QTest::newRow("30 x -10") << 30 << -10;
    QTest::newRow("-30 x -10") << -30 << -10;
  }
  void negativeSizes() {
    QFETCH(int, w);
    QFETCH(int, h);
    Fixture f(30, 10);
    auto s = f.Ready(w, h);
    QVERIFY(s->IsReady());
    QVERIFY(s->HitTest(29, 9));
    QVERIFY(!s->HitTest(30, 9));
    s->MoveTo(200, 100);
    s->Show();
    COMPARE_IMAGE(f.canvas.Image(), f.Composed(200, 100));
    s->Hide();
    COMPARE_IMAGE(f.canvas.Image(), f.scene);
  }

  // A drag like a player's that leaves the canvas on every side, in near and far moves.
  void pastTheEdges() {
    Fixture f(24, 24);
    auto s = f.Ready();
    s->MoveTo(10, 10);
    s->Show();
    QVERIFY(s->StartDrag(22, 22));
    const QList<QPoint> path = {{5, 5}, {-3, 2}, {-11, -6}, {-20, -20}, {-40, -40}, {-8, 100},
                                {490, 100}, {505, 110}, {530, 330}, {520, 345}, {480, 360},
                                {250, 340}, {250, 320}, {-500, -500}, {250, 150}, {250, 150}};
    for (const QPoint& p : path) {
      s->DragTo(p.x(), p.y());
      COMPARE_IMAGE(f.canvas.Image(), f.Composed(p.x() - 12, p.y() - 12));
      for (const QRect& r : f.canvas.changes) QVERIFY(f.canvas.Image().rect().contains(r));
      f.canvas.changes.clear();
    }
    s->DragTo(-30, 100);  // hide half outside: only the inside half comes back
    s->Hide();
    COMPARE_IMAGE(f.canvas.Image(), f.scene);
  }

  // Other code repaints the canvas under a shown sprite: the next step puts back what was
  // saved before that repaint, over the old place only.
  void restoreAfterRepaint_data() {
    QTest::addColumn<QString>("step");
    QTest::newRow("hide") << "hide";
    QTest::newRow("near drag") << "near";
    QTest::newRow("far drag") << "far";
    QTest::newRow("move to") << "move";
  }
  void restoreAfterRepaint() {
    QFETCH(QString, step);
    Fixture f(24, 24);
    auto s = f.Ready();
    s->MoveTo(100, 100);
    s->Show();
    QVERIFY(s->StartDrag(112, 112));
    FillNoise(f.canvas, 7);
    QImage want = f.canvas.Image().copy();
    for (int y = 100; y < 124; ++y)
      for (int x = 100; x < 124; ++x) want.setPixel(x, y, f.scene.pixel(x, y));
    if (step == "near") s->DragTo(122, 117);
    if (step == "far") s->DragTo(200, 200);
    if (step == "move") s->MoveTo(105, 95);
    s->Hide();
    COMPARE_IMAGE(f.canvas.Image(), want);
  }

  void failedNearMoveStays() {
    Fixture f(24, 24);
    auto s = f.Ready();
    s->MoveTo(100, 100);
    s->Show();
    QVERIFY(s->StartDrag(112, 112));
    f.canvas.changes.clear();
    s->DragTo(112 + 100000000, 112);  // near (no vertical step), union too wide to allocate
    QVERIFY(f.canvas.changes.isEmpty());
    COMPARE_IMAGE(f.canvas.Image(), f.Composed(100, 100));
    s->DragTo(130, 118);  // still at the old place, dragging
    QCOMPARE(f.canvas.changes.last(), QRect(100, 100, 42, 30));
    COMPARE_IMAGE(f.canvas.Image(), f.Composed(118, 106));
  }

  void destroyLeavesPicture() {
    Fixture f(24, 24);
    auto s = f.Ready();
    s->MoveTo(100, 100);
    s->Show();
    f.canvas.changes.clear();
    s.reset();
    QVERIFY(f.canvas.changes.isEmpty());
    COMPARE_IMAGE(f.canvas.Image(), f.Composed(100, 100));
  }

  // On the board paint box each step shows at once: one repaint of the union for a near
  // move, the old place then the new one for a far move, before the call returns.
  void paintBoxShowsAtOnce() {
    Fixture f(24, 24);  // for the sheet and the scene
    QWidget window;
    window.resize(CanvasW, CanvasH);
    TRecordingPaintBox box(&window, 0, 0, CanvasW, CanvasH);
    box.Image() = f.scene.copy();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    tSprite s(box, 24, 24);
    s.SetMask(f.sheet, f.MaskX, f.MaskY);
    s.SetImage(f.sheet, Fixture::PictureX, Fixture::PictureY);
    s.MoveTo(100, 100);
    box.paints.clear();
    s.Show();
    QCOMPARE(box.paints, QList<QRect>{QRect(100, 100, 24, 24)});
    QVERIFY(s.StartDrag(112, 112));
    box.paints.clear();
    s.DragTo(130, 118);
    QCOMPARE(box.paints, QList<QRect>{QRect(100, 100, 42, 30)});
    box.paints.clear();
    s.DragTo(200, 200);
    QCOMPARE(box.paints, (QList<QRect>{QRect(118, 106, 24, 24), QRect(188, 188, 24, 24)}));
    COMPARE_IMAGE(box.Image(), f.Composed(188, 188));
    box.paints.clear();
    s.Hide();
    QCOMPARE(box.paints, QList<QRect>{QRect(188, 188, 24, 24)});
    COMPARE_IMAGE(box.Image(), f.scene);
  }
};

QTEST_MAIN(TestSprite)
#include "test_sprite.moc"
