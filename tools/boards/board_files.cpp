#include "board_files.h"

#include "game/core/collection.h"

#include <QFile>
#include <QSaveFile>
#include <cstring>

namespace zorp::tools {
namespace {

bool ReadAll(const QString& fileName, QByteArray& data, QString& error) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    error = fileName + QStringLiteral(": cannot read: ") + file.errorString();
    return false;
  }
  data = file.readAll();
  return true;
}

bool WriteAll(const QString& fileName, const QByteArray& data, QString& error) {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
    error = fileName + QStringLiteral(": cannot write: ") + file.errorString();
    return false;
  }
  return true;
}

QString Where(const QString& fileName, const TTextError& e) {
  return e.Line > 0 ? QStringLiteral("%1:%2: %3").arg(fileName).arg(e.Line).arg(e.Message)
                    : fileName + QStringLiteral(": ") + e.Message;
}

}  // namespace

bool ReadSources(const QString& fileName, std::vector<TBoardSource>& boards, QString& error) {
  QByteArray data;
  if (!ReadAll(fileName, data, error)) return false;
  TTextError e;
  if (!ParseBoards(QString::fromUtf8(data), boards, e)) {
    error = Where(fileName, e);
    return false;
  }
  return true;
}

bool CompileFile(const QString& sourceName, const QString& datName, QString& error) {
  // A stale zorp.dat must not outlive a broken source.
  QFile::remove(datName);
  QByteArray data;
  if (!ReadAll(sourceName, data, error)) return false;
  std::vector<TBoardRec> records;
  TTextError e;
  if (!CompileBoards(QString::fromUtf8(data), records, e)) {
    error = Where(sourceName, e);
    return false;
  }
  if (int(records.size()) > MaxBoards) {
    error = sourceName + QStringLiteral(": %1 boards, the game reads %2").arg(records.size()).arg(MaxBoards);
    return false;
  }
  const QByteArray out(reinterpret_cast<const char*>(records.data()),
                       qsizetype(records.size() * sizeof(TBoardRec)));
  return WriteAll(datName, out, error);
}

bool DecompileFile(const QString& datName, const QString& textName, QString& error) {
  QByteArray data;
  if (!ReadAll(datName, data, error)) return false;
  const qsizetype count = data.size() / qsizetype(BoardRecSize);
  if (count == 0) {
    error = datName + QStringLiteral(": holds no whole record");
    return false;
  }
  std::vector<TBoardSource> boards(static_cast<std::size_t>(count));
  for (qsizetype k = 0; k < count; ++k) {
    TBoardRec rec;
    std::memcpy(&rec, data.constData() + k * qsizetype(BoardRecSize), BoardRecSize);
    QString why;
    if (!SourceFromRecord(rec, int(k + 1), boards[std::size_t(k)], why)) {
      error = datName + QStringLiteral(": ") + why;
      return false;
    }
  }
  return WriteText(textName, FormatBoards(boards), error);
}

bool WriteText(const QString& fileName, const QString& text, QString& error) {
  return WriteAll(fileName, text.toUtf8(), error);
}

}  // namespace zorp::tools
