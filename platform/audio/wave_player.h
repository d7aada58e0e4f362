// Plays RIFF WAVE images held in memory, one at a time, without holding up the caller.
#pragma once

#include <QByteArray>
#include <QThread>

namespace platform {

class TWaveOutput;

class TWavePlayer {
 public:
  TWavePlayer();
  ~TWavePlayer();
  TWavePlayer(const TWavePlayer&) = delete;
  TWavePlayer& operator=(const TWavePlayer&) = delete;

  // Starts the image and returns at once; the newest sound cuts the one playing. A malformed
  // image, no output device or a sink that will not start plays nothing and reports nothing.
  void Play(const QByteArray& image);
  // Ends whatever plays.
  void Stop();

 private:
  // Qt's pulse sink pulls its data from timer events of the thread it lives on. The game
  // busy-waits on the main thread (up to 300 ms, right after starting a sound), so the sinks
  // live on a thread of their own that keeps feeding them meanwhile.
  QThread thread_;
  TWaveOutput* output_;  // lives on thread_, deleted there
};

}  // namespace platform
