// chronel-window: the calendar's windows, started by chronel when it is given no subcommand.
#include <QtGlobal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/core/command_line.h"
#include "app/core/display_check.h"
#include "app/core/trace.h"
#include "app/ui/calendar_app.h"
#include "platform/ui/resources.h"

namespace {
const char kUsage[] =
    "Usage: chronel-window [--trace] [--help] [--version]\n"
    "Shows one day as a Gregorian and a Julian date with its Julian Day, sunrise, sunset,\n"
    "moonrise and moonset, the Moon's phase, Easter dates and historical local dates.\n\n"
    "  --trace    write the rise and set computation and the city lines read to standard output\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n\n"
    "Data files are read from Data/ in the current folder, or from the installed copy.\n";
}  // namespace

int main(int argc, char** argv) {
    const chronel::CommandLine cl = chronel::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), false);
    // When the command line is answered without windows, its status is the exit code at once,
    // before the display check, so --help and --version work with no display.
    if (const auto status = chronel::AnswerWithoutWindows(cl, "chronel-window", kUsage, CHRONEL_VERSION)) return *status;
    // Before Qt: without a display it would print its plugin text and abort.
    if (const auto problem = chronel::NoDisplayProblem()) {
        // The problem goes to standard error after the program's name, and the exit code is 1.
        std::fprintf(stderr, "chronel-window: %s\n", problem->c_str());
        return 1;
    }
    InitChronelResources();
    // Tracing is switched on before the application is made, so its start-up is traced too.
    chronel::EnableTrace(cl.trace);
    chronel::CCalendarApp app;
    // The application gets the unparsed argc and argv; what InitInstance returns is the program's
    // exit code.
    return app.InitInstance(argc, argv);
}
