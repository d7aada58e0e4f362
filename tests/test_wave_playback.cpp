// Real playback: a PulseAudio server of our own with a null sink records what the player plays.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/prctl.h>

#include <csignal>
#include <cstdlib>
#include <vector>

#include "platform/audio/wave_image.h"
#include "platform/audio/wave_player.h"
#include "platform/core/ticks.h"

namespace {

constexpr int kRecordRate = 44100;  // the null sink's rate; the monitor is recorded mono s16
// |sample| above this is sound: the null sink's silence is 0, and this lies above the last 8-bit
// step (256) by which a fading tail flickers.
constexpr int kSilence = 400;

// A stretch of the recording above the silence level, in recorded samples; gaps under 3 ms
// belong to the stretch.
struct TSpan {
  qsizetype begin, end;
  double Ms() const { return 1000.0 * (end - begin) / kRecordRate; }
};

std::vector<TSpan> Spans(const std::vector<qint16>& rec) {
  std::vector<TSpan> spans;
  const qsizetype gap = 3 * kRecordRate / 1000;
  for (qsizetype i = 0; i < qsizetype(rec.size()); ++i) {
    if (std::abs(rec[i]) <= kSilence) continue;
    if (spans.empty() || i - spans.back().end > gap) spans.push_back({i, i + 1});
    spans.back().end = i + 1;
  }
  return spans;
}

double MsBetween(qsizetype a, qsizetype b) { return 1000.0 * (b - a) / kRecordRate; }

QString Describe(const std::vector<TSpan>& spans) {
  QStringList parts;
  for (const TSpan& s : spans)
    parts << QString("%1..%2 ms").arg(MsBetween(0, s.begin), 0, 'f', 1).arg(MsBetween(0, s.end), 0, 'f', 1);
  return parts.join(", ");
}

// The children die with this process, so a crashed test leaves no server behind.
void DieWithParent() { prctl(PR_SET_PDEATHSIG, SIGKILL); }

}  // namespace

class TestWavePlayback : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void shortSoundHeardWholeThroughBusyWait();
  void longSoundPlaysOnThroughBusyWait();
  void newestSoundCutsThePlayingOne();

 private:
  QByteArray Sound(int n);
  QProcess* Spawn(const QString& program, const QStringList& args);
  qsizetype Recorded() const { return QFileInfo(recording_).size() / 2; }
  std::vector<qint16> RecordingFrom(qsizetype sample) const;
  void StopServer();

  QTemporaryDir dir_;
  QString recording_;
  QProcessEnvironment env_;
  std::vector<QProcess*> children_;  // server last
  platform::TWavePlayer* player_ = nullptr;
};

QProcess* TestWavePlayback::Spawn(const QString& program, const QStringList& args) {
  auto* p = new QProcess(this);
  p->setProcessEnvironment(env_);
  p->setChildProcessModifier(DieWithParent);
  p->setStandardOutputFile(QProcess::nullDevice());
  p->setStandardErrorFile(dir_.filePath(QFileInfo(program).fileName() + ".log"));
  p->start(program, args);
  children_.insert(children_.begin(), p);
  return p->waitForStarted(3000) ? p : nullptr;
}

void TestWavePlayback::initTestCase() {
  const QString daemon = QStandardPaths::findExecutable("pulseaudio");
  const QString pacat = QStandardPaths::findExecutable("pacat");
  const QString parec = QStandardPaths::findExecutable("parec");
  if (daemon.isEmpty() || pacat.isEmpty() || parec.isEmpty()) QSKIP("pulseaudio, pacat or parec is not installed");
  QVERIFY(dir_.isValid());

  // Everything of the server lives in our temporary folder, and we talk to it by its socket
  // only, so a player's own sound server is never touched.
  const QString socket = dir_.filePath("pulse/native");
  env_ = QProcessEnvironment::systemEnvironment();
  env_.insert("XDG_RUNTIME_DIR", dir_.path());
  env_.insert("HOME", dir_.path());
  env_.insert("PULSE_SERVER", "unix:" + socket);
  env_.remove("PULSE_SINK");
  // Without rewinds the monitor records each stream from its first sample: with them, the sink
  // mixes a new stream into audio it has already rendered, and the monitor misses that part.
  QProcess* server = Spawn(daemon, {"--daemonize=no", "--exit-idle-time=-1", "--system=false", "-n",
                                    "--disallow-exit", "--log-target=stderr",
                                    "--load=module-null-sink sink_name=nullsink rate=44100 norewinds=1",
                                    "--load=module-native-protocol-unix auth-anonymous=1"});
  if (!server) QSKIP("pulseaudio does not start");
  QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket) || server->state() != QProcess::Running, 10000);
  if (!QFileInfo::exists(socket)) {
    StopServer();
    QSKIP("pulseaudio does not start: no socket");
  }
  qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());  // before Qt Multimedia first looks
  qputenv("XDG_RUNTIME_DIR", dir_.path().toUtf8());

  // A stream of zeros keeps the null sink running, so the monitor records without gaps.
  QVERIFY(Spawn(pacat, {"--playback", "--raw", "--format=s16le", "--rate=44100", "--channels=1",
                        "--latency-msec=20", "/dev/zero"}));
  recording_ = dir_.filePath("recording.raw");
  auto* recorder = new QProcess(this);
  recorder->setProcessEnvironment(env_);
  recorder->setChildProcessModifier(DieWithParent);
  recorder->setStandardOutputFile(recording_);
  recorder->start(parec, {"--device=nullsink.monitor", "--raw", "--format=s16le", "--rate=44100",
                          "--channels=1", "--latency-msec=10"});
  children_.insert(children_.begin(), recorder);
  QVERIFY(recorder->waitForStarted(3000));
  // The monitor takes a second or so before it delivers anything.
  QTRY_VERIFY_WITH_TIMEOUT(Recorded() > kRecordRate / 10, 10000);

  player_ = new platform::TWavePlayer;
}

