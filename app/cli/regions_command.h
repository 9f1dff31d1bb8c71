#pragma once
// `chronel regions [NAME] [--sources]`: the regions of the local-date rows with their numbers,
// parents and transitions, or one region and the sources of its facts.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/output.h"
#include "app/core/catalogues.h"

namespace chronel {

// The whole subcommand; returns the exit status.
extern const char kRegionsUsage[];  // the usage line
extern const char kRegionsHelp[];   // the whole help text

int RunRegionsCommand(const std::vector<std::string>& args);

// One region (number: its place in the table and in catalogues.regions), or every region when
// number is none, as text; with sources, the notes of the transitions file that name them.
void WriteRegionList(const Catalogues& catalogues, std::optional<std::size_t> number, bool sources, Output& out);

}  // namespace chronel
