// Read access to a compiled HTML help file (CHM) through chmlib: its objects by path, and its
// context table, which maps a help-context number to a topic.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

struct chmFile;

namespace platform {

class TChmFile {
 public:
  TChmFile() = default;
  ~TChmFile();
  TChmFile(const TChmFile&) = delete;
  TChmFile& operator=(const TChmFile&) = delete;

  // Closes what was open first; false when the file is missing or no CHM.
  bool Open(const QString& fileName);
  void Close();
  bool IsOpen() const { return handle_ != nullptr; }
  QString FileName() const { return fileName_; }

  // Object paths start with '/', as chmlib names them: "/en/index.html".
  bool Contains(const QString& path) const;
  std::optional<QByteArray> Read(const QString& path) const;
  // Every file object (no folders, no "::DataSpace" internals), in the file's order.
  QStringList List() const;

  // Context number -> topic string as the compiler stored it in /#IVB and /#STRINGS.
  QMap<int, QString> ContextTable() const;
  // The object a topic string names, "#fragment" kept; empty when none does. The string is
  // tried as it is, then without its leading folders one by one, because chmcmd stores the
  // absolute build path of the topic ("/home/me/build/help/chm/de/index.html").
  QString ResolveTopic(const QString& topic) const;
  // ContextTable()[context], resolved; empty for an unknown context or topic.
  QString TopicOfContext(int context) const;

 private:
  chmFile* handle_ = nullptr;
  QString fileName_;
};

}  // namespace platform
