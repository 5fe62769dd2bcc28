// The person's settings kept by QSettings: an INI file in the user's configuration directory,
// the registry key Software\VUdazez on Windows.
#pragma once

#include "settings/SettingsStore.h"

#include <QString>

#include <memory>

class QSettings;

class QtSettingsStore : public ISettingsStore {
public:
    static constexpr const char* kOrganisation = "VUdazez";
    static constexpr const char* kApplication = "Orvane";

    // The person's own store.
    QtSettingsStore();
    // A store on one INI file, for tests and for runs that must leave the person's settings alone.
    explicit QtSettingsStore(const QString& iniFile);
    ~QtSettingsStore() override;

    std::optional<std::string> Get(std::string_view name) const override;
    bool Set(std::string_view name, std::string_view value) override;
    void Remove(std::string_view name) override;
    void Flush() override;

    // Where the values are kept (file name or registry path).
    QString Location() const;
    // False when the values could not be read: the file cannot be opened or is not an INI file.
    bool Readable() const;

private:
    QString Key(std::string_view name) const;

    std::unique_ptr<QSettings> settings_;
    bool registry_ = false;
};
