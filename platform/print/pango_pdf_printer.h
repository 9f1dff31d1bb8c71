#pragma once
// The PDF printer (platform/core/pdf_printer.h) on cairo's PDF surface, with text shaped by
// Pango (HarfBuzz underneath): fonts found through fontconfig (the page's family first, then
// whatever installed font has a character it lacks), embedded as subsets; right-to-left runs
// set right to left, a run of mixed scripts ordered by the Unicode bidirectional algorithm.
// The file is PDF 1.4 and carries no date, so the same pages give the same bytes.
//
// A text's layout is made once per text, face and size and reused (a year page draws each day
// number twelve times); a printer is not for use from two threads at once.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/pdf_printer.h"

namespace chronel {

class PangoPdfPrinter final : public PdfPrinter {
public:
    PangoPdfPrinter();
    ~PangoPdfPrinter() override;
    PangoPdfPrinter(const PangoPdfPrinter&) = delete;
    PangoPdfPrinter& operator=(const PangoPdfPrinter&) = delete;

    double Width(std::string_view utf8, TextFace face, double size) const override;
    // No pages make one blank A4 page (cairo's file has at least one). Throws
    // std::runtime_error when cairo cannot make the file (out of memory).
    std::string Write(const PrintedPages& pages, std::u32string* unshown) override;

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace chronel
