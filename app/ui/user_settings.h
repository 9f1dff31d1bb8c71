#pragma once
// The settings the program keeps between runs: chronel.conf in the user's configuration folder
// (UserConfigDir(): $XDG_CONFIG_HOME/chronel when that is an absolute path, else
// ~/.config/chronel), the folder that also holds the user's default city.

#include <QSettings>
#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <memory>

namespace chronel {

// The file holds a few short lines; anything larger is not ours.
inline constexpr std::size_t kMaxUserSettingsFileBytes = 65536;

// chronel.conf in UserConfigDir(); empty when there is no configuration folder.
std::filesystem::path UserSettingsPath();

// The user's settings file. The file is first read as the data files are (a regular file only,
// at most kMaxUserSettingsFileBytes bytes: a FIFO, a device or a huge file there never holds up
// the window); an unreadable, oversized or broken one is reported in one line on errors and then
// ignored (nullptr: every setting at its default, nothing written over it). A missing file is no
// fault: it is made at the first change.
std::unique_ptr<QSettings> OpenUserSettings(std::ostream& errors);

// Writes pending changes to the file; false (and one line on errors) when they could not be.
bool SaveUserSettings(QSettings& settings, std::ostream& errors);

// Keys of the stored settings.
inline constexpr const char* kClockTimeSetting = "display/clockTime";
inline constexpr const char* kPhaseInUniversalTimeSetting = "display/phaseInUniversalTime";
inline constexpr const char* kIslamicShiftSetting = "calendars/islamicShiftDays";
inline constexpr const char* kMayanCorrelationSetting = "calendars/mayanCorrelation";
inline constexpr const char* kMonthMondayFirstSetting = "month/mondayFirst";  // the Month window's weeks

}  // namespace chronel
