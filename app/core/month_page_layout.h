#pragma once
// A printed calendar page, toolkit-free: the months of a sheet (SheetMonth) laid out on an A4
// page as the drawing primitives of platform/core/printed_page.h, which the PDF printer
// (platform/core/pdf_printer.h) and the window side's painter (app/ui/month_printing.h) both
// draw the same way. One month fills a page; a whole year (12 or 13 months) shares
// one page, three or four months across. The page is meant for black and white: marks are
// shapes, letters and italics, fills are light grays. Today is not marked (a page is read later).

#include <string>
#include <vector>

#include "app/core/region_month.h"
#include "platform/core/printed_page.h"
#include "platform/core/text_measure.h"

namespace chronel {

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

// measure: the widths of texts as whatever draws the pages will set them (a title too wide for
// the page is made smaller, a note wrapped).
PrintedPages LayoutMonthPages(const MonthPageSource& source, const TextMeasure& measure);

}  // namespace chronel
