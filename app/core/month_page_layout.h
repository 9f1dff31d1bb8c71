#pragma once
// A printed calendar page, toolkit-free: the months of a sheet (SheetMonth) laid out on an A4
// page as simple drawing primitives, which the PDF writer (pdf_writer.h) and the window side's
// painter (app/ui/month_printing.h) both draw the same way.
//
// Units: points (1/72 inch). The origin is the page's top-left corner and y grows downwards
// (the PDF writer turns it over). One month fills a page; a whole year (12 or 13 months) shares
// one page, three or four months across. The page is meant for black and white: marks are
// shapes, letters and italics, fills are light grays. Today is not marked (a page is read later).

#include <string>
#include <vector>

#include "app/core/region_month.h"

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

// What the pages show.
struct MonthPageSource {
    std::vector<SheetMonth> months;  // one month (more when a calendar has a leap month of that
                                     // number: a page each), or a whole year
    bool wholeYear = false;          // all months on one page
    std::string sheetYear;           // the year as the title writes it: "1752", "II"
    std::string source;              // "United Kingdom", "proleptic Gregorian", "Hebrew"
    bool regionSheet = false;        // days as a region wrote them: days of another year number
                                     // are marked
    bool mondayFirst = false;
};

// The title of the page: "September 1752, United Kingdom", or "1752, United Kingdom".
std::string MonthPageTitle(const MonthPageSource& source, const SheetMonth* month);

PrintedPages LayoutMonthPages(const MonthPageSource& source);

}  // namespace chronel
