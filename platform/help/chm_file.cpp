#include "chm_file.h"

#include <chm_lib.h>

#include <QFile>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace platform {

namespace {

std::uint32_t LittleEndian32(const QByteArray& data, qsizetype at) {
  const auto* p = reinterpret_cast<const unsigned char*>(data.constData() + at);
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

int CollectFile(chmFile*, chmUnitInfo* ui, void* context) {
  // Folders end in '/'; "::DataSpace/..." and the like are the container's own.
  const std::size_t n = std::strlen(ui->path);
  if (ui->path[0] == '/' && n > 1 && ui->path[n - 1] != '/')
    static_cast<QStringList*>(context)->append(QString::fromUtf8(ui->path, qsizetype(n)));
  return CHM_ENUMERATOR_CONTINUE;
}

}  // namespace

TChmFile::~TChmFile() { Close(); }

bool TChmFile::Open(const QString& fileName) {
  Close();
  // chm_open does not tell a missing file from a broken one; neither matters to the caller.
  handle_ = chm_open(QFile::encodeName(fileName).constData());
  if (handle_ != nullptr) fileName_ = fileName;
  return handle_ != nullptr;
}

void TChmFile::Close() {
  if (handle_ != nullptr) chm_close(handle_);
  handle_ = nullptr;
  fileName_.clear();
}

bool TChmFile::Contains(const QString& path) const {
  if (handle_ == nullptr || path.isEmpty()) return false;
  chmUnitInfo ui;
  return chm_resolve_object(handle_, path.toUtf8().constData(), &ui) == CHM_RESOLVE_SUCCESS;
}

std::optional<QByteArray> TChmFile::Read(const QString& path) const {
  if (handle_ == nullptr || path.isEmpty()) return std::nullopt;
  chmUnitInfo ui;
  if (chm_resolve_object(handle_, path.toUtf8().constData(), &ui) != CHM_RESOLVE_SUCCESS)
    return std::nullopt;
  // A help file's objects are small; a length beyond what a QByteArray holds means damage.
  if (ui.length > LONGUINT64(std::numeric_limits<int>::max())) return std::nullopt;
  QByteArray data(qsizetype(ui.length), Qt::Uninitialized);
  const LONGINT64 got = chm_retrieve_object(
      handle_, &ui, reinterpret_cast<unsigned char*>(data.data()), 0, LONGINT64(ui.length));
  if (got != LONGINT64(ui.length)) return std::nullopt;
  return data;
}

QStringList TChmFile::List() const {
  QStringList files;
  if (handle_ != nullptr)
    chm_enumerate(handle_, CHM_ENUMERATE_FILES | CHM_ENUMERATE_NORMAL, CollectFile, &files);
  return files;
}

QMap<int, QString> TChmFile::ContextTable() const {
  QMap<int, QString> table;
  const std::optional<QByteArray> ivb = Read(QStringLiteral("/#IVB"));
  const std::optional<QByteArray> strings = Read(QStringLiteral("/#STRINGS"));
  if (!ivb || !strings || ivb->size() < 4) return table;
  // /#IVB: a 32-bit byte count, then pairs of 32-bit numbers: context, offset into /#STRINGS,
  // where each topic is a zero-terminated string.
  const qsizetype end = std::min<qsizetype>(ivb->size(), 4 + qsizetype(LittleEndian32(*ivb, 0)));
  for (qsizetype at = 4; at + 8 <= end; at += 8) {
    const int context = int(LittleEndian32(*ivb, at));
    const std::uint32_t offset = LittleEndian32(*ivb, at + 4);
    if (offset >= std::uint32_t(strings->size())) continue;
    const char* text = strings->constData() + offset;
    const qsizetype room = strings->size() - qsizetype(offset);
    table.insert(context, QString::fromUtf8(text, qstrnlen(text, std::size_t(room))));
  }
  return table;
}

QString TChmFile::ResolveTopic(const QString& topic) const {
  QString path = topic;
  QString fragment;
  // A fragment follows the last '/' (a build folder may hold a '#' of its own).
  if (const qsizetype hash = path.lastIndexOf('#');
      hash > 0 && hash > path.lastIndexOf('/') && hash > path.lastIndexOf('\\')) {
    fragment = path.mid(hash);
    path.truncate(hash);
  }
  // "ms-its:file.chm::/page.html" names the page after the "::".
  if (const qsizetype sep = path.indexOf(QLatin1String("::")); sep >= 0) path = path.mid(sep + 2);
  path.replace('\\', '/');
  if (path.size() >= 2 && path[1] == ':') path = path.mid(2);  // a Windows drive letter
  while (!path.isEmpty()) {
    while (path.startsWith('/')) path.remove(0, 1);
    if (path.isEmpty()) break;
    const QString candidate = '/' + path;
    if (!candidate.endsWith('/') && Contains(candidate)) return candidate + fragment;
    const qsizetype slash = path.indexOf('/');
    if (slash < 0) break;
    path = path.mid(slash + 1);
  }
  return QString();
}

QString TChmFile::TopicOfContext(int context) const {
  const QMap<int, QString> table = ContextTable();
  const auto it = table.constFind(context);
  return it == table.constEnd() ? QString() : ResolveTopic(*it);
}

}  // namespace platform
