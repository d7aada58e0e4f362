#include "collection.h"

#include "platform/core/error_box.h"

#include <QFile>
#include <QSaveFile>
#include <cstring>

namespace zorp {

int ReadBoards(QIODevice& device, TBoardCollection& collection) {
  collection.BoardCount = 0;
  collection.Beyond.clear();
  while (collection.BoardCount < MaxBoards) {
    TBoardRec& rec = collection.Boards[collection.BoardCount + 1];
    const qint64 got = device.read(reinterpret_cast<char*>(&rec), sizeof rec);
    if (got != static_cast<qint64>(sizeof rec)) {
      rec = TBoardRec{};
      break;
    }
    ++collection.BoardCount;
  }
  if (collection.BoardCount == MaxBoards) collection.Beyond = device.readAll();
  return collection.BoardCount;
}

QString FileErrorText(const QString& fileName, int tongueNr) {
  const QString text = (tongueNr == 1 ? QStringLiteral("Dateifehler bei Datei ")
                                      : QStringLiteral("Fileerror with file ")) +
                       fileName + '.';
  return text.left(255);
}

QString CreateErrorText(int recordNr, int tongueNr) {
  return (tongueNr == 1 ? QStringLiteral("Datei ZORP.DAT kann nicht angelegt werden.")
                        : QStringLiteral("Cannot create ZORP.DAT.")) +
         QStringLiteral(" (") + QString::number(recordNr) + ')';
}

void LoadBoards(const QString& fileName, int tongueNr, TBoardCollection& collection, int& levelNr,
                TBoardRec& board) {
  collection.BoardCount = 0;
  collection.Beyond.clear();
  QFile file(fileName);
  if (file.open(QIODevice::ReadOnly)) ReadBoards(file, collection);
  file.close();

  if (levelNr > collection.BoardCount) levelNr = collection.BoardCount;
  if (collection.BoardCount == 0) {
    platform::ShowErrorBox(FileErrorText(fileName, tongueNr));
    collection.BoardCount = 1;
    levelNr = 1;
    collection.Boards[1] = TBoardRec{};
    ClearBoard(collection.Boards[1]);
  }
  // A number below 1 (an edited setting) would lie outside the collection: take the first board.
  if (levelNr < 1) levelNr = 1;
  board = collection.Boards[levelNr];
}

bool WriteBoards(const QString& fileName, int tongueNr, const TBoardCollection& collection) {
  // A read-only mark would stop the replacement; failure here is ignored.
  if (QFile::exists(fileName))
    QFile::setPermissions(fileName, QFile::permissions(fileName) | QFileDevice::WriteOwner);

  // Unbuffered, so a record that cannot be written fails at its own write and is named.
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    platform::ShowErrorBox(CreateErrorText(1, tongueNr));
    return false;
  }
  const auto fail = [&](int recordNr) {
    file.cancelWriting();
    platform::ShowErrorBox(CreateErrorText(recordNr, tongueNr));
    return false;
  };
  for (int k = 1; k <= collection.BoardCount; ++k) {
    const TBoardRec& rec = collection.Boards[k];
    if (file.write(reinterpret_cast<const char*>(&rec), sizeof rec) != static_cast<qint64>(sizeof rec))
      return fail(k);
  }
  if (!collection.Beyond.isEmpty() && file.write(collection.Beyond) != collection.Beyond.size())
    return fail(collection.BoardCount + 1);
  if (!file.commit()) return fail(collection.BoardCount);
  return true;
}

}  // namespace zorp
