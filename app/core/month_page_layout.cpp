#include "app/core/month_page_layout.h"

namespace chronel {

std::string MonthPageTitle(const MonthPageSource& source, const SheetMonth* month) {
    if (month) return month->name + (month->leapMonth ? " (leap)" : "") + " " + source.sheetYear + ", " + source.source;
    return source.sheetYear + ", " + source.source;
}

PrintedPages LayoutMonthPages(const MonthPageSource& source) {
    PrintedPages pages;
    pages.title = MonthPageTitle(source, source.wholeYear || source.months.empty() ? nullptr : &source.months.front());
    return pages;
}

}  // namespace chronel
