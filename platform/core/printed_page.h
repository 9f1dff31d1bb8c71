#pragma once
// A page to print as a list of simple drawing primitives, toolkit-free: what the PDF writer
// (pdf_writer.h) writes and a window's painter draws, the same for both.
//
// Units: points (1/72 inch). The origin is the page's top-left corner and y grows downwards
// (the PDF writer turns it over). Gray levels run from 0 (black) to 1 (white).

#include <string>
#include <vector>

namespace chronel {

inline constexpr double kA4WidthPoints = 595.276;   // 210 mm
inline constexpr double kA4HeightPoints = 841.890;  // 297 mm

enum class TextAlign { Left, Center, Right };
// The standard PDF fonts Helvetica, Helvetica-Bold and Helvetica-Oblique.
enum class TextFace { Regular, Bold, Italic };

struct PageText {
    double x = 0;         // the left end, middle or right end of the run, as align says
    double baseline = 0;  // y of the baseline
    double size = 10;     // em in points
    TextFace face = TextFace::Regular;
    TextAlign align = TextAlign::Left;
    double gray = 0;      // 0 black .. 1 white
    std::string text;     // UTF-8; what Windows-1252 cannot show is printed as '?'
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
