// Read-only settings for the printing commands.
#include "cli/PrintSettings.h"

#include "platform/FileError.h"
#include "platform/FileIO.h"
#include "platform/Strings.h"
#include "settings/qt/QtSettingsStore.h"

#include <QFile>

#include <cstdlib>
#include <memory>

namespace cli {
namespace {

// Printing only reads the settings: the person's file is left exactly as it was.
class ReadOnlyStore : public ISettingsStore {
public:
    explicit ReadOnlyStore(std::unique_ptr<ISettingsStore> inner) : inner_(std::move(inner)) {}
    std::optional<std::string> Get(std::string_view name) const override { return inner_->Get(name); }
    bool Set(std::string_view, std::string_view) override { return true; }
    void Remove(std::string_view) override {}
    void Flush() override {}

private:
    std::unique_ptr<ISettingsStore> inner_;
};

} // namespace

UserSettings ReadPrintSettings(const std::string& iniFile) {
    if (iniFile.empty()) {
        ReadOnlyStore store(std::make_unique<QtSettingsStore>());
        return UserSettings::Load(store);
    }
    // QSettings takes a missing file for an empty one: a file named on purpose must be there.
    CheckReadable(iniFile);
    auto ini = std::make_unique<QtSettingsStore>(QFile::decodeName(iniFile.c_str()));
    if (!ini->Readable()) throw FileError::BadFormat(Text::NotThisKindOfFile).InFile(iniFile);
    ReadOnlyStore store(std::move(ini));
    return UserSettings::Load(store);
}

std::uint16_t SymbolLanguageOf(const UserSettings& settings) {
    if (settings.symbolLanguage != 0) return settings.symbolLanguage;
    const char* env = nullptr;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if ((env = std::getenv(name)) && *env) break;
    return LanguageIdFromLocale(env ? env : "");
}

} // namespace cli
