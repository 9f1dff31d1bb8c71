#pragma once
// Whether a compiled zone file (TZif, RFC 8536) can be handed to the date library. The library
// reads a zone's file only when the zone is first asked for an offset, through a stream that
// blocks on a FIFO, throws on a short read and asserts on a bad magic; so every file it is
// going to read is first read here, with the bounded regular-file reader, and its structure
// checked: the header's counts against the file's length, and every index into the table of
// local time types and into the abbreviations within its table.

#include <filesystem>
#include <string>

namespace chronel {

// Empty when the file is a whole TZif file (version 1, 2, 3 or 4); otherwise why not, as a
// phrase that follows the file's name ("is a FIFO", "is cut short").
std::string ZoneFileProblem(const std::filesystem::path& file);

// Empty when the database folder can be loaded by the date library: the files it reads when
// it first loads the list of zones (the version files, the leap-second files) are regular
// files, and its leap-second zone is a whole TZif file. Otherwise "FILE PROBLEM".
std::string ZoneDatabaseProblem(const std::filesystem::path& folder);

}  // namespace chronel