void TestWavePlayback::StopServer() {
  for (QProcess* p : children_) {  // recorder and keep-alive first, the server last
    p->terminate();
    if (!p->waitForFinished(2000)) {
      p->kill();
      p->waitForFinished(2000);
    }
  }
  qDeleteAll(children_);
  children_.clear();
}

void TestWavePlayback::cleanupTestCase() {
  delete player_;
  player_ = nullptr;
  StopServer();
}

QByteArray TestWavePlayback::Sound(int n) {
  QFile file(QString(":/media/sound%1.wav").arg(n));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<qint16> TestWavePlayback::RecordingFrom(qsizetype sample) const {
  QFile file(recording_);
  if (!file.open(QIODevice::ReadOnly) || !file.seek(sample * 2)) return {};
  const QByteArray bytes = file.readAll();
  std::vector<qint16> rec(bytes.size() / 2);
  std::memcpy(rec.data(), bytes.constData(), rec.size() * 2);
  return rec;
}

// The landing: sound 1, the game's 100 ms busy wait, then the next sound. Sound 1 must be
// heard whole although the main thread fetches no events until the next sound cuts it.
void TestWavePlayback::shortSoundHeardWholeThroughBusyWait() {
  const QByteArray knock = Sound(1);
  const auto wave = platform::ParseWave(knock);
  QVERIFY(wave);
  const qsizetype from = Recorded();
  player_->Play(knock);
  platform::Wait(100);
  player_->Play(Sound(2));
  platform::Wait(100);
  QTest::qWait(600);
  const std::vector<qint16> rec = RecordingFrom(from);
  const std::vector<TSpan> spans = Spans(rec);
  QVERIFY2(spans.size() == 2, qPrintable(Describe(spans)));
  // Measured: the knock stays above the silence level for about 20 ms of its 21.
  QVERIFY2(spans[0].Ms() > 12 && spans[0].Ms() < 30, qPrintable(Describe(spans)));
  const double apart = MsBetween(spans[0].begin, spans[1].begin);
  QVERIFY2(apart > 70 && apart < 140, qPrintable(Describe(spans)));

  // All of its energy arrives: the 8-bit samples come back as (x - 128) * 256 at four times
  // the rate.
  double expected = 0.0;
  for (qsizetype i = 0; i < wave->dataSize; ++i) {
    const double x = (uchar(knock[wave->dataOffset + i]) - 128) * 256.0;
    expected += x * x * kRecordRate / wave->sampleRate;
  }
  double heard = 0.0;
  for (qsizetype i = spans[0].begin; i < spans[1].begin; ++i) heard += double(rec[i]) * rec[i];
  QVERIFY2(heard > 0.85 * expected && heard < 1.15 * expected,
           qPrintable(QString("energy %1 of %2").arg(heard).arg(expected)));
}

// The replay's goal: sound 6, then the game's 300 ms busy wait. The sound plays on in one piece.
void TestWavePlayback::longSoundPlaysOnThroughBusyWait() {
  const qsizetype from = Recorded();
  player_->Play(Sound(6));
  platform::Wait(300);
  QTest::qWait(1300);
  const std::vector<TSpan> spans = Spans(RecordingFrom(from));
  // Measured: 930 ms above the silence level of its 941 ms, the rest is the fade.
  QVERIFY2(spans.size() == 1 && spans[0].Ms() > 880, qPrintable(Describe(spans)));
  // And it starts at once, not when the wait is over (measured: 20-25 ms after the call).
  QVERIFY2(MsBetween(0, spans[0].begin) < 120, qPrintable(Describe(spans)));
}

// Sound 3 plays 200 ms (a busy wait), then sound 1 cuts it: nothing of sound 3 after that.
void TestWavePlayback::newestSoundCutsThePlayingOne() {
  const qsizetype from = Recorded();
  player_->Play(Sound(3));
  platform::Wait(200);
  player_->Play(Sound(1));
  platform::Wait(100);
  QTest::qWait(800);
  const std::vector<TSpan> spans = Spans(RecordingFrom(from));
  QVERIFY2(spans.size() == 2, qPrintable(Describe(spans)));
  QVERIFY2(spans[0].Ms() > 120 && spans[0].Ms() < 260, qPrintable(Describe(spans)));
  QVERIFY2(spans[1].Ms() > 12 && spans[1].Ms() < 30, qPrintable(Describe(spans)));
  // The cut sound ends before the new one begins; the gap is the new stream's start-up.
  const double gap = MsBetween(spans[0].end, spans[1].begin);
  QVERIFY2(gap >= 0 && gap < 100, qPrintable(Describe(spans)));
}

QTEST_GUILESS_MAIN(TestWavePlayback)
#include "test_wave_playback.moc"
