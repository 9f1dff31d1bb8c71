#pragma once
// `chronel calendars`: the registered calendars with their keys, month names, year numbering
// and the days they are given for.

#include <string>
#include <vector>

#include "app/cli/output.h"
#include "app/cli/output_format.h"

namespace chronel {

extern const char kCalendarsUsage[];  // the usage line
extern const char kCalendarsHelp[];   // the whole help text

// The whole subcommand; returns the exit status.
int RunCalendarsCommand(const std::vector<std::string>& args);

// The list in a format, into out.
void WriteCalendarList(OutputFormat format, Output& out);

}  // namespace chronel
