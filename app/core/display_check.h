#pragma once
// Whether the window can open at all, decided from the environment before Qt starts: without
// a display Qt prints its platform-plugin text and aborts (status 134), which tells a user
// nothing. Qt picks its platform from QT_QPA_PLATFORM, else from WAYLAND_DISPLAY and
// DISPLAY; a platform that needs no display (offscreen, vnc, eglfs, linuxfb, minimal) is
// taken as it is.

#include <functional>
#include <optional>
#include <string>

namespace chronel {

inline constexpr const char* kNoDisplayMessage =
    "no display: set DISPLAY, or use the subcommands, e.g. chronel day";

// Reads one environment variable: its value, or nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// kNoDisplayMessage when the window cannot open, else nullopt. Without an argument, reads the
// process's environment.
std::optional<std::string> NoDisplayProblem(const EnvironmentLookup& environment = {});

}  // namespace chronel
