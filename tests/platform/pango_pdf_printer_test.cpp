// The PDF printer on cairo and Pango, checked as readers see its files (poppler's pdftotext,
// pdfinfo and pdffonts, qpdf): every script's text extracts back, every font is embedded, runs
// are placed as aligned and right-to-left text reads right to left.
#include "platform/print/pango_pdf_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "pdf_tools.h"

namespace chronel {
namespace {

PageText Text(double x, double baseline, std::string text, TextAlign align = TextAlign::Left,
              TextFace face = TextFace::Regular, double size = 14) {
    return {x, baseline, size, face, align, 0, std::move(text)};
}

std::string Write(const std::vector<PrintedPage>& pages, std::u32string* unshown = nullptr,
                  const std::string& title = "Test") {
    PangoPdfPrinter printer;
    return printer.Write({title, pages}, unshown);
}

const test::PdfWord* Find(const std::vector<test::PdfWord>& words, const std::string& text) {
    const auto at = std::find_if(words.begin(), words.end(), [&](const test::PdfWord& w) { return w.text == text; });
    return at == words.end() ? nullptr : &*at;
}

// Month names in five scripts, each on a page of its own (the faces regular, bold, italic), come
// back from the file as they went in; the file is sound and every font in it is embedded.
TEST(PangoPdfPrinter, EveryScriptReadsBackWithItsFontEmbedded) {
    const std::vector<std::string> texts = {
        "\xD0\xA1\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8F\xD0\xB1\xD1\x80\xD1\x8C",                  // Сентябрь
        "\xCE\xA3\xCE\xB5\xCF\x80\xCF\x84\xCE\xAD\xCE\xBC\xCE\xB2\xCF\x81\xCE\xB9\xCE\xBF\xCF\x82",  // Σεπτέμβριος
        "\xD7\xAA\xD7\xA9\xD7\xA8\xD7\x99",                                                    // תשרי
        "\xD8\xB1\xD9\x85\xD8\xB6\xD8\xA7\xD9\x86",                                            // رمضان
        "\xE6\xAD\xA3\xE6\x9C\x88\xE5\x88\x9D\xE4\xB8\x80",                                    // 正月初一
    };
    std::vector<PrintedPage> pages;
    for (const std::string& t : texts) {
        PrintedPage page;
        page.texts = {Text(72, 100, t), Text(72, 140, t, TextAlign::Left, TextFace::Bold),
                      Text(72, 180, t, TextAlign::Left, TextFace::Italic)};
        pages.push_back(page);
    }
    std::u32string unshown;
    const std::string pdf = Write(pages, &unshown);
    EXPECT_EQ(unshown, U"");
    EXPECT_EQ(test::PdfInfo(pdf, "Pages"), "5");
    const std::string text = test::PdfText(pdf);
    const std::string letters = test::Letters(text);
    for (const std::string& t : texts) EXPECT_NE(letters.find(t + t + t), std::string::npos) << t << "\n" << text;
    const test::ToolRun check = test::QpdfCheck(pdf);
    EXPECT_EQ(check.status, 0) << check.out;
    const std::vector<std::string> fonts = test::PdfFonts(pdf);
    ASSERT_GE(fonts.size(), 4u);  // DejaVu Sans in three faces, a CJK font
    bool cjk = false;
    for (const std::string& font : fonts) {
        // name, type, encoding, then "emb sub uni": yes yes yes.
        EXPECT_NE(font.find(" yes yes yes "), std::string::npos) << font;
        cjk = cjk || font.find("CJK") != std::string::npos;
    }
    EXPECT_TRUE(cjk);
}

// Right to left: each letter of a Hebrew run stands left of the one before it, the first word
// right of the second, also inside a left-to-right run whose Latin words keep their places
// ("Nisan [first second] Tishrei" draws Nisan, second, first, Tishrei). pdftotext boxes each
// Hebrew letter alone.
TEST(PangoPdfPrinter, RightToLeftRunsAreSetRightToLeft) {
    const std::vector<std::string> letters = {"\xD7\xA0", "\xD7\x99", "\xD7\xA1", "\xD7\x9F",   // ניסן
                                              "\xD7\xAA", "\xD7\xA9", "\xD7\xA4", "\xD7\x93"};  // תשפד
    const std::string hebrew = letters[0] + letters[1] + letters[2] + letters[3] + " " + letters[4] + letters[5] +
                               letters[6] + letters[7];
    PrintedPage page;
    page.texts = {Text(72, 100, "Nisan " + hebrew + " Tishrei"), Text(300, 200, hebrew)};
    const std::vector<test::PdfWord> words = test::PdfWords(Write({page}));
    for (const bool mixed : {true, false}) {
        const auto x = [&](const std::string& t) {
            for (const test::PdfWord& w : words)
                if (w.text == t && (w.yMax < 150) == mixed) return w.xMin;
            ADD_FAILURE() << "no " << t;
            return -1.0;
        };
        for (std::size_t i = 0; i + 1 < letters.size(); ++i) EXPECT_GT(x(letters[i]), x(letters[i + 1])) << i << mixed;
        if (mixed) {
            EXPECT_LT(x("Nisan"), x(letters.back()));
            EXPECT_GT(x("Tishrei"), x(letters.front()));
        } else {
            EXPECT_NEAR(x(letters.back()), 300, 1.5);  // a left-aligned run starts at x
        }
    }
}

// x is a run's left end, middle or right end; the baseline is where the page says (words' boxes
// from pdftotext, within a point).
TEST(PangoPdfPrinter, RunsAreAlignedAtX) {
    PrintedPage page;
    page.texts = {Text(100, 100, "Left"), Text(300, 200, "Centered", TextAlign::Center, TextFace::Bold),
                  Text(500, 300, "Right", TextAlign::Right, TextFace::Italic)};
    const std::vector<test::PdfWord> words = test::PdfWords(Write({page}));
    const test::PdfWord* left = Find(words, "Left");
    const test::PdfWord* centered = Find(words, "Centered");
    const test::PdfWord* right = Find(words, "Right");
    ASSERT_TRUE(left && centered && right);
    EXPECT_NEAR(left->xMin, 100, 1);
    EXPECT_NEAR((centered->xMin + centered->xMax) / 2, 300, 1);
    EXPECT_NEAR(right->xMax, 500, 1);
    // pdftotext's box runs from the font's ascent to its descent around the baseline.
    EXPECT_LT(left->yMin, 100 - 10);
    EXPECT_GT(left->yMax, 100);
    EXPECT_LT(left->yMax, 100 + 5);
}

// Widths as drawn: an ideograph of a CJK font is a full em; DejaVu Sans's digits are 1303/2048
// em (its hmtx table); italic is no wider than the upright face's text by more than a little.
TEST(PangoPdfPrinter, WidthsAreThoseOfTheFontsDrawn) {
    const PangoPdfPrinter printer;
    EXPECT_NEAR(printer.Width("\xE6\xAD\xA3\xE6\x9C\x88", TextFace::Regular, 10), 20, 0.01);  // 正月
    EXPECT_NEAR(printer.Width("1752", TextFace::Regular, 10), 4 * 10 * 1303.0 / 2048, 0.01);
    EXPECT_GT(printer.Width("September", TextFace::Bold, 10), printer.Width("September", TextFace::Regular, 10));
    EXPECT_EQ(printer.Width("", TextFace::Regular, 10), 0);
}

// A character no installed font has (U+0378, unassigned) prints as a box; the file is still
// written and sound, and the character is reported once. Malformed UTF-8 is no crash.
TEST(PangoPdfPrinter, CharactersWithoutAFontAreReportedOnce) {
    PrintedPage page;
    page.texts = {Text(72, 100, "a\xCD\xB8" "b"), Text(72, 140, "\xCD\xB8\xCD\xB8"), Text(72, 180, "c\xC0\xAF\xED\xA0\x80")};
    std::u32string unshown;
    const std::string pdf = Write({page, page}, &unshown);
    EXPECT_EQ(unshown, U"\u0378");
    EXPECT_EQ(test::QpdfCheck(pdf).status, 0);
    EXPECT_NE(test::PdfText(pdf).find("a"), std::string::npos);
}

// The same pages give the same bytes (no date in the file); the title reaches the document
// information in any script; every page is there.
TEST(PangoPdfPrinter, SamePagesSameBytesWithTitleAndPageCount) {
    PrintedPage page;
    page.rects.push_back({10, 10, 20, 20, true, 0.5, 1});
    page.lines.push_back({0, 0, 100, 100, 2, 0});
    page.discs.push_back({50, 50, 5, DiscFill::RightHalfFilled, 0.5});
    page.texts.push_back(Text(72, 72, "Page"));
    const std::string title = "\xCE\x9C\xCE\xAC\xCF\x81\xCF\x84\xCE\xB9\xCE\xBF\xCF\x82 1752";  // Μάρτιος
    const std::string pdf = Write({page, page, page}, nullptr, title);
    EXPECT_EQ(pdf, Write({page, page, page}, nullptr, title));
    EXPECT_EQ(test::PdfInfo(pdf, "Pages"), "3");
    EXPECT_EQ(test::PdfInfo(pdf, "Title"), title);
    EXPECT_EQ(test::QpdfCheck(pdf).status, 0);
}

}  // namespace
}  // namespace chronel
