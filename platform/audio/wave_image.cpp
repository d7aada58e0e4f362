#include "platform/audio/wave_image.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

std::uint32_t U32(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}
unsigned U16(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return b[0] | (b[1] << 8);
}

}  // namespace

std::optional<TWaveImage> ParseWave(const QByteArray& image) {
  const qsizetype size = image.size();
  const char* d = image.constData();
  if (size < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
    return std::nullopt;
  TWaveImage wave;
  bool haveFormat = false;
  qsizetype pos = 12;
  while (pos + 8 <= size) {
    const char* chunk = d + pos;
    const qsizetype length = U32(chunk + 4);
    const qsizetype body = pos + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (length < 16 || body + 16 > size) return std::nullopt;
      if (U16(chunk + 8) != 1) return std::nullopt;  // PCM only
      wave.channels = static_cast<int>(U16(chunk + 10));
      wave.sampleRate = static_cast<int>(U32(chunk + 12));
      wave.bitsPerSample = static_cast<int>(U16(chunk + 22));
      if (wave.channels < 1 || wave.sampleRate < 1 || wave.sampleRate > 384000) return std::nullopt;
      if (wave.bitsPerSample != 8 && wave.bitsPerSample != 16 && wave.bitsPerSample != 32)
        return std::nullopt;
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return std::nullopt;  // the format must come first
      const qsizetype frame = static_cast<qsizetype>(wave.channels) * (wave.bitsPerSample / 8);
      const qsizetype available = std::min(length, size - body);
      wave.dataOffset = body;
      wave.dataSize = available - available % frame;
      if (wave.dataSize <= 0) return std::nullopt;
      return wave;
    }
    pos = body + length + (length & 1);  // chunks are padded to even sizes
  }
  return std::nullopt;
}

}  // namespace platform
