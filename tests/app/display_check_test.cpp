#include "app/core/display_check.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace chronel {
namespace {

// Which environments let Qt open a window (X11 needs DISPLAY, Wayland WAYLAND_DISPLAY; the
// offscreen and other display-free platforms need neither) and which must be refused first.
TEST(NoDisplayProblem, DecidedFromTheEnvironmentAsQtWouldChooseItsPlatform) {
    const struct {
        std::map<std::string, std::string> env;
        bool opens;
    } cases[] = {
        {{}, false},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false},  // set but empty
        {{{"DISPLAY", ":0"}}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, true},
        {{{"QT_QPA_PLATFORM", "vnc"}}, true},
        {{{"QT_QPA_PLATFORM", "xcb"}}, false},
        {{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}}, false},
        {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1"}}, true},
        {{{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":1"}}, false},
        {{{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":1"}}, true},
    };
    for (const auto& c : cases) {
        const auto lookup = [&](const char* name) -> const char* {
            const auto found = c.env.find(name);
            return found == c.env.end() ? nullptr : found->second.c_str();
        };
        std::string shown;
        for (const auto& [k, v] : c.env) shown += k + "=" + v + " ";
        const auto problem = NoDisplayProblem(lookup);
        EXPECT_EQ(!problem, c.opens) << shown;
        if (problem) {
            EXPECT_EQ(*problem, "no display: set DISPLAY, or use the subcommands, e.g. chronel day");
        }
    }
}

}  // namespace
}  // namespace chronel
