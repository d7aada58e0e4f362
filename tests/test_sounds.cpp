// The embedded sounds: format, rate and length of each, and that they are clean at both ends.
#include <QFile>
#include <QtTest>
#include <cmath>

#include "platform/audio/wave_image.h"
#include "platform/audio/wave_list.h"

class TestSounds : public QObject {
  Q_OBJECT

 private slots:
  void format_data();
  void format();
  void listByPosition();
};

void TestSounds::format_data() {
  QTest::addColumn<int>("number");
  QTest::addColumn<int>("rate");
  QTest::addColumn<int>("ms");
  QTest::newRow("1 landing") << 1 << 11025 << 21;
  QTest::newRow("2 lift") << 2 << 22050 << 64;
  QTest::newRow("3 no jump") << 3 << 22050 << 474;
  QTest::newRow("4 dead end") << 4 << 22050 << 1312;
  QTest::newRow("5 solved") << 5 << 11025 << 2243;
  QTest::newRow("6 replay goal") << 6 << 11025 << 941;
  QTest::newRow("7 dissolve") << 7 << 22050 << 541;
  QTest::newRow("8 undo") << 8 << 22050 << 168;
}

void TestSounds::format() {
  QFETCH(int, number);
  QFETCH(int, rate);
  QFETCH(int, ms);
  QFile file(QString(":/media/sound%1.wav").arg(number));
  QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
  const QByteArray image = file.readAll();

  // The plain 44-byte layout: RIFF size, then fmt (PCM, mono, 8 bits) and data.
  QCOMPARE(image.left(4), QByteArray("RIFF"));
  QCOMPARE(image.mid(8, 8), QByteArray("WAVEfmt "));
  QCOMPARE(qFromLittleEndian<quint32>(image.constData() + 4), quint32(image.size() - 8));
  QCOMPARE(qFromLittleEndian<quint16>(image.constData() + 20), quint16(1));  // PCM
  QCOMPARE(qFromLittleEndian<quint32>(image.constData() + 28), quint32(rate));  // bytes per second
  QCOMPARE(qFromLittleEndian<quint16>(image.constData() + 32), quint16(1));  // block align

  const auto wave = platform::ParseWave(image);
  QVERIFY(wave);
  QCOMPARE(wave->channels, 1);
  QCOMPARE(wave->bitsPerSample, 8);
  QCOMPARE(wave->sampleRate, rate);
  QCOMPARE(wave->dataOffset, qsizetype(44));
  QCOMPARE(static_cast<int>(std::lround(1000.0 * wave->dataSize / rate)), ms);

  // Silence is 128: a sound that starts or ends elsewhere clicks. No sample sits on the rails.
  const auto* samples = reinterpret_cast<const uchar*>(image.constData() + wave->dataOffset);
  QCOMPARE(int(samples[0]), 128);
  QCOMPARE(int(samples[wave->dataSize - 1]), 128);
  int low = 255, high = 0;
  for (qsizetype i = 0; i < wave->dataSize; ++i) {
    low = std::min<int>(low, samples[i]);
    high = std::max<int>(high, samples[i]);
  }
  QVERIFY2(low > 0 && high < 255, "clipped");
  QVERIFY2(high - 128 > 40, "too quiet to hear");
}

void TestSounds::listByPosition() {
  QStringList paths;
  for (int n = 1; n <= 8; ++n) paths << QString(":/media/sound%1.wav").arg(n);
  paths << ":/media/no such sound.wav";
  const platform::TWaveList list(paths);
  QCOMPARE(list.Count(), 9);
  for (int i = 0; i < 8; ++i) {
    QFile file(paths[i]);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(list.Item(i), file.readAll());
  }
  QVERIFY(list.Item(8).isEmpty());
  QVERIFY(list.Item(-1).isEmpty());
  QVERIFY(list.Item(9).isEmpty());
}

QTEST_GUILESS_MAIN(TestSounds)
#include "test_sounds.moc"
