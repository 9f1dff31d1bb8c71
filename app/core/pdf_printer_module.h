#pragma once
// The PDF printer of `chronel cal --format pdf` and of the Month window's Export PDF, loaded from
// its module only when a PDF is asked for: linking cairo, Pango and their forty libraries into a
// program costs its every start about 2 to 3 ms (the loader's relocations and their
// constructors), more than `chronel day` spends on its work and a tenth of the window's start.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/pdf_printer.h"

namespace chronel {

inline constexpr const char* kPdfModuleName = "chronel-pdf.so";

// Where the module is, given the folder of the running program: beside it (a build folder),
// else in ../libexec/chronel (an installed program), else where this build wrote it (the driver
// and the tests, which run from other folders of the build). Empty when none exists.
std::optional<std::filesystem::path> FindPdfModule(const std::filesystem::path& ownFolder);

// A new printer from the module beside the running program, or null with the reason in *error.
std::unique_ptr<PdfPrinter> LoadPdfPrinter(std::string* error);

}  // namespace chronel
