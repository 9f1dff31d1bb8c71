#include "app/core/month_page_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "app/core/sheet_notes.h"
#include "astro/core/lunar_phases.h"
#include "calendar/calendar_names.h"
#include "platform/core/text_measure.h"

namespace chronel {

namespace {

constexpr double kMargin = 40;  // points, all round

// The weeks of a month as rows of seven cells. A day stands in its weekday's column; a new row
// begins when a day's column is not right of the one before, so a gap is missing days and
// never a blank week (the rule of the text sheet).
struct Week {
    std::array<const SheetDay*, 7> cells{};
    const SheetDay* first = nullptr;
    const SheetDay* monday = nullptr;
};

int ColumnOf(const SheetDay& d, bool mondayFirst) { return mondayFirst ? (d.weekday + 6) % 7 : d.weekday; }

std::vector<Week> Weeks(const SheetMonth& month, bool mondayFirst) {
    std::vector<Week> weeks;
    int column = -1;
    for (const SheetDay& d : month.days) {
        const int c = ColumnOf(d, mondayFirst);
        if (column < 0 || c <= column) weeks.emplace_back();
        Week& w = weeks.back();
        w.cells[static_cast<std::size_t>(c)] = &d;
        if (!w.first) w.first = &d;
        if (d.weekday == 1 && !w.monday) w.monday = &d;
        column = c;
    }
    return weeks;
}

// The ISO week a row stands for: its Monday's, else its first day's.
int IsoWeekOf(const Week& w) { return (w.monday ? w.monday : w.first)->isoWeek; }

// A day written with another year number than the sheet's (1750/51 in March 1751 in England).
bool OtherYear(const MonthPageSource& source, const SheetDay& d) {
    return source.regionSheet && d.yearAsWritten != source.sheetYear;
}

// The Moon's principal phases as seen from the northern hemisphere: the first quarter is lit on
// the right, so its left half is dark.
DiscFill PhaseFill(int phase) {
    switch (phase) {
        case kNewMoon: return DiscFill::Filled;
        case kFirstQuarter: return DiscFill::LeftHalfFilled;
        case kFullMoon: return DiscFill::Empty;
        default: return DiscFill::RightHalfFilled;
    }
}

// The words of text in lines no wider than width points.
std::vector<std::string> Wrap(const TextMeasure& measure, const std::string& text, TextFace face, double size,
                              double width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t space = text.find(' ', i);
        const std::string word = text.substr(i, space == std::string::npos ? std::string::npos : space - i);
        i = space == std::string::npos ? text.size() : space + 1;
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && measure.Width(longer, face, size) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// size, or smaller so that text is no wider than width points (a long region's title).
double FittedSize(const TextMeasure& measure, const std::string& text, TextFace face, double size, double width) {
    const double w = measure.Width(text, face, size);
    return w > width ? size * width / w : size;
}

void AddText(PrintedPage& page, double x, double baseline, double size, TextFace face, TextAlign align,
             std::string text, double gray = 0) {
    page.texts.push_back({x, baseline, size, face, align, gray, std::move(text)});
}

// A small Latin cross, Easter Sunday's mark: height h points, its top at (x, top).
void AddCross(PrintedPage& page, double x, double top, double h, double width) {
    page.lines.push_back({x, top, x, top + h, width, 0});
    page.lines.push_back({x - h * 0.3, top + h * 0.3, x + h * 0.3, top + h * 0.3, width, 0});
}

// The notes of a month: the gaps, then the sheet's own notes.
std::vector<std::string> NotesOf(const MonthPageSource& source, const SheetMonth& m) {
    std::vector<std::string> notes = GapNotes(m);
    const std::string note = SheetMonthNote(m, source.sheetYear, source.source, source.regionSheet);
    if (!note.empty()) notes.push_back(note);
    return notes;
}

// What the marks mean, in lines across the bottom of the page, the last at baseline y. Returns
// the top of the legend.
double AddLegend(PrintedPage& page, const MonthPageSource& source, const TextMeasure& measure, double y, double size) {
    bool easter = false, otherYear = false;
    for (const SheetMonth& m : source.months)
        for (const SheetDay& d : m.days) {
            easter = easter || d.easter;
            otherYear = otherYear || OtherYear(source, d);
        }
    struct Item {
        std::optional<DiscFill> disc;
        bool cross = false;
        std::string text;
        TextFace face = TextFace::Regular;
    };
    std::vector<Item> items = {{PhaseFill(kNewMoon), false, "New Moon"},
                               {PhaseFill(kFirstQuarter), false, "First Quarter"},
                               {PhaseFill(kFullMoon), false, "Full Moon"},
                               {PhaseFill(kLastQuarter), false, "Last Quarter (Universal Time)"}};
    if (easter) items.push_back({std::nullopt, true, "Easter Sunday"});
    if (otherYear) items.push_back({std::nullopt, false, "italic: written with another year number", TextFace::Italic});
    items.push_back({std::nullopt, false, source.mondayFirst ? "Wk: ISO 8601 week" : "Wk: ISO 8601 week of the Monday"});
    const double r = size * 0.38, gap = size * 1.6;
    const auto widthOf = [&](const Item& it) {
        return (it.disc || it.cross ? r * 2 + size * 0.4 : 0) + measure.Width(it.text, it.face, size);
    };
    // Items in lines no wider than the space between the margins.
    std::vector<std::vector<const Item*>> lines(1);
    double used = 0;
    for (const Item& it : items) {
        if (!lines.back().empty() && used + gap + widthOf(it) > page.width - 2 * kMargin) {
            lines.emplace_back();
            used = 0;
        }
        used += (lines.back().empty() ? 0 : gap) + widthOf(it);
        lines.back().push_back(&it);
    }
    double baseline = y - size * 1.5 * static_cast<double>(lines.size() - 1);
    const double top = baseline - size;
    for (const auto& line : lines) {
        double total = -gap;
        for (const Item* it : line) total += widthOf(*it) + gap;
        double x = (page.width - total) / 2;
        for (const Item* it : line) {
            if (it->disc) {
                page.discs.push_back({x + r, baseline - size * 0.35, r, *it->disc, 0.5});
                x += 2 * r + size * 0.4;
            } else if (it->cross) {
                AddCross(page, x + r, baseline - size * 0.85, size * 0.95, 0.8);
                x += 2 * r + size * 0.4;
            }
            AddText(page, x, baseline, size, it->face, TextAlign::Left, it->text, 0);
            x += measure.Width(it->text, it->face, size) + gap;
        }
        baseline += size * 1.5;
    }
    return top;
}

// How one month's grid is drawn at a given scale.
struct GridStyle {
    double weekColumn;    // width of the ISO week column
    double headerHeight;  // the row of weekday names
    double rowHeight;     // one week
    double numberSize;    // the day numbers
    double headerSize;
    bool fullNames;       // "Sunday" rather than "Su"
    bool bigCells;        // numbers at the top left with room for words; else centered
};

// The grid of month m with its top-left corner at (x, top), width points wide. Returns the
// y below it.
double AddMonthGrid(PrintedPage& page, const MonthPageSource& source, const SheetMonth& m, double x, double top,
                    double width, const GridStyle& s) {
    const double cell = (width - s.weekColumn) / 7;
    const double left = x + s.weekColumn;
    // Header: the weekday names on a gray band; "Wk" above the week numbers.
    page.rects.push_back({left, top, cell * 7, s.headerHeight, true, 0.82, 0});
    AddText(page, x + s.weekColumn / 2, top + s.headerHeight * 0.7, s.headerSize * 0.85, TextFace::Regular,
            TextAlign::Center, "Wk", 0.3);
    for (int c = 0; c < 7; ++c) {
        const int weekday = source.mondayFirst ? (c + 1) % 7 : c;
        const std::string_view name = g_dayNames[static_cast<std::size_t>(weekday)];
        AddText(page, left + cell * (c + 0.5), top + s.headerHeight * 0.7, s.headerSize, TextFace::Bold,
                TextAlign::Center, std::string(s.fullNames ? name : name.substr(0, 2)));
    }
    double y = top + s.headerHeight;
    const std::vector<Week> weeks = Weeks(m, source.mondayFirst);
    const double line = s.bigCells ? 0.6 : 0.3;
    for (const Week& w : weeks) {
        AddText(page, x + s.weekColumn / 2, y + (s.bigCells ? s.numberSize * 0.9 + 4 : s.rowHeight * 0.72),
                s.numberSize * (s.bigCells ? 0.45 : 0.8), TextFace::Regular, TextAlign::Center,
                std::to_string(IsoWeekOf(w)), 0.35);
        for (int c = 0; c < 7; ++c) {
            const double cx = left + cell * c;
            const SheetDay* d = w.cells[static_cast<std::size_t>(c)];
            // A cell without a day is shaded; every cell is outlined.
            page.rects.push_back({cx, y, cell, s.rowHeight, d == nullptr, 0.92, line});
            if (!d) continue;
            const bool other = OtherYear(source, *d);
            const TextFace face = other ? TextFace::Italic : TextFace::Bold;
            const std::string number = std::to_string(d->day);
            if (s.bigCells) {
                AddText(page, cx + 6, y + s.numberSize * 0.9 + 4, s.numberSize, face, TextAlign::Left, number);
                if (other)
                    AddText(page, cx + 6, y + s.numberSize * 0.9 + 4 + s.numberSize * 0.55, s.numberSize * 0.4,
                            TextFace::Italic, TextAlign::Left, d->yearAsWritten);
                if (d->phase) {
                    const double r = s.numberSize * 0.3;
                    page.discs.push_back({cx + cell - r - 6, y + r + 6, r, PhaseFill(*d->phase), 0.8});
                    AddText(page, cx + cell - 5, y + s.rowHeight - 6, s.numberSize * 0.4, TextFace::Regular,
                            TextAlign::Right, std::string(PhaseName(*d->phase)));
                }
                if (d->easter) {
                    AddCross(page, cx + 10, y + s.rowHeight - 6 - s.numberSize * 0.95, s.numberSize * 0.7, 1.2);
                    AddText(page, cx + 18, y + s.rowHeight - 6, s.numberSize * 0.45, TextFace::Bold, TextAlign::Left,
                            "Easter");
                }
            } else {
                const double baseline = y + s.rowHeight * 0.72;
                AddText(page, cx + cell * 0.5, baseline, s.numberSize, face, TextAlign::Center, number);
                const double r = std::min(cell * 0.09, s.rowHeight * 0.16);
                if (d->phase)
                    page.discs.push_back({cx + cell - r - 1.2, y + r + 1.2, r, PhaseFill(*d->phase), 0.35});
                // Easter's cross in the top-left corner, the phase's disc in the top-right one, both above
                // the digits' cap height.
                if (d->easter) AddCross(page, cx + 2.4, y + 1.2, s.rowHeight * 0.32, 0.6);
            }
        }
        y += s.rowHeight;
    }
    // A heavy bar where the written dates jump (a reform gap), on the edge of each of the two days.
    for (std::size_t i = 0; i + 1 < m.days.size(); ++i) {
        if (!DateJumpsAfter(m, i)) continue;
        double rowTop = top + s.headerHeight;
        for (const Week& w : weeks) {
            for (int c = 0; c < 7; ++c) {
                const SheetDay* d = w.cells[static_cast<std::size_t>(c)];
                const double edge = d == &m.days[i] ? left + cell * (c + 1) : d == &m.days[i + 1] ? left + cell * c : -1;
                if (edge >= 0)
                    page.lines.push_back({edge, rowTop, edge, rowTop + s.rowHeight, s.bigCells ? 3.5 : 1.6, 0});
            }
            rowTop += s.rowHeight;
        }
    }
    return y;
}

std::size_t MaxWeeks(const MonthPageSource& source) {
    std::size_t n = 1;
    for (const SheetMonth& m : source.months) n = std::max(n, Weeks(m, source.mondayFirst).size());
    return n;
}

PrintedPage MonthPage(const MonthPageSource& source, const TextMeasure& measure, const SheetMonth& m) {
    PrintedPage page;
    const double width = page.width - 2 * kMargin;
    const std::string title = MonthPageTitle(source, &m);
    AddText(page, page.width / 2, 78, FittedSize(measure, title, TextFace::Bold, 24, width), TextFace::Bold, TextAlign::Center,
            title);
    AddText(page, page.width / 2, 98, 10, TextFace::Regular, TextAlign::Center,
            std::string("Weeks begin on ") + (source.mondayFirst ? "Monday" : "Sunday") + ".", 0.3);
    const std::size_t weeks = std::max<std::size_t>(Weeks(m, source.mondayFirst).size(), 5);
    const GridStyle style{26, 22, std::min(88.0, 520.0 / static_cast<double>(weeks)), 22, 10.5, true, true};
    double y = AddMonthGrid(page, source, m, kMargin, 120, width, style) + 24;
    for (const std::string& note : NotesOf(source, m))
        for (const std::string& l : Wrap(measure, note, TextFace::Regular, 12, width)) {
            AddText(page, kMargin, y, 12, TextFace::Regular, TextAlign::Left, l);
            y += 16;
        }
    AddLegend(page, source, measure, page.height - kMargin, 9);
    return page;
}

PrintedPage YearPage(const MonthPageSource& source, const TextMeasure& measure) {
    PrintedPage page;
    const double width = page.width - 2 * kMargin;
    const std::string title = MonthPageTitle(source, nullptr);
    AddText(page, page.width / 2, 66, FittedSize(measure, title, TextFace::Bold, 20, width), TextFace::Bold, TextAlign::Center,
            title);
    AddText(page, page.width / 2, 82, 8.5, TextFace::Regular, TextAlign::Center,
            std::string("Weeks begin on ") + (source.mondayFirst ? "Monday" : "Sunday") + ".", 0.3);
    const std::size_t count = source.months.size();
    const std::size_t across = count <= 12 ? 3 : 4;
    const std::size_t down = (count + across - 1) / across;
    const double gutter = 16;
    const double blockWidth = (width - gutter * static_cast<double>(across - 1)) / static_cast<double>(across);
    const double top = 100, bottom = AddLegend(page, source, measure, page.height - kMargin, 8) - 10;
    const double blockHeight = (bottom - top) / static_cast<double>(down);
    const double rowHeight = std::min(17.0, (blockHeight - 62) / static_cast<double>(MaxWeeks(source)));
    const double numberSize = across == 3 ? 8.5 : 7.5;
    const GridStyle style{across == 3 ? 13.0 : 11.0, 10, rowHeight, numberSize, numberSize * 0.85, false, false};
    for (std::size_t i = 0; i < count; ++i) {
        const SheetMonth& m = source.months[i];
        const double x = kMargin + static_cast<double>(i % across) * (blockWidth + gutter);
        const double y0 = top + static_cast<double>(i / across) * blockHeight;
        const std::string name = m.name + (m.leapMonth ? " (leap)" : "");
        AddText(page, x + style.weekColumn + (blockWidth - style.weekColumn) / 2, y0 + 10,
                FittedSize(measure, name, TextFace::Bold, 10.5, blockWidth - style.weekColumn), TextFace::Bold,
                TextAlign::Center, name);
        double y = AddMonthGrid(page, source, m, x, y0 + 15, blockWidth, style) + 8;
        for (const std::string& note : NotesOf(source, m))
            for (const std::string& l : Wrap(measure, note, TextFace::Regular, 6.5, blockWidth)) {
                AddText(page, x, y, 6.5, TextFace::Regular, TextAlign::Left, l);
                y += 7.8;
            }
    }
    return page;
}

}  // namespace

std::string MonthPageTitle(const MonthPageSource& source, const SheetMonth* month) {
    if (month) return month->name + (month->leapMonth ? " (leap)" : "") + " " + source.sheetYear + ", " + source.source;
    return source.sheetYear + ", " + source.source;
}

PrintedPages LayoutMonthPages(const MonthPageSource& source, const TextMeasure& measure) {
    PrintedPages pages;
    if (source.wholeYear || source.months.empty()) {
        pages.title = MonthPageTitle(source, nullptr);
        pages.pages.push_back(YearPage(source, measure));
        return pages;
    }
    pages.title = MonthPageTitle(source, &source.months.front());
    for (const SheetMonth& m : source.months) pages.pages.push_back(MonthPage(source, measure, m));
    return pages;
}

}  // namespace chronel
