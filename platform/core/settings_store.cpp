#include "settings_store.h"

#include <QSettings>
#include <utility>

namespace platform {

TIniStore::TIniStore(QString organization, QString application, QString regPath)
    : organization_(std::move(organization)),
      application_(std::move(application)),
      regPath_(std::move(regPath)) {}

// Registry key names ignore case; an INI file's groups do not, so sections are folded.
QString TIniStore::Path(const QString& section, const QString& key) const {
  return regPath_ + '/' + section.toLower() + '/' + key;
}

QString TIniStore::ReadString(const QString& section, const QString& key, const QString& def) const {
  QSettings store(QSettings::NativeFormat, QSettings::UserScope, organization_, application_);
  const QVariant value = store.value(Path(section, key));
  return value.isValid() ? value.toString() : def;
}

int TIniStore::ReadInteger(const QString& section, const QString& key, int def) const {
  bool ok = false;
  const int value = ReadString(section, key, QString()).trimmed().toInt(&ok, 10);
  return ok ? value : def;
}

bool TIniStore::ReadBool(const QString& section, const QString& key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniStore::WriteString(const QString& section, const QString& key, const QString& value) const {
  QSettings store(QSettings::NativeFormat, QSettings::UserScope, organization_, application_);
  store.setValue(Path(section, key), value);
  store.sync();
}

void TIniStore::WriteInteger(const QString& section, const QString& key, int value) const {
  WriteString(section, key, QString::number(value));
}

void TIniStore::WriteBool(const QString& section, const QString& key, bool value) const {
  WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace platform
