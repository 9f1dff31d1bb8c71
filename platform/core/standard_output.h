#pragma once
// Writing to standard output from the command line, where a write that fails (a full disk,
// /dev/full, a reader that has gone away) must never pass for success: the failure is named
// on standard error and the program ends at once with status 1, whatever the disposition of
// SIGPIPE (ignored, a closed pipe gives EPIPE here instead of a signal), so nothing is
// computed for a reader that is no longer there.

#include <string_view>

namespace chronel {

// Writes text to standard output and flushes it; on a failure, see above. program names the
// command in the message: "chronel day: cannot write standard output: Broken pipe".
void WriteStandardOutput(std::string_view text, const char* program);

// The message and the exit, for a write to standard output that has failed with errno error.
[[noreturn]] void StandardOutputFailed(const char* program, int error);

}  // namespace chronel
