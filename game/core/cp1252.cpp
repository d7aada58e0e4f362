#include "cp1252.h"

namespace zorp {
namespace {
// 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves undefined.
constexpr char16_t High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

QString FromCp1252(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size());
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    // Undefined bytes are shown as the C1 control of the same number, as Windows does.
    const char16_t u = (b >= 0x80 && b < 0xA0 && High[b - 0x80]) ? High[b - 0x80] : char16_t(b);
    text.append(QChar(u));
  }
  return text;
}

std::optional<QByteArray> ToCp1252(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (QChar qc : text) {
    const char16_t u = qc.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      bytes.append(char(u));
      continue;
    }
    int found = -1;
    for (int i = 0; i < 32; ++i)
      if (High[i] && High[i] == u) found = i;
    if (found < 0) return std::nullopt;
    bytes.append(char(0x80 + found));
  }
  return bytes;
}

}  // namespace zorp
