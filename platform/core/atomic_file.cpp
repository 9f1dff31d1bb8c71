/*
 * WriteFileAtomically decides by what the path names. A directory gives EISDIR's message, and any
 * other existing file that is not regular is written in place. Otherwise a symbolic link is
 * followed to its file, and CreateTemporaryBeside opens a fresh file in the same folder.
 * WriteAllBytes fills that file, and it is flushed with fsync, closed and renamed over the target.
 * Every failure returns the system's wording of errno, and once the temporary file exists a
 * failure unlinks it; success returns an empty string.
 */
#include "platform/core/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace chronel {
namespace {

// A device, a pipe or a terminal (/dev/stdout, a FIFO) has no old contents to keep and cannot be
// replaced by a rename: it is written as it is.
std::string WriteInPlace(const std::filesystem::path& target, const std::string& text) {
    // There is no O_CREAT or O_TRUNC: this is only reached for a path that already exists and is
    // not a regular file.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return std::generic_category().message(errno);
    // errno is saved before close can overwrite it, so the write's error wins over one from close.
    int error = WriteAllBytes(fd, text) ? 0 : errno;
    if (::close(fd) != 0 && !error) error = errno;
    return error ? std::generic_category().message(error) : std::string();
}

}  // namespace

int CreateTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& temp) {
    // The counter keeps growing across calls and attempts, so a taken name is not tried twice:
    // target /a/b.txt, pid 42 and counter 0 give /a/.b.txt.42.0.tmp.
    static unsigned counter = 0;
    const std::filesystem::path folder = target.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = folder / ("." + target.filename().string() + "." + std::to_string(getpid()) + "." +
                         std::to_string(counter++) + ".tmp");
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name clash tries again; any other error (EACCES, ENOSPC) returns -1 at once with
        // errno as open left it.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    // After 100 clashing names the caller still gets a reason in errno.
    errno = EEXIST;
    return -1;
}

bool WriteAllBytes(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes with bytes left would loop forever, so it fails with EIO to give
            // the caller an errno.
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string WriteFileAtomically(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    // status follows links and sets ec for a missing path, which then goes on to be created by the
    // rename below.
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return std::filesystem::is_directory(status) ? std::generic_category().message(EISDIR) : WriteInPlace(path, text);
    // A symbolic link keeps pointing where it did: the file it names is replaced.
    const std::filesystem::path target =
        std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec)) ? std::filesystem::canonical(path, ec) : path;
    std::filesystem::path temp;
    const int fd = CreateTemporaryBeside(target, temp);
    if (fd < 0) return std::generic_category().message(errno);
    // fsync comes before the rename so the new name never points at contents still unwritten.
    const bool written = WriteAllBytes(fd, text) && ::fsync(fd) == 0;
    int error = written ? 0 : errno;
    if (::close(fd) != 0 && !error) error = errno;
    // The temporary file is in the target's folder, so rename replaces the target in one step.
    if (!error && std::rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (error) {
        ::unlink(temp.c_str());
        return std::generic_category().message(error);
    }
    return {};
}

}  // namespace chronel
