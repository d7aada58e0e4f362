// The button glyphs as the build writes and embeds them.
#include <QFile>
#include <QImage>
#include <QTest>
#include <algorithm>

namespace {
QImage Load(const QString& name) { return QImage(QStringLiteral(ZORP_MEDIA_DIR) + name); }
bool Opaque(QRgb p) { return qAlpha(p) == 255; }
}  // namespace

class TestGlyphs : public QObject {
  Q_OBJECT
 private slots:
  void glyph_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("grey");  // a disabled form: nothing but shades of grey
    const struct {
      const char* name;
      int w, h;
      bool grey;
    } rows[] = {
        {"btn_restart.png", 18, 18, false},     {"btn_back.png", 18, 18, false},
        {"btn_back_disabled.png", 18, 18, true}, {"btn_sound_up.png", 16, 16, false},
        {"btn_sound_disabled.png", 16, 16, true}, {"btn_sound_pressed.png", 16, 16, false},
        {"btn_sound_down.png", 16, 16, false},  {"btn_pegs.png", 18, 18, false},
        {"btn_step.png", 18, 18, false},        {"btn_exit.png", 18, 18, false},
        {"btn_tongue.png", 15, 15, false},      {"btn_help.png", 18, 18, false},
        {"btn_info.png", 18, 18, false},        {"btn_zorbel.png", 26, 20, false},
        {"tick.png", 20, 20, false},            {"stop.png", 20, 20, false},
        {"tick18.png", 18, 18, false},          {"tick18_disabled.png", 18, 18, true},
        {"flags_en.png", 53, 20, false},        {"flags_de.png", 80, 20, false},
    };
    for (const auto& r : rows)
      QTest::newRow(r.name) << QString::fromLatin1(r.name) << QSize(r.w, r.h) << r.grey;
  }
  void glyph() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, grey);
    const QImage img = Load(name);
    QVERIFY2(!img.isNull(), qPrintable(name));
    QCOMPARE(img.size(), size);
    QVERIFY(img.hasAlphaChannel());
    // Every glyph sits on the button face, so its corners let the face show through.
    const QImage a = img.convertToFormat(QImage::Format_ARGB32);
    const int w = a.width() - 1, h = a.height() - 1;
    for (const QPoint c : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
      QVERIFY2(qAlpha(a.pixel(c)) == 0, qPrintable(QStringLiteral("corner %1,%2").arg(c.x()).arg(c.y())));
    int opaque = 0, coloured = 0;
    for (int y = 0; y <= h; ++y)
      for (int x = 0; x <= w; ++x) {
        const QRgb p = a.pixel(x, y);
        opaque += Opaque(p);
        if (qAlpha(p) && std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 6)
          ++coloured;
      }
    // A tenth of the area at least: a glyph, not a few stray pixels.
    QVERIFY2(opaque * 10 >= size.width() * size.height(), qPrintable(QString::number(opaque)));
    if (grey)
      QCOMPARE(coloured, 0);
    else
      QVERIFY(coloured > 0);
    // The embedded copy is the file the build wrote.
    QFile embedded(QStringLiteral(":/media/") + name), written(QStringLiteral(ZORP_MEDIA_DIR) + name);
    QVERIFY(embedded.open(QIODevice::ReadOnly));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(embedded.readAll(), written.readAll());
  }

  // The four pictures of the sound switch must tell its states apart.
  void soundStatesDiffer() {
    const QString names[] = {"btn_sound_up.png", "btn_sound_disabled.png", "btn_sound_pressed.png",
                             "btn_sound_down.png"};
    for (int i = 0; i < 4; ++i)
      for (int j = i + 1; j < 4; ++j) QVERIFY2(Load(names[i]) != Load(names[j]), qPrintable(names[i] + " " + names[j]));
  }
};

QTEST_GUILESS_MAIN(TestGlyphs)
#include "test_glyphs.moc"
