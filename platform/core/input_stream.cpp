#include "platform/core/input_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace chronel {

InputStream::InputStream(const std::string& path) {
    if (path == "-") {
        fd_ = STDIN_FILENO;
        return;
    }
    // Opening without blocking first, so that what the path names is known before anything
    // waits on it (a device's open may block); reads are made blocking again below.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd_ < 0) {
        problem_ = std::generic_category().message(errno);
        return;
    }
    owned_ = true;
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        problem_ = std::generic_category().message(errno);
    } else if (S_ISDIR(info.st_mode)) {
        problem_ = "is a directory";
    } else if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode)) {
        problem_ = "is not a regular file or a pipe";
    } else if (S_ISFIFO(info.st_mode)) {
        // Read without blocking, a pipe with no writer yet is at its end at once: the reader
        // would answer nothing and report success. Opened blocking, the open waits for the
        // writer and the reads see everything it writes.
        ::close(fd_);
        owned_ = false;
        do {
            fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        } while (fd_ < 0 && errno == EINTR);
        if (fd_ < 0) {
            problem_ = std::generic_category().message(errno);
            return;
        }
        owned_ = true;
        if (::fstat(fd_, &info) != 0 || !S_ISFIFO(info.st_mode)) problem_ = "is not a regular file or a pipe";
    } else {
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    }
}

InputStream::~InputStream() {
    if (owned_) ::close(fd_);
}

std::size_t InputStream::Read(char* buffer, std::size_t size) {
    if (!problem_.empty() || fd_ < 0) return 0;
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno == EINTR) continue;
        problem_ = std::generic_category().message(errno);
        return 0;
    }
}

}  // namespace chronel
