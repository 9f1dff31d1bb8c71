/*
 * Saves the default city's index as decimal text. It writes a fresh temporary file beside the
 * target, flushes it, and renames it over the target, so a reader sees either the old file or the
 * new one. SaveDefaultCity finds the path and makes its folder, and WriteDefaultCityFile does the
 * write. The write first sweeps away temporaries an interrupted save left behind, and syncs the
 * folder after the rename. Each failure returns a SaveResult whose sentence names the step, the
 * file or folder, and the system's error text.
 */
#include "locations/core/save_default_city.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "locations/core/default_city_paths.h"
#include "platform/core/atomic_file.h"
#include "platform/core/data_dir.h"

namespace chronel {
namespace {

std::string ErrnoText(int error) { return std::generic_category().message(error); }

// An empty path stands for the working directory, so the message names "." instead of leaving a
// blank.
SaveResult Failure(const std::string& what, const std::filesystem::path& where, int error) {
    const std::string place = where.empty() ? std::string(".") : where.string();
    return {false, what + " " + place + ": " + ErrnoText(error) + "."};
}

// Makes the rename itself durable; a failure here loses nothing, so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
    // An empty parent means the target lies in the working directory, which is opened as ".".
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Removes the temporary files that an interrupted save (a kill between writing and renaming)
// left next to target: ".<name>.<anything>.tmp", regular files, last written over a minute
// ago, so that a save running at this moment in another process keeps its own.
void RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::string prefix = "." + target.filename().string() + ".";
    const std::string suffix = ".tmp";
    const auto folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    const auto cutoff = std::filesystem::file_time_type::clock::now() - kStaleTemporaryAge;
    std::error_code ec;
    // If the folder cannot be listed, or an error occurs midway, the sweep stops quietly and the
    // save goes on regardless.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The name must be longer than prefix plus suffix, so a name where the two overlap, or
        // with nothing between them, is skipped.
        if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
            !name.ends_with(suffix))
            continue;
        std::error_code entryError;
        // A symlink is left alone even when it points at a regular file; only plain regular files
        // are removed.
        if (!it->is_regular_file(entryError) || it->is_symlink(entryError)) continue;
        const auto written = it->last_write_time(entryError);
        // A file whose time cannot be read, or that was written within kStaleTemporaryAge, may
        // belong to a save in progress, so it stays.
        if (entryError || written > cutoff) continue;
        std::filesystem::remove(it->path(), entryError);
    }
}

}  // namespace

SaveResult WriteDefaultCityFile(const std::filesystem::path& path, int index) {
    // A path without a file name, such as one ending in a separator, has nothing to rename onto.
    if (path.empty() || !path.has_filename())
        return {false, "There is no folder to save the default location in."};

    RemoveStaleTemporaries(path);
    std::filesystem::path temp;
    const int fd = CreateTemporaryBeside(path, temp);
    if (fd < 0) return Failure("Cannot create a file in", path.parent_path(), errno);

    const std::string digits = std::to_string(index);  // the same text as "%d"
    if (!WriteAllBytes(fd, digits) || ::fsync(fd) != 0) {
        // errno is saved before close and unlink, which may overwrite it, so the message reports
        // the write's own error.
        const int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return Failure("Cannot write", path, error);
    }
    // close can report a deferred write error, so its failure counts as a failed write and the
    // temporary is removed.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return Failure("Cannot write", path, error);
    }
    // The rename replaces the target in one step; if it fails, the old file stays as it was and
    // only the temporary is removed.
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return Failure("Cannot replace", path, error);
    }
    SyncFolder(path.parent_path());
    return {true, {}};
}

SaveResult SaveDefaultCity(int index) {
    const auto path = CurrentDefaultCityPaths().write;
    if (path.empty())
        return {false, "There is no configuration folder to save the default location in."};
    if (!DataDirIsWorkingDirectory()) {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec)
            return {false, "Cannot create the folder " + path.parent_path().string() + ": " +
                               ec.message() + "."};
    }
    return WriteDefaultCityFile(path, index);
}

}  // namespace chronel
