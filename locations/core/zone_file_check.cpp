#include "locations/core/zone_file_check.h"

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>

#include "platform/core/safe_read.h"

namespace chronel {
namespace {

// Compiled zone files hold a few KiB (the largest about 4 KiB); the limit only guards.
constexpr std::size_t kMaxZoneFileBytes = 1 << 20;
constexpr std::size_t kHeaderBytes = 44;  // "TZif", version, 15 reserved, six 32-bit counts

std::uint32_t BigEndian32(const std::string& data, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(data[at + i]);
    return value;
}

// Checks one header and its data block at `at` (timeBytes 4 for version 1's block, 8 for the
// later one) and moves `at` past the block. Empty when whole.
std::string CheckBlock(const std::string& data, std::size_t& at, std::uint64_t timeBytes) {
    if (data.size() - at < kHeaderBytes) return "is cut short";
    if (data.compare(at, 4, "TZif") != 0) return "is not a compiled zone file";
    const char version = data[at + 4];
    if (version != '\0' && (version < '2' || version > '4')) return "is of an unknown TZif version";
    const std::uint64_t isUtCount = BigEndian32(data, at + 20), isStdCount = BigEndian32(data, at + 24),
                        leapCount = BigEndian32(data, at + 28), timeCount = BigEndian32(data, at + 32),
                        typeCount = BigEndian32(data, at + 36), charCount = BigEndian32(data, at + 40);
    if (typeCount == 0 || charCount == 0) return "has no local time types";
    if ((isUtCount != 0 && isUtCount != typeCount) || (isStdCount != 0 && isStdCount != typeCount))
        return "has inconsistent counts";
    // Counts are at most 2^32 each, so the sum cannot overflow 64 bits.
    const std::uint64_t blockBytes = timeCount * timeBytes + timeCount + typeCount * 6 + charCount +
                                     leapCount * (timeBytes + 4) + isStdCount + isUtCount;
    at += kHeaderBytes;
    if (data.size() - at < blockBytes) return "is cut short";
    const std::size_t indices = at + timeCount * timeBytes;
    for (std::size_t i = 0; i < timeCount; ++i) {
        if (static_cast<unsigned char>(data[indices + i]) >= typeCount) return "names a local time type it does not have";
    }
    const std::size_t types = indices + timeCount;
    for (std::size_t i = 0; i < typeCount; ++i) {
        if (static_cast<unsigned char>(data[types + 6 * i + 5]) >= charCount) return "names an abbreviation it does not have";
    }
    at += blockBytes;
    return {};
}

}  // namespace

std::string ZoneFileProblem(const std::filesystem::path& file) {
    const FileText read = ReadRegularFile(file, kMaxZoneFileBytes);
    if (read.state == FileText::State::Missing) return "is missing";
    if (read.state == FileText::State::Unreadable) return read.problem;
    if (read.truncated) return "is larger than any zone file (1 MiB)";
    std::size_t at = 0;
    if (std::string problem = CheckBlock(read.text, at, 4); !problem.empty()) return problem;
    if (read.text[4] == '\0') return {};
    // Version 2 and later: a second header with 64-bit times, then the footer rule.
    return CheckBlock(read.text, at, 8);
}

std::string ZoneDatabaseProblem(const std::filesystem::path& folder) {
    // The library opens these, when present, to read the database's version and leap seconds.
    for (const char* name : {"+VERSION", "tzdata.zi", "version", "leapseconds", "leap-seconds.list"}) {
        const std::filesystem::path file = folder / name;
        struct stat info {};
        if (::stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return file.string() + " is not a regular file";
    }
    const std::filesystem::path leaps = folder / "right" / "UTC";
    struct stat info {};
    if (::stat(leaps.c_str(), &info) == 0) {
        if (std::string problem = ZoneFileProblem(leaps); !problem.empty()) return leaps.string() + ' ' + problem;
    }
    return {};
}

}  // namespace chronel
