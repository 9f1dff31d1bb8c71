/*
 * Finds the PDF printer's shared module and loads it at run time. LoadPdfPrinter takes the running
 * program's folder, asks FindPdfModule for the first candidate that exists, opens it with dlopen
 * and calls its entry symbol to make a printer; each failure returns null with a reason in *error.
 */
#include "app/core/pdf_printer_module.h"

#include <dlfcn.h>

#include <system_error>

#include "platform/core/sanitizer_leak_exceptions.h"

namespace chronel {

std::optional<std::filesystem::path> FindPdfModule(const std::filesystem::path& ownFolder) {
    std::error_code ec;
    for (const std::filesystem::path& candidate :
         {ownFolder / kPdfModuleName, ownFolder.parent_path() / "libexec" / "chronel" / kPdfModuleName,
          std::filesystem::path(CHRONEL_BUILT_PDF_MODULE)}) {
        // An error from is_regular_file counts as not found, and the next candidate is tried.
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::unique_ptr<PdfPrinter> LoadPdfPrinter(std::string* error) {
    std::error_code ec;
    // The link /proc/self/exe gives the executable's full path, so the search does not depend on
    // the current folder.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        *error = "cannot find its own folder: " + ec.message();
        return nullptr;
    }
    const auto module = FindPdfModule(self.parent_path());
    if (!module) {
        *error = std::string("cannot find the PDF printer ") + kPdfModuleName + " beside " + self.string();
        return nullptr;
    }
    // Kept loaded to the end of the process: the printer's code lives in it.
    void* handle = ::dlopen(module->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        *error = std::string("cannot load the PDF printer: ") + ::dlerror();
        return nullptr;
    }
    using Entry = PdfPrinter* (*)();
    const auto entry = reinterpret_cast<Entry>(::dlsym(handle, kPdfPrinterEntry));
    if (!entry) {
        *error = module->string() + " is no PDF printer (no " + kPdfPrinterEntry + ")";
        return nullptr;
    }
    // The printer the entry returns is owned by the caller through this unique_ptr.
    return std::unique_ptr<PdfPrinter>(entry());
}

}  // namespace chronel
