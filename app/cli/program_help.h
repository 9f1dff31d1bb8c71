#pragma once
// The help texts of `chronel --help` and of each subcommand's --help, in one place for the
// program and for the manual page made from them at build time (app/cli/man_page.h).

#include <array>

namespace chronel {

// `chronel --help`: the usage line first, then the description.
extern const char kProgramHelp[];

struct SubcommandHelp {
    const char* name;   // "day"
    const char* usage;  // "Usage: chronel day ...\n"
    const char* help;   // the rest of `chronel day --help`
};

// Every subcommand, in the order of the program's help.
const std::array<SubcommandHelp, 7>& SubcommandHelps();

}  // namespace chronel
