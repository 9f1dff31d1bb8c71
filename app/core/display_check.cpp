/*
 * Decides from environment variables, before the window toolkit starts, whether a display server
 * can be reached. Variables are read through the given lookup or, without one, from the process
 * environment.
 */
#include "app/core/display_check.h"

#include <cstdlib>
#include <string_view>

namespace chronel {

std::optional<std::string> NoDisplayProblem(const EnvironmentLookup& environment) {
    const auto set = [&](const char* name) {
        const char* value = environment ? environment(name) : std::getenv(name);
        // A variable that is set but empty counts as unset.
        return value != nullptr && *value != '\0';
    };
    const char* platformValue = environment ? environment("QT_QPA_PLATFORM") : std::getenv("QT_QPA_PLATFORM");
    const std::string_view platform = platformValue != nullptr ? platformValue : "";
    // "xcb", "wayland", "wayland-egl", "xcb;wayland": the platforms that need a display server.
    const bool x11 = platform.find("xcb") != std::string_view::npos;
    const bool wayland = platform.find("wayland") != std::string_view::npos;
    // A platform naming neither xcb nor wayland needs no display and passes.
    if (!platform.empty() && !x11 && !wayland) return std::nullopt;
    // With no platform set, either variable suffices. Otherwise the named platform's own variable
    // is needed, so "xcb;wayland" with only WAYLAND_DISPLAY set passes.
    const bool canOpen = platform.empty() ? set("DISPLAY") || set("WAYLAND_DISPLAY")
                                          : (x11 && set("DISPLAY")) || (wayland && set("WAYLAND_DISPLAY"));
    if (canOpen) return std::nullopt;
    return std::string(kNoDisplayMessage);
}

}  // namespace chronel
