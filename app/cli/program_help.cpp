/*
 * Holds the text of the program's own help and a table pairing each subcommand's name with the
 * usage line and help text that the subcommand's own file defines. The table is built once, on the
 * first call, as a function-local static. Every caller therefore shares one array. Its pointers
 * refer to the constant arrays of the command files, which last for the whole run.
 */
#include "app/cli/program_help.h"

#include "app/cli/almanac_command.h"
#include "app/cli/cal_command.h"
#include "app/cli/calendars_command.h"
#include "app/cli/convert_command.h"
#include "app/cli/day_command.h"
#include "app/cli/easter_command.h"
#include "app/cli/regions_command.h"

namespace chronel {

// The adjacent literals are joined into one array whose length the compiler counts. That is what
// lets the header declare it with no bound. The usage line has to stay the first line of the text.
const char kProgramHelp[] =
    "Usage: chronel [--trace] | chronel day|easter|convert|almanac|calendars|regions|cal [OPTIONS] | chronel --help | --version\n"
    "Shows one day as a Gregorian and a Julian date with its Julian Day, sunrise, sunset,\n"
    "moonrise and moonset, the Moon's phase, Easter dates and historical local dates.\n\n"
    "With no subcommand the window opens.\n"
    "  --trace    write the rise and set computation and the city lines read to standard output\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n\n"
    "Subcommands (no display needed; `chronel SUBCOMMAND --help` for their options):\n"
    "  day        one day or a run of days as text, JSON or CSV\n"
    "  easter     the Easter dates of a run of years\n"
    "  almanac    a year of twilight, noon, Moon and seasons as text, CSV, JSON or iCalendar\n"
    "  convert    the day a date written in a region's reckoning is (\"10 February 1750\" in United Kingdom),\n"
    "             or in a registered calendar (--calendar hebrew \"4 Tevet 5787\")\n"
    "  calendars  the registered calendars: keys, months, year numbering, range\n"
    "  regions    the regions of the local dates: numbers, parents, transitions, sources\n"
    "  cal        a month or a year as a calendar sheet, as a region wrote its days (gaps of reforms)\n\n"
    "Keys in the window:\n"
    "  Enter                      read the typed date, day number or day of the year\n"
    "  Page Up / Page Down        previous / next day\n"
    "  Ctrl+Page Up / Page Down   previous / next month (Gregorian)\n"
    "  Ctrl+T                     today\n"
    "  Ctrl+C                     copy the day as text (the selected text when there is one)\n"
    "  F1                         about\n"
    "  Escape                     close the window\n\n"
    "Data files are read from Data/ in the current folder, or from the installed copy.\n";

// The size 7 appears here twice and again in program_help.h, and all three must match the number
// of entries. An initializer with fewer entries would still compile, and the remaining entries
// would be null pointers.
const std::array<SubcommandHelp, 7>& SubcommandHelps() {
    // The outer braces are for std::array and the inner ones for its built-in array. Each entry
    // gives name, usage and help in the struct's field order, and the order of the entries is the
    // order the program's help lists them in.
    static const std::array<SubcommandHelp, 7> helps = {{
        {"day", kDayUsage, kDayHelp},
        {"almanac", kAlmanacUsage, kAlmanacHelp},
        {"convert", kConvertUsage, kConvertHelp},
        {"easter", kEasterUsage, kEasterHelp},
        {"calendars", kCalendarsUsage, kCalendarsHelp},
        {"regions", kRegionsUsage, kRegionsHelp},
        {"cal", kCalUsage, kCalHelp},
    }};
    return helps;
}

}  // namespace chronel
