#pragma once
// Pages of drawing primitives (printed_page.h) as a PDF 1.4 file, toolkit-free and without a
// font file: text is set in the standard fonts Helvetica, Helvetica-Bold and Helvetica-Oblique
// (every PDF reader has them) with WinAnsiEncoding, so UTF-8 text is converted to Windows-1252
// and what it cannot show prints as '?'. One uncompressed content stream per page; no date in
// the file, so the same pages give the same bytes.
//
// The layout of the file follows the PDF Reference, sixth edition (Adobe, 2006), ch. 3.4: the
// header, the objects, the cross-reference table of 20-byte entries giving each object's byte
// offset, the trailer, startxref and %%EOF.

#include <string>

#include "platform/core/printed_page.h"

namespace chronel {

std::string WritePdf(const PrintedPages& pages);

}  // namespace chronel
