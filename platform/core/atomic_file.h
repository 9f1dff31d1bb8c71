#pragma once
// Writing a whole file so that a reader sees either the old file or the new one, never a part:
// the text goes to a temporary file in the same folder, which is flushed to the disk and then
// renamed over the target. A failure (a full disk, a folder that cannot be written) leaves the
// old file as it was and no temporary file behind.

#include <filesystem>
#include <string>

namespace chronel {

// Empty on success; else the reason, as the system words it ("No space left on device").
std::string WriteFileAtomically(const std::filesystem::path& target, const std::string& text);

// The two steps under it, for a writer that words its own failures (the default-city file).
// Opens a new, empty file beside target whose name no other file has
// (".<name>.<pid>.<n>.tmp"); the descriptor, or -1 with errno set.
int CreateTemporaryBeside(const std::filesystem::path& target, std::filesystem::path& temp);
// Writes all of text to fd, going on after an interrupted write; false with errno set.
bool WriteAllBytes(int fd, const std::string& text);

}  // namespace chronel
