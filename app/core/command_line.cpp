/*
 * Turns the program's arguments into a CommandLine and answers those that need no window.
 * ParseCommandLine stops at the first bad argument and leaves its message in error.
 * AnswerWithoutWindows then handles an error first, then help, then version, and returns nothing
 * when the caller should go on.
 */
#include "app/core/command_line.h"

#include <cstdio>
#include <string>

#include "platform/core/quoted_argument.h"
#include "platform/core/standard_output.h"

namespace chronel {

std::optional<CalendarDate> ParseIsoDate(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    // Exactly three fields must be read: "2024-01-05x" fills a fourth and is rejected.
    if (std::sscanf(text.c_str(), "%d-%d-%d%c", &y, &m, &d, &tail) != 3) return std::nullopt;
    if (m < 1 || m > 12 || d < 1 || d > GregorianMonthLength(m, y)) return std::nullopt;
    return CalendarDate{d, m, y};
}

CommandLine ParseCommandLine(const std::vector<std::string>& args, bool allowDriverOptions) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--version" || a == "-v") {
            cl.version = true;
        } else if (a == "--trace") {
            cl.trace = true;
        } else if (allowDriverOptions && a == "--today") {
            // The assignment stores the parsed date or nullopt, so a missing or malformed value
            // ends parsing.
            if (i + 1 >= args.size() || !(cl.today = ParseIsoDate(args[i + 1]))) {
                cl.error = "--today needs a date YYYY-MM-DD";
                return cl;
            }
            // Skips the date just consumed.
            ++i;
        } else if (allowDriverOptions && (a.empty() || a[0] != '-' || a == "-")) {
            cl.files.push_back(a);
        } else {
            cl.error = "unknown option " + QuotedArgument(a);
            return cl;
        }
    }
    return cl;
}

std::optional<int> AnswerWithoutWindows(const CommandLine& cl, const char* program, const char* usage,
                                        const char* version) {
    if (!cl.error.empty()) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", program, cl.error.c_str(), program);
        return 2;
    }
    if (cl.help) {
        WriteStandardOutput(usage, program);
        return 0;
    }
    if (cl.version) {
        WriteStandardOutput(std::string(program) + " " + version + "\n", program);
        return 0;
    }
    return std::nullopt;
}

}  // namespace chronel
