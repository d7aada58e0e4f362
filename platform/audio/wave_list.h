// The game's sounds by list position, each a whole RIFF WAVE image, and the player for them.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <vector>

#include "platform/audio/wave_player.h"

namespace platform {

class TWaveList {
 public:
  // Loads one image per path (resource paths like ":/media/sound1.wav" work); a file that
  // cannot be read leaves an empty item, which plays nothing.
  explicit TWaveList(const QStringList& paths);

  int Count() const { return static_cast<int>(items_.size()); }
  // The image at list position `index`, counting from 0; empty outside the list.
  const QByteArray& Item(int index) const;
  // Plays the item at `index` and returns at once.
  void Play(int index);

 private:
  std::vector<QByteArray> items_;
  TWavePlayer player_;
};

}  // namespace platform
