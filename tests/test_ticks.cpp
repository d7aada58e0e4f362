// The busy wait across a wrap of the 32-bit tick count.
#include "platform/core/ticks.h"

#include <QTest>

namespace {
std::uint32_t g_fake = 0;
int g_reads = 0;
// Advances one millisecond per reading, so a wait's length is counted in readings.
std::uint32_t FakeTicks() {
  ++g_reads;
  return g_fake++;
}
}  // namespace

class TestTicks : public QObject {
  Q_OBJECT
 private slots:
  void waitAcrossWrap_data() {
    QTest::addColumn<quint32>("start");
    QTest::addColumn<int>("ms");
    QTest::newRow("plain") << quint32(1000) << 100;
    QTest::newRow("wraps during the wait") << quint32(0xFFFFFFF0u) << 100;
    QTest::newRow("one ms at the wrap") << quint32(0xFFFFFFFFu) << 1;
  }
  void waitAcrossWrap() {
    QFETCH(quint32, start);
    QFETCH(int, ms);
    g_fake = start;
    g_reads = 0;
    const platform::TickSource previous = platform::SetTickSource(FakeTicks);
    platform::Wait(ms);
    platform::SetTickSource(previous);
    // First reading is t0; it returns at the first reading more than ms above it.
    QCOMPARE(g_reads, ms + 2);
    QCOMPARE(quint32(g_fake - 1 - start), quint32(ms + 1));
  }

  void realClockWaitsLongEnough() {
    const std::uint32_t t0 = platform::GetTickCount();
    platform::Wait(20);
    QVERIFY(platform::GetTickCount() - t0 > 20u);
  }
};

QTEST_APPLESS_MAIN(TestTicks)
#include "test_ticks.moc"
