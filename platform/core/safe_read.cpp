/*
 * Reads a file only if it is a regular file. Its type is checked by path with stat before opening
 * and again on the open descriptor with fstat. It then reads in 64 KiB chunks up to the byte limit
 * and reads one byte more to learn whether the file was cut. Failures come back as FileText:
 * ENOENT and ENOTDIR as Missing, other errno values as Unreadable with the system's message.
 * ReadDataFileText turns that result into an optional string and one line on the error stream.
 */
#include "platform/core/safe_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ostream>
#include <system_error>
#include <utility>

namespace chronel {
namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a directory";
    if (S_ISFIFO(mode)) return "is a FIFO";
    if (S_ISCHR(mode)) return "is a character device";
    if (S_ISBLK(mode)) return "is a block device";
    if (S_ISSOCK(mode)) return "is a socket";
    return "is not a regular file";
}

FileText Unreadable(std::string problem) {
    FileText result;
    result.state = FileText::State::Unreadable;
    result.problem = std::move(problem);
    return result;
}

FileText FromErrno(int error) {
    // ENOTDIR means a part of the path is not a folder; like ENOENT, it gives the default
    // FileText, Missing.
    if (error == ENOENT || error == ENOTDIR) return {};
    return Unreadable(std::generic_category().message(error));
}

// Owns one descriptor and closes it on every return of ReadRegularFile; copying is deleted so it
// is never closed twice, and a failed open (negative) is not closed.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

FileText ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Looking first keeps a FIFO or a device from being opened at all; O_NONBLOCK covers the
    // file being swapped for one between the look and the open.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return FromErrno(errno);
    if (!S_ISREG(info.st_mode)) return Unreadable(KindOf(info.st_mode));

    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) return FromErrno(errno);
    // Checks the object actually opened, which may differ from what stat saw by path.
    if (::fstat(file.get(), &info) != 0) return FromErrno(errno);
    if (!S_ISREG(info.st_mode)) return Unreadable(KindOf(info.st_mode));

    FileText result;
    result.state = FileText::State::Read;
    // A negative st_size counts as 0; reserving at most maxBytes keeps a large file from causing a
    // large allocation (a 10 MiB file with a 1 MiB limit reserves 1 MiB).
    const auto expected = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
    result.text.reserve(std::min(expected, maxBytes));
    char buffer[65536];
    while (result.text.size() < maxBytes) {
        // The last read shrinks so text never passes maxBytes: with a limit of 100000, reads ask
        // for 65536, then 34464.
        const std::size_t want = std::min(sizeof buffer, maxBytes - result.text.size());
        const ssize_t got = ::read(file.get(), buffer, want);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return FromErrno(errno);
        // End of file before the limit; truncated stays false.
        if (got == 0) return result;
        result.text.append(buffer, static_cast<std::size_t>(got));
    }
    // At the limit: one more byte tells whether the file goes on.
    char probe = 0;
    ssize_t more = 0;
    do {
        more = ::read(file.get(), &probe, 1);
    } while (more < 0 && errno == EINTR);
    // A failed probe read counts as not truncated.
    result.truncated = more > 0;
    return result;
}

std::optional<std::string> ReadDataFileText(const std::filesystem::path& path, std::size_t maxBytes,
                                            std::ostream& errors, std::string_view what) {
    FileText file = ReadRegularFile(path, maxBytes);
    if (file.state == FileText::State::Missing) return std::nullopt;
    if (file.state == FileText::State::Unreadable) {
        errors << path.string() << ": " << file.problem << "; no " << what << " loaded\n";
        return std::nullopt;
    }
    if (file.truncated) {
        // The limit is shown in whole MiB, rounded down: 8388608 bytes shows as 8.
        errors << path.string() << ": larger than " << (maxBytes >> 20) << " MiB; no " << what << " loaded\n";
        return std::nullopt;
    }
    return std::move(file.text);
}

}  // namespace chronel
