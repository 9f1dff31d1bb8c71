/*
 * Wraps the run of every subcommand. --help or -h anywhere in the arguments prints the usage and
 * help and returns 0 without running the work. Otherwise the work writes through an Output on
 * standard output, and its status is returned only if the final flush succeeds; a failed flush
 * gives 1. A UsageError gives 2, with the message and the usage line on standard error.
 */
#include "app/cli/subcommand.h"

#include <iostream>

#include "app/cli/arguments.h"
#include "platform/core/quoted_argument.h"
#include "platform/core/standard_output.h"

namespace chronel {

int RunSubcommand(const char* name, const char* usage, const char* help, const std::vector<std::string>& args,
                  const std::function<int(Output& out)>& work) {
    const std::string program = std::string("chronel ") + name;
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") {
            WriteStandardOutput(std::string(usage) + '\n' + help, program.c_str());
            return 0;
        }
    try {
        Output out(stdout, program.c_str());
        const int status = work(out);
        if (!out.Flush()) {
            std::cerr << "chronel " << name << ": cannot write the output\n";
            return 1;
        }
        return status;
    } catch (const UsageError& e) {
        std::cerr << "chronel " << name << ": " << EscapedControls(e.what()) << '\n' << usage;
        return 2;
    }
}

}  // namespace chronel
