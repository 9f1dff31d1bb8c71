#pragma once
// Writing pages (printed_page.h) as a PDF file with embedded fonts, behind an interface of the
// bottom layer: the printer itself (platform/print/, cairo and Pango) is loaded from a module by
// the command line and the window alike, only when a PDF is written, so that neither loads the
// text-shaping libraries at start.

#include <string>

#include "platform/core/printed_page.h"
#include "platform/core/text_measure.h"

namespace chronel {

// Measures page text as it will write it, so lay the pages out with the printer that writes
// them.
class PdfPrinter : public TextMeasure {
public:
    // The pages as the bytes of a PDF file. Characters no installed font has are drawn as a
    // missing-glyph box and added to *unshown (each once, in the order first met) when given.
    virtual std::string Write(const PrintedPages& pages, std::u32string* unshown) = 0;
};

// The name of the function a printer module exports: extern "C" PdfPrinter* (void), a new
// printer the caller owns.
inline constexpr const char* kPdfPrinterEntry = "chronel_new_pdf_printer";

}  // namespace chronel
