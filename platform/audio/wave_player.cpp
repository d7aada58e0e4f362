#include "platform/audio/wave_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <memory>
#include <vector>

#include "platform/audio/wave_image.h"

namespace platform {
namespace {

QAudioFormat FormatOf(const TWaveImage& wave) {
  QAudioFormat format;
  format.setSampleRate(wave.sampleRate);
  format.setChannelCount(wave.channels);
  switch (wave.bitsPerSample) {
    case 8: format.setSampleFormat(QAudioFormat::UInt8); break;  // WAVE's 8-bit samples are unsigned
    case 16: format.setSampleFormat(QAudioFormat::Int16); break;
    default: format.setSampleFormat(QAudioFormat::Int32); break;
  }
  return format;
}

}  // namespace

// The sinks and their sample buffers; every call runs on the player's thread.
class TWaveOutput : public QObject {
 public:
  void Start(const QByteArray& samples, const QAudioFormat& format, const QAudioDevice& device);
  void Stop();

 private:
  // One sink per device and sample format, kept for the player's life: the game's sounds come
  // in two formats only.
  struct TChannel {
    QAudioDevice device;
    QAudioFormat format;
    std::unique_ptr<QBuffer> samples;  // read by the sink in pull mode
    std::unique_ptr<QAudioSink> sink;
  };
  TChannel& ChannelFor(const QAudioFormat& format, const QAudioDevice& device);

  std::vector<std::unique_ptr<TChannel>> channels_;
};

TWaveOutput::TChannel& TWaveOutput::ChannelFor(const QAudioFormat& format, const QAudioDevice& device) {
  for (auto& channel : channels_)
    if (channel->format == format && channel->device == device) return *channel;
  auto channel = std::make_unique<TChannel>();
  channel->device = device;
  channel->format = format;
  channel->samples = std::make_unique<QBuffer>();
  channel->sink = std::make_unique<QAudioSink>(device, format);
  channels_.push_back(std::move(channel));
  return *channels_.back();
}

void TWaveOutput::Stop() {
  for (auto& channel : channels_)
    if (channel->sink->state() != QAudio::StoppedState) channel->sink->stop();
}

void TWaveOutput::Start(const QByteArray& samples, const QAudioFormat& format, const QAudioDevice& device) {
  Stop();
  TChannel& channel = ChannelFor(format, device);
  QBuffer& buffer = *channel.samples;
  buffer.close();
  buffer.setData(samples);
  buffer.open(QIODevice::ReadOnly);
  buffer.seek(0);
  // A stopped sink forgets its buffer size. About 145 ms is what the pulse sink needs to start
  // short sounds at once and play them whole.
  channel.sink->setBufferSize(format.bytesForDuration(145000));
  channel.sink->start(&buffer);
  if (channel.sink->error() != QAudio::NoError) channel.sink->stop();
}

TWavePlayer::TWavePlayer() : output_(new TWaveOutput) {
  thread_.setObjectName("wave output");
  output_->moveToThread(&thread_);
  thread_.start();
}

TWavePlayer::~TWavePlayer() {
  // The sinks must end on the thread that made them.
  QMetaObject::invokeMethod(output_, [out = output_] { delete out; }, Qt::BlockingQueuedConnection);
  thread_.quit();
  thread_.wait();
}

void TWavePlayer::Play(const QByteArray& image) {
  const std::optional<TWaveImage> wave = ParseWave(image);
  if (!wave) return;
  // No server or no sound card: Qt lists no output, and we play nothing.
  if (QMediaDevices::audioOutputs().isEmpty()) return;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  const QByteArray samples = image.mid(wave->dataOffset, wave->dataSize);
  const QAudioFormat format = FormatOf(*wave);
  QMetaObject::invokeMethod(
      output_, [out = output_, samples, format, device] { out->Start(samples, format, device); },
      Qt::QueuedConnection);
}

void TWavePlayer::Stop() {
  QMetaObject::invokeMethod(output_, [out = output_] { out->Stop(); }, Qt::QueuedConnection);
}

}  // namespace platform
