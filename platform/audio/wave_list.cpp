#include "platform/audio/wave_list.h"

#include <QFile>

namespace platform {

TWaveList::TWaveList(const QStringList& paths) {
  for (const QString& path : paths) {
    QFile file(path);
    items_.push_back(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
  }
}

const QByteArray& TWaveList::Item(int index) const {
  static const QByteArray kNone;
  return index >= 0 && index < Count() ? items_[index] : kNone;
}

void TWaveList::Play(int index) { player_.Play(Item(index)); }

}  // namespace platform
