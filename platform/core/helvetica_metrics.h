#pragma once
// Advance widths of the standard PDF fonts Helvetica, Helvetica-Bold and Helvetica-Oblique (the
// slanted Helvetica has Helvetica's widths), for the characters of Windows-1252, so that a page
// can center and right-align text without a font file. Units: 1/1000 em, as the fonts' metric
// files (AFM) give them.

#include <string_view>

#include "platform/core/printed_page.h"

namespace chronel {

// Width of a Windows-1252 character; 0 for codes below 32 and the five codes 1252 leaves empty.
int HelveticaWidth(unsigned char code, bool bold);

// Width in points of UTF-8 text set in face at size points (what Utf8ToWinAnsi makes of it).
double TextWidth(std::string_view utf8, TextFace face, double size);

}  // namespace chronel
