#pragma once
// The manual page chronel(1), written in roff (man macros) from the program's own help texts
// (app/cli/program_help.h), so `man chronel` and `--help` never say different things.
//
// The help texts are read as they are laid out: a line that starts at the margin is running
// text (a line ending in ':' heads what follows); indented lines (options and their
// descriptions in columns) are kept as they stand, unfilled; a blank line ends a paragraph.

#include <string>
#include <string_view>

namespace chronel {

// One help text as the body of a man section.
std::string HelpTextToRoff(std::string_view help);

// Text made safe for roff: backslashes, '-' (written \- so options copy as hyphen-minus), a
// '.' or '\'' that would start a request, and every non-ASCII character (as \[uXXXX]).
std::string RoffEscape(std::string_view text);

// The whole page: NAME, SYNOPSIS (every usage line), DESCRIPTION (`chronel --help`), one
// subsection per subcommand (its --help) and FILES.
std::string ManPage(std::string_view version);

}  // namespace chronel
