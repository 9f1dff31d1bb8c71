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

}  // namespace chronel
