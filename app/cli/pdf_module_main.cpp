// The module chronel-pdf.so: the PDF printer of platform/print/ for `chronel cal --format pdf`
// (app/core/pdf_printer_module.h loads it).
#include "platform/print/pango_pdf_printer.h"

extern "C" __attribute__((visibility("default"))) chronel::PdfPrinter* chronel_new_pdf_printer() {
    return new chronel::PangoPdfPrinter();
}
