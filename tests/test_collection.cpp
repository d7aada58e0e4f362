// Reading and writing zorp.dat: whole records only, at most 200, the fallback board, the
// messages, and a write that never leaves a broken file behind.
#include "game/core/collection.h"
#include "platform/core/error_box.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace zorp;

namespace {
// Record k of a fixture file: every byte derived from k and its offset, reserved bytes included.
QByteArray Record(int k) {
  QByteArray r(int(BoardRecSize), 0);
  for (int i = 0; i < r.size(); ++i) r[i] = char((k * 31 + i * 7) & 0xFF);
  r[162] = 7;  // Size
  return r;
}
QByteArray Records(int count, int extraBytes = 0) {
  QByteArray data;
  for (int k = 1; k <= count; ++k) data += Record(k);
  return data + QByteArray(extraBytes, 'x');
}
void WriteFile(const QString& name, const QByteArray& data) {
  QFile f(name);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(data);
}
QByteArray ReadFile(const QString& name) {
  QFile f(name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Root ignores permission bits; dropping the override capabilities for a while makes an
// unwritable folder unwritable for root too, so the test means the same in CI.
class DacOverrideOff {
 public:
  DacOverrideOff() {
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    if (syscall(SYS_capget, &header_, data_) != 0) return;
    __user_cap_data_struct off[2] = {data_[0], data_[1]};
    off[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    active_ = syscall(SYS_capset, &header_, off) == 0;
  }
  ~DacOverrideOff() {
    if (active_) syscall(SYS_capset, &header_, data_);
  }

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct data_[2]{};
  bool active_ = false;
};
}  // namespace

class TestCollection : public QObject {
  Q_OBJECT
  QStringList messages_;
  platform::ErrorBoxHandler previous_;

 private slots:
  void init() {
    messages_.clear();
    previous_ = platform::SetErrorBoxHandler([this](const QString& t) { messages_ << t; });
  }
  void cleanup() { platform::SetErrorBoxHandler(previous_); }

  void load_data() {
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("boards");
    QTest::addColumn<bool>("message");
    QTest::newRow("empty") << 0 << 1 << true;
    QTest::newRow("731 bytes") << 731 << 1 << true;
    QTest::newRow("two and a bit") << 2 * 732 + 100 << 2 << false;
    QTest::newRow("201 records") << 201 * 732 << 200 << false;
    QTest::newRow("missing") << -1 << 1 << true;
  }
  void load() {
    QFETCH(int, bytes);
    QFETCH(int, boards);
    QFETCH(bool, message);
    QTemporaryDir dir;
    const QString name = dir.filePath("zorp.dat");
    if (bytes >= 0) WriteFile(name, Records(bytes / 732, bytes % 732));
    TBoardCollection c;
    TBoardRec board{};
    int level = 250;
    LoadBoards(name, 0, c, level, board);
    QCOMPARE(c.BoardCount, boards);
    QCOMPARE(level, boards);
    QCOMPARE(messages_.size(), message ? 1 : 0);
    if (message) {
      QCOMPARE(messages_[0], "Fileerror with file " + name + ".");
      TBoardRec fallback{};
      ClearBoard(fallback);
      QCOMPARE(std::memcmp(&c.Boards[1], &fallback, BoardRecSize), 0);
    } else {
      QCOMPARE(QByteArray(reinterpret_cast<const char*>(&board), 732), Record(boards));
    }
  }

  void levelClamp_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("expected");
    QTest::newRow("in range") << 12 << 12;
    QTest::newRow("above") << 250 << 30;
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -4 << 1;
  }
  void levelClamp() {
    QFETCH(int, level);
    QFETCH(int, expected);
    QTemporaryDir dir;
    WriteFile(dir.filePath("zorp.dat"), Records(30));
    TBoardCollection c;
    TBoardRec board{};
    LoadBoards(dir.filePath("zorp.dat"), 0, c, level, board);
    QCOMPARE(level, expected);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&board), 732), Record(expected));
  }

  void messageTexts() {
    QCOMPARE(FileErrorText("/x/zorp.dat", 1), QString("Dateifehler bei Datei /x/zorp.dat."));
    QCOMPARE(FileErrorText("/x/zorp.dat", 2), QString("Fileerror with file /x/zorp.dat."));
    const QString longName = "/" + QString(300, 'a') + "/zorp.dat";
    QCOMPARE(FileErrorText(longName, 0).size(), 255);
    QCOMPARE(CreateErrorText(1, 0), QString("Cannot create ZORP.DAT. (1)"));
    QCOMPARE(CreateErrorText(3, 1), QString("Datei ZORP.DAT kann nicht angelegt werden. (3)"));
  }

  void roundTrip() {
    QTemporaryDir dir;
    const QString name = dir.filePath("zorp.dat");
    const QByteArray data = Records(5);
    WriteFile(name, data);
    TBoardCollection c;
    TBoardRec board{};
    int level = 1;
    LoadBoards(name, 0, c, level, board);
    c.Boards[3].Solved = 1;
    QVERIFY(WriteBoards(name, 0, c));
    QByteArray expected = data;
    expected[2 * 732 + 638] = 1;
    expected[2 * 732 + 639] = 0;
    QCOMPARE(ReadFile(name), expected);
    QVERIFY(messages_.isEmpty());
  }

  void keepsRecordsBeyond200() {
    QTemporaryDir dir;
    const QString name = dir.filePath("zorp.dat");
    const QByteArray data = Records(203, 5);
    WriteFile(name, data);
    TBoardCollection c;
    TBoardRec board{};
    int level = 1;
    LoadBoards(name, 0, c, level, board);
    QCOMPARE(c.BoardCount, 200);
    QVERIFY(WriteBoards(name, 0, c));
    QCOMPARE(ReadFile(name), data);
  }

  void readOnlyFileIsReplaced() {
    QTemporaryDir dir;
    const QString name = dir.filePath("zorp.dat");
    WriteFile(name, Records(2));
    QFile::setPermissions(name, QFileDevice::ReadOwner);
    TBoardCollection c;
    TBoardRec board{};
    int level = 1;
    LoadBoards(name, 0, c, level, board);
    c.Boards[1].Solved = 1;
    QVERIFY(WriteBoards(name, 0, c));
    QCOMPARE(int(ReadFile(name)[638]), 1);
    QVERIFY(QFile::permissions(name) & QFileDevice::WriteOwner);
  }

  void unwritableFolder() {
    QTemporaryDir dir;
    const QString name = dir.filePath("zorp.dat");
    const QByteArray data = Records(3);
    WriteFile(name, data);
    TBoardCollection c;
    TBoardRec board{};
    int level = 1;
    LoadBoards(name, 1, c, level, board);
    c.Boards[2].Solved = 1;
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    bool written;
    {
      DacOverrideOff asUser;
      written = WriteBoards(name, 1, c);
    }
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!written);
    QCOMPARE(messages_, QStringList{"Datei ZORP.DAT kann nicht angelegt werden. (1)"});
    QCOMPARE(ReadFile(name), data);
  }

  void failurePartWay() {
    // A file size limit stops the third record; the old file must stay whole.
    QTemporaryDir dir;
    const QString name = dir.filePath("zorp.dat");
    const QByteArray data = Records(4);
    WriteFile(name, data);
    TBoardCollection c;
    TBoardRec board{};
    int level = 1;
    LoadBoards(name, 0, c, level, board);
    c.Boards[4].Solved = 1;
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 2 * 732 + 100;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = WriteBoards(name, 0, c);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!written);
    QCOMPARE(messages_, QStringList{"Cannot create ZORP.DAT. (3)"});
    QCOMPARE(ReadFile(name), data);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"zorp.dat"});
  }
};

QTEST_APPLESS_MAIN(TestCollection)
#include "test_collection.moc"
