/*
 * Finds the INI settings file and opens it through QSettings, or refuses it so that the caller
 * runs on defaults. The path comes from UserConfigDir. Opening first vets the file with
 * ReadRegularFile under a size cap, then has QSettings parse it at once. Saving syncs and checks
 * the status. Each failure writes one line to the given stream.
 */
#include "app/ui/user_settings.h"

#include <ostream>

#include "platform/core/data_dir.h"
#include "platform/core/safe_read.h"

namespace chronel {
namespace {

constexpr const char* kUserSettingsFileName = "chronel.conf";

}  // namespace

std::filesystem::path UserSettingsPath() {
    const std::filesystem::path folder = UserConfigDir();
    // An empty folder yields an empty path, which OpenUserSettings takes as having no
    // configuration folder.
    return folder.empty() ? folder : folder / kUserSettingsFileName;
}

std::unique_ptr<QSettings> OpenUserSettings(std::ostream& errors) {
    const std::filesystem::path path = UserSettingsPath();
    if (path.empty()) {
        errors << "no configuration folder (HOME is not set); the settings are not kept\n";
        return nullptr;
    }
    // The text read here is not used; only an Unreadable state or truncation stops here, any other
    // state goes on to QSettings.
    const FileText file = ReadRegularFile(path, kMaxUserSettingsFileBytes);
    if (file.state == FileText::State::Unreadable || file.truncated) {
        errors << path.string() << ": cannot be read ("
               << (file.truncated ? "larger than " + std::to_string(kMaxUserSettingsFileBytes) + " bytes" : file.problem)
               << "); using the default settings\n";
        return nullptr;
    }
    auto settings = std::make_unique<QSettings>(QString::fromStdString(path.string()), QSettings::IniFormat);
    settings->allKeys();  // parses the file now, so a broken one is found before anything is shown
    const QSettings::Status status = settings->status();
    // A FormatError is reported as not a settings file, any other status as unreadable.
    if (status == QSettings::NoError) return settings;
    errors << path.string() << ": "
           << (status == QSettings::FormatError ? "not a settings file" : "cannot be read")
           << "; using the default settings\n";
    return nullptr;
}

bool SaveUserSettings(QSettings& settings, std::ostream& errors) {
    // Failure shows in the status after the sync; the values stay in the QSettings object either
    // way.
    settings.sync();
    if (settings.status() == QSettings::NoError) return true;
    errors << settings.fileName().toStdString() << ": cannot be written; the settings hold until the window closes\n";
    return false;
}

}  // namespace chronel
