// Any bytes as a compiled zone file (TZif) and its closing POSIX rule: the file check answers
// without a crash, and a rule's span holds the instant it was asked for.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_check.h"
#include "locations/core/posix_tz_rule.h"
#include "locations/core/zone_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace chronel;
    // The first eight bytes are the instant (Unix seconds), the rest the rule text.
    if (size >= 8) {
        std::int64_t seconds = 0;
        std::memcpy(&seconds, data, sizeof seconds);
        seconds %= 400LL * 366 * 86400;  // within four centuries of 1970, as the clock asks
        const std::string rule(reinterpret_cast<const char*>(data + 8), size - 8);
        if (const auto span = PosixRuleSpanAt(rule, seconds)) {
            FUZZ_CHECK(span->begin <= seconds && seconds < span->end);
            FUZZ_CHECK(span->offsetSeconds > -25 * 3600 && span->offsetSeconds < 25 * 3600);
        }
    }
    // The whole input as a zone file.
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("chronel-fuzz-zone-" + std::to_string(getpid()));
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    (void)ZoneFileProblem(file);
    return 0;
}
