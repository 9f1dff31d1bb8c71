#include "platform/core/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace chronel {

void WriteStandardOutput(std::string_view text, const char* program) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        StandardOutputFailed(program, errno);
}

void StandardOutputFailed(const char* program, int error) {
    std::fprintf(stderr, "%s: cannot write standard output: %s\n", program,
                 error != 0 ? std::strerror(error) : "write error");
    // At once: no destructor or exit handler may try the failed stream again.
    std::_Exit(1);
}

}  // namespace chronel
