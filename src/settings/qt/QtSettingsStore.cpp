// Settings names map one to one onto QSettings keys; values are always written as text.
#include "settings/qt/QtSettingsStore.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace {

QString FromUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

QtSettingsStore::QtSettingsStore() {
#ifdef Q_OS_WIN
    // One sub-key per setting holding its text as the default value, directly under
    // Software\VUdazez, where earlier versions kept them.
    settings_ = std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\") + kOrganisation,
                                            QSettings::NativeFormat);
    registry_ = true;
#else
    settings_ =
        std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, kOrganisation, kApplication);
#endif
}

QtSettingsStore::QtSettingsStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

QtSettingsStore::~QtSettingsStore() = default;

QString QtSettingsStore::Key(std::string_view name) const {
    QString key = FromUtf8(name);
    // "." is the registry key's default value.
    return registry_ ? key + QStringLiteral("/.") : key;
}

std::optional<std::string> QtSettingsStore::Get(std::string_view name) const {
    QVariant value = settings_->value(Key(name));
    if (!value.isValid()) return std::nullopt;
    // An INI file edited by hand may hold "100,200,100,100" without quotes, which QSettings
    // hands back as a list; the setting is the text as it stands in the file.
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(',')).toStdString();
    return value.toString().toStdString();
}

bool QtSettingsStore::Set(std::string_view name, std::string_view value) {
    if (!settings_->isWritable()) return false;
    settings_->setValue(Key(name), FromUtf8(value));
    return true;
}

void QtSettingsStore::Remove(std::string_view name) {
    settings_->remove(Key(name));
}

void QtSettingsStore::Flush() {
    settings_->sync();
}

QString QtSettingsStore::Location() const {
    return settings_->fileName();
}

bool QtSettingsStore::Readable() const {
    // The file is read on the first look at a value; only then does the status tell.
    settings_->contains(QStringLiteral("Margins"));
    return settings_->status() == QSettings::NoError;
}
