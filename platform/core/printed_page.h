#pragma once
// A page to print as a list of simple drawing primitives, toolkit-free: what the PDF printer
// (pdf_printer.h) writes and a window's painter draws, the same for both.
//
// Units: points (1/72 inch). The origin is the page's top-left corner and y grows downwards
// (a PDF's own space is turned over). Gray levels run from 0 (black) to 1 (white).

#include <string>
#include <vector>

namespace chronel {

inline constexpr double kA4WidthPoints = 595.276;   // 210 mm
inline constexpr double kA4HeightPoints = 841.890;  // 297 mm

enum class TextAlign { Left, Center, Right };
// Faces of the page's sans serif, kPageFontFamily, found through fontconfig; a character it
// lacks is taken from another installed font that has it (a CJK font for Chinese).
enum class TextFace { Regular, Bold, Italic };
inline constexpr const char* kPageFontFamily = "DejaVu Sans";

struct PageText {
    double x = 0;         // the left end, middle or right end of the run, as align says
    double baseline = 0;  // y of the baseline
    double size = 10;     // em in points
    TextFace face = TextFace::Regular;
    TextAlign align = TextAlign::Left;
    double gray = 0;      // 0 black .. 1 white
    std::string text;     // UTF-8, any script; right-to-left runs are set right to left
};

struct PageLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double width = 0.5;
    double gray = 0;
};

// A rectangle filled with a gray (1 white, none drawn when fill is false) and outlined when
// strokeWidth > 0.
struct PageRect {
    double x = 0, y = 0, width = 0, height = 0;
    bool fill = true;
    double fillGray = 0.9;
    double strokeWidth = 0;
};

// A small disc, the Moon's principal phases: empty (full Moon), filled (new Moon), or the
// lit half empty (first quarter: the right half lit, so the left half filled).
enum class DiscFill { Empty, Filled, LeftHalfFilled, RightHalfFilled };
struct PageDisc {
    double centerX = 0, centerY = 0, radius = 3;
    DiscFill fill = DiscFill::Empty;
    double strokeWidth = 0.6;
};

// Drawn in this order: rectangles, lines, discs, texts.
struct PrintedPage {
    double width = kA4WidthPoints, height = kA4HeightPoints;
    std::vector<PageRect> rects;
    std::vector<PageLine> lines;
    std::vector<PageDisc> discs;
    std::vector<PageText> texts;
};

struct PrintedPages {
    std::string title;  // the first page's title: the document's title
    std::vector<PrintedPage> pages;
};

}  // namespace chronel
