// The parts of a RIFF WAVE file image that playing it needs.
#pragma once

#include <QByteArray>
#include <optional>

namespace platform {

// What the fmt chunk says and where the samples lie, for uncompressed PCM.
struct TWaveImage {
  int channels = 0;        // 1 or more
  int sampleRate = 0;      // frames per second
  int bitsPerSample = 0;   // 8 (unsigned), 16 or 32 (signed)
  qsizetype dataOffset = 0;  // first sample byte in the image
  qsizetype dataSize = 0;    // sample bytes, whole frames only
};

// Reads the RIFF header, the fmt chunk and the data chunk; nullopt for anything malformed or
// not PCM. A data chunk that runs past the end of the image is cut to what is there.
std::optional<TWaveImage> ParseWave(const QByteArray& image);

}  // namespace platform
