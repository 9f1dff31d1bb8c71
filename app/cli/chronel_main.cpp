// chronel: the calendar. With no subcommand it opens the window; `chronel day` and
// `chronel easter` answer on standard output without a display.
#include <cstdio>
#include <string>
#include <vector>

#include "app/cli/almanac_command.h"
#include "app/cli/cal_command.h"
#include "app/cli/calendars_command.h"
#include "app/cli/convert_command.h"
#include "app/cli/day_command.h"
#include "app/cli/easter_command.h"
#include "app/cli/regions_command.h"
#include "app/cli/program_help.h"
#include "app/cli/window_launcher.h"
#include "app/core/command_line.h"
#include "app/core/display_check.h"
#include "platform/core/quoted_argument.h"

int main(int argc, char** argv) {
    // The program's own name is dropped, so args[0] is the first word the user typed.
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Each subcommand gets only the arguments after its name; the match is exact and
    // case-sensitive, and only the first argument can name a subcommand.
    if (!args.empty() && args[0] == "day") return chronel::RunDayCommand({args.begin() + 1, args.end()});
    if (!args.empty() && args[0] == "almanac") return chronel::RunAlmanacCommand({args.begin() + 1, args.end()});
    if (!args.empty() && args[0] == "convert") return chronel::RunConvertCommand({args.begin() + 1, args.end()});
    if (!args.empty() && args[0] == "calendars") return chronel::RunCalendarsCommand({args.begin() + 1, args.end()});
    if (!args.empty() && args[0] == "regions") return chronel::RunRegionsCommand({args.begin() + 1, args.end()});
    if (!args.empty() && args[0] == "cal") return chronel::RunCalCommand({args.begin() + 1, args.end()});
    if (!args.empty() && args[0] == "easter") return chronel::RunEasterCommand({args.begin() + 1, args.end()});
    // A first argument that is non-empty and does not start with '-' names no subcommand: a
    // message and exit status 2; an option or an empty argument falls through to the window
    // program's parsing.
    if (!args.empty() && !args[0].empty() && args[0][0] != '-') {
        std::fprintf(stderr, "chronel: unknown subcommand %s\nTry 'chronel --help'.\n",
                     chronel::QuotedArgument(args[0]).c_str());
        return 2;
    }
    const chronel::CommandLine cl = chronel::ParseCommandLine(args, false);
    // When AnswerWithoutWindows gives a status (it is handed the help text and the version), the
    // program ends with it before any display is checked.
    if (const auto status = chronel::AnswerWithoutWindows(cl, "chronel", chronel::kProgramHelp, CHRONEL_VERSION)) return *status;
    if (const auto problem = chronel::NoDisplayProblem()) {
        std::fprintf(stderr, "chronel: %s\n", problem->c_str());
        return 1;
    }
    // The returned text is printed as the failure, and the exit status is 1 whatever it holds.
    const std::string failure = chronel::ExecWindowProgram(args);
    std::fprintf(stderr, "chronel: %s\n", failure.c_str());
    return 1;
}
