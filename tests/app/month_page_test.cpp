// The printed calendar page: what `chronel cal --format pdf` and the windows' printing draw.
// Reference facts: the Calendar (New Style) Act 1750 (Wednesday 2 September 1752 followed by
// Thursday 14 September in Great Britain and its colonies; the year 1751 began on 25 March);
// Easter 1752 in England on 29 March (Julian), as the Book of Common Prayer's tables give it;
// the Hebrew year 5784 a leap year of 13 months (convertdate: hebrew.leap(5784) is True).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "platform/pdf_tools.h"
#include "app/cli/cal_command.h"
#include "app/core/catalogues.h"
#include "app/core/month_page_layout.h"
#include "platform/print/pango_pdf_printer.h"

namespace chronel {
namespace {

const Catalogues& Shipped() {
    static const Catalogues c = [] {
        std::ostringstream errors;
        Catalogues loaded = LoadCatalogues(errors, nullptr, CityNeed::DefaultCityOnly);
        EXPECT_EQ(errors.str(), "");
        return loaded;
    }();
    return c;
}

// The printer `chronel cal --format pdf` lays its pages out with and writes them.
PangoPdfPrinter& Printer() {
    static PangoPdfPrinter printer;
    return printer;
}

PrintedPages Layout(const MonthPageSource& source) { return LayoutMonthPages(source, Printer()); }

// The command's page, as `chronel cal ARGS --format pdf` lays it out.
MonthPageSource SourceOf(const std::vector<std::string>& args) {
    const CalCommand command = ParseCalCommand(args, Shipped());
    return CalPageSource(command, CalMonths(command, Shipped(), std::nullopt));
}

// The bytes `chronel cal ARGS --format pdf` writes (the command loads the same printer from its
// module).
std::string Pdf(const std::vector<std::string>& args) { return Printer().Write(Layout(SourceOf(args)), nullptr); }

bool HasText(const PrintedPage& page, const std::string& text) {
    return std::any_of(page.texts.begin(), page.texts.end(), [&](const PageText& t) { return t.text == text; });
}

// The day numbers drawn at the size of the largest number on the page, with their faces.
std::vector<std::pair<std::string, TextFace>> DayNumbers(const PrintedPage& page, double size) {
    std::vector<std::pair<std::string, TextFace>> days;
    for (const PageText& t : page.texts)
        if (t.size == size && t.face != TextFace::Regular && std::isdigit(static_cast<unsigned char>(t.text[0])) &&
            t.text.size() <= 2)
            days.emplace_back(t.text, t.face);
    return days;
}

// England's reform month: the gap's days are absent, with the sentence under the month and a
// heavy bar between 2 and 14; the three principal phases of the month are discs in their days.
TEST(MonthPage, TheReformMonthOfEngland) {
    const PrintedPages pages = Layout(SourceOf({"--region", "United Kingdom", "9", "1752"}));
    ASSERT_EQ(pages.pages.size(), 1u);
    const PrintedPage& page = pages.pages[0];
    EXPECT_EQ(pages.title, "September 1752, United Kingdom");
    EXPECT_TRUE(HasText(page, "September 1752, United Kingdom"));
    EXPECT_TRUE(HasText(page, "The day after 2 September 1752 was 14 September 1752."));
    std::set<int> shown;
    for (const auto& [text, face] : DayNumbers(page, 22)) shown.insert(std::stoi(text));
    std::set<int> written = {1, 2};
    for (int d = 14; d <= 30; ++d) written.insert(d);
    EXPECT_EQ(shown, written);
    const auto bars = std::count_if(page.lines.begin(), page.lines.end(), [](const PageLine& l) { return l.width > 3; });
    EXPECT_EQ(bars, 2);  // the edge of 2 and the edge of 14, one x
    // First quarter on the 15th, full Moon the 23rd, last quarter the 30th; four in the legend.
    EXPECT_EQ(page.discs.size(), 3u + 4u);
    EXPECT_TRUE(HasText(page, "Full Moon"));
    EXPECT_FALSE(HasText(page, "Easter Sunday"));  // no Easter in September: not in the legend
}

// March 1751: days to the 24th written 1750/51, italic and labelled; the 25th on, bold.
TEST(MonthPage, DaysOfAnotherYearNumberAreItalic) {
    const PrintedPage page = Layout(SourceOf({"--region", "United Kingdom", "3", "1751"})).pages.at(0);
    for (const auto& [text, face] : DayNumbers(page, 22))
        EXPECT_EQ(face, std::stoi(text) <= 24 ? TextFace::Italic : TextFace::Bold) << text;
    EXPECT_EQ(std::count_if(page.texts.begin(), page.texts.end(), [](const PageText& t) { return t.text == "1750/51"; }), 24);
    EXPECT_TRUE(HasText(page, "Written 1750/51 from 1 to 24 March, 1751 from 25 March."));
    // A new year number is no gap: no bar, no sentence of a jump.
    EXPECT_EQ(std::count_if(page.lines.begin(), page.lines.end(), [](const PageLine& l) { return l.width > 3; }), 0);
    for (const PageText& t : page.texts) EXPECT_EQ(t.text.find("The day after"), std::string::npos) << t.text;
}

// A year on one page: twelve blocks three across, thirteen (a Hebrew leap year) four across;
// Easter marked where it falls (a cross and the legend's entry).
TEST(MonthPage, AYearIsOnePage) {
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> months;
        std::size_t across;
    } cases[] = {
        {{"--region", "United Kingdom", "1752"},
         {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
          "November", "December"},
         3},
        {{"--calendar", "hebrew", "5784"},
         {"Tishrei", "Heshvan", "Kislev", "Tevet", "Shevat", "Adar I", "Adar II", "Nisan", "Iyyar", "Sivan", "Tammuz",
          "Av", "Elul"},
         4},
    };
    for (const auto& c : cases) {
        const PrintedPages pages = Layout(SourceOf(c.args));
        ASSERT_EQ(pages.pages.size(), 1u) << c.args.back();
        const PrintedPage& page = pages.pages[0];
        std::set<double> columns;
        for (const std::string& name : c.months) {
            const auto t = std::find_if(page.texts.begin(), page.texts.end(), [&](const PageText& t) { return t.text == name; });
            ASSERT_NE(t, page.texts.end()) << name;
            columns.insert(t->x);
        }
        EXPECT_EQ(columns.size(), c.across) << c.args.back();
        EXPECT_TRUE(HasText(page, "Easter Sunday")) << c.args.back();
    }
    const PrintedPage uk = Layout(SourceOf({"--region", "United Kingdom", "1752"})).pages.at(0);
    EXPECT_TRUE(HasText(uk, "1752, United Kingdom"));
}

// Nothing is drawn off the paper or into its margins, whatever the month: long weekday names,
// notes wrapped to the month's width, four months across, a month of no day, Monday first.
TEST(MonthPage, EverythingStaysWithinTheMargins) {
    const std::vector<std::vector<std::string>> commands = {
        {"--region", "United Kingdom", "9", "1752", "--monday"},
        {"--region", "United Kingdom", "1751"},
        {"--region", "France", "1792"},
        {"--region", "France", "9", "1792"},
        {"--region", "Sweden", "1712", "--monday"},
        {"--region", "Alaska", "10", "1867"},
        {"--region", "Switzerland Protestant cantons", "9", "1701"},  // a long title
        {"--region", "Duchy of Westphalia", "1584"},
        {"--calendar", "hebrew", "5784", "--monday"},
        {"--calendar", "hebrew", "Adar", "5784"},
        {"1"},
    };
    for (const auto& args : commands) {
        const PrintedPages pages = Layout(SourceOf(args));
        for (const PrintedPage& page : pages.pages) {
            for (const PageText& t : page.texts) {
                const double width = Printer().Width(t.text, t.face, t.size);
                const double left = t.x - (t.align == TextAlign::Center ? width / 2 : t.align == TextAlign::Right ? width : 0);
                EXPECT_GE(left, 36) << args[0] << " " << args.back() << ": " << t.text;
                EXPECT_LE(left + width, page.width - 36) << args[0] << " " << args.back() << ": " << t.text;
                EXPECT_GE(t.baseline - t.size, 36) << t.text;
                EXPECT_LE(t.baseline, page.height - 36) << t.text;
            }
            for (const PageRect& r : page.rects) {
                EXPECT_GE(r.x, 36);
                EXPECT_LE(r.x + r.width, page.width - 36 + 0.01);
                EXPECT_LE(r.y + r.height, page.height - 60) << args.back();
            }
        }
    }
}

// A page is read on other days: a day marked today draws the same page.
TEST(MonthPage, TodayIsNotMarked) {
    MonthPageSource source = SourceOf({"--region", "United Kingdom", "9", "1752"});
    const std::string plain = Pdf({"--region", "United Kingdom", "9", "1752"});
    source.months[0].days[5].today = true;
    EXPECT_EQ(plain, Printer().Write(Layout(source), nullptr));
}

// The file of `chronel cal --format pdf`: a sound file of one page with the title and the gap's
// sentence, for a month and for a year, in fonts it embeds.
TEST(MonthPage, CalWritesAPdfOfOnePage) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--region", "United Kingdom", "9", "1752"},
          std::vector<std::string>{"--region", "United Kingdom", "1752"}}) {
        const std::string bytes = Pdf(args);
        const test::ToolRun check = test::QpdfCheck(bytes);
        EXPECT_EQ(check.status, 0) << check.out;
        EXPECT_EQ(test::PdfInfo(bytes, "Pages"), "1");
        const std::string text = test::Words(test::PdfText(bytes));
        EXPECT_NE(text.find("The day after 2 September 1752 was 14 September 1752."), std::string::npos) << text;
        EXPECT_NE(text.find(args.size() == 4 ? "September 1752, United Kingdom" : "1752, United Kingdom"),
                  std::string::npos);
        for (const std::string& font : test::PdfFonts(bytes)) EXPECT_NE(font.find(" yes yes yes "), std::string::npos) << font;
    }
}

}  // namespace
}  // namespace chronel
