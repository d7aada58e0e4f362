// Windows-1252, the 8-bit text of board names in zorp.dat.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zorp {

QString FromCp1252(const QByteArray& bytes);
// Empty when a character has no Windows-1252 byte.
std::optional<QByteArray> ToCp1252(const QString& text);

}  // namespace zorp
