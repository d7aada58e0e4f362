// A small settings store read and written by section and key, as integers and booleans.
// Native QSettings: the registry on Windows, an INI file under the XDG config folder on Linux.
// Every call opens the store afresh; nothing is cached between calls.
#pragma once

#include <QString>

namespace platform {

class TIniStore {
 public:
  // organization/application name the store; regPath is the key below them ("V1").
  TIniStore(QString organization, QString application, QString regPath);

  int ReadInteger(const QString& section, const QString& key, int def) const;
  // Reads an integer with default 1 or 0; any nonzero integer is true.
  bool ReadBool(const QString& section, const QString& key, bool def) const;
  // Missing gives def.
  QString ReadString(const QString& section, const QString& key, const QString& def) const;

  void WriteInteger(const QString& section, const QString& key, int value) const;
  void WriteBool(const QString& section, const QString& key, bool value) const;
  void WriteString(const QString& section, const QString& key, const QString& value) const;

 private:
  QString Path(const QString& section, const QString& key) const;

  QString organization_;
  QString application_;
  QString regPath_;
};

}  // namespace platform
