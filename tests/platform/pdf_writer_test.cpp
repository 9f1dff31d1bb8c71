// The PDF writer: a file readers can walk (see pdf_structure.h), strings escaped, text in
// Windows-1252 for the standard fonts, and the published Helvetica widths it centers with.
#include "platform/core/pdf_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "pdf_structure.h"
#include "platform/core/helvetica_metrics.h"
#include "platform/core/win_ansi_text.h"

namespace chronel {
namespace {

PrintedPage PageWith(PageText text) {
    PrintedPage page;
    page.texts.push_back(std::move(text));
    return page;
}

TEST(PdfWriter, EveryPageIsReachableThroughTheCrossReferenceTable) {
    for (const int count : {0, 1, 3}) {
        PrintedPages pages{"Pages", {}};
        for (int i = 0; i < count; ++i) {
            PrintedPage page = PageWith({72, 72, 12, TextFace::Regular, TextAlign::Left, 0, "Page " + std::to_string(i + 1)});
            page.rects.push_back({10, 10, 20, 20, true, 0.5, 1});
            page.lines.push_back({0, 0, 100, 100, 2, 0});
            page.discs.push_back({50, 50, 5, DiscFill::RightHalfFilled, 0.5});
            pages.pages.push_back(page);
        }
        const test::PdfStructure pdf = test::ReadPdfStructure(WritePdf(pages));
        EXPECT_EQ(pdf.problem, "") << count;
        EXPECT_EQ(pdf.pageCount, count);
        ASSERT_EQ(pdf.streams.size(), static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            EXPECT_NE(pdf.streams[static_cast<std::size_t>(i)].find("(Page " + std::to_string(i + 1) + ") Tj"),
                      std::string::npos);
    }
}

// The content stream turns the page over (y from the bottom), sets each run in its font and
// moves centered and right-aligned runs left by their width.
TEST(PdfWriter, TextIsPlacedFromTheBottomLeftWithItsFontAndAlignment) {
    PrintedPage page;
    page.height = 800;
    page.texts = {{100, 50, 10, TextFace::Regular, TextAlign::Left, 0, "Hello"},
                  {100, 60, 10, TextFace::Bold, TextAlign::Center, 0.5, "Hello"},
                  {100, 70, 10, TextFace::Italic, TextAlign::Right, 0, "Hello"},
                  {-3.456, 799.999, 10, TextFace::Regular, TextAlign::Left, 0, "Off"}};
    const std::string content = test::ReadPdfStructure(WritePdf({"t", {page}})).streams.at(0);
    // Hello: H 722, e 556, l 222 (Bold 278), o 556 (Bold 611): 22.78 points at 10, Bold 24.45.
    EXPECT_NE(content.find("/F1 10 Tf 0 g 100 750 Td (Hello) Tj"), std::string::npos) << content;
    EXPECT_NE(content.find("/F2 10 Tf 0.5 g 87.78 740 Td (Hello) Tj"), std::string::npos) << content;
    EXPECT_NE(content.find("/F3 10 Tf 0 g 77.22 730 Td (Hello) Tj"), std::string::npos) << content;
    EXPECT_NE(content.find("0 g -3.46 0 Td (Off) Tj"), std::string::npos) << content;  // rounded, no "-0"
    const std::string pdf = WritePdf({"t", {page}});
    for (const char* font : {"/BaseFont /Helvetica /", "/BaseFont /Helvetica-Bold /", "/BaseFont /Helvetica-Oblique /"})
        EXPECT_NE(pdf.find(std::string(font) + "Encoding /WinAnsiEncoding"), std::string::npos) << font;
}

TEST(PdfWriter, StringsAreEscapedAndWrittenInWindows1252) {
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {"(1750/51)", "(\\(1750/51\\))"},
        {"a\\b", "(a\\\\b)"},
        {"tab\there", "(tab?here)"},                                               // no control characters
        {"Z\xC3\xBCrich \xE2\x80\x93 \xE2\x82\xAC" "5", "(Z\xFCrich \x96 \x80" "5)"},  // ü, en dash, euro
        {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", "(" + std::string(6, '?') + ")"},  // Cyrillic: none in 1252
    };
    for (const auto& c : cases) {
        const std::string content =
            test::ReadPdfStructure(WritePdf({"t", {PageWith({0, 0, 10, TextFace::Regular, TextAlign::Left, 0, c.text})}}))
                .streams.at(0);
        EXPECT_NE(content.find(c.written + " Tj"), std::string::npos) << c.text << "\n" << content;
    }
}

// The title reaches the document information as UTF-16 (any character, not only 1252's).
TEST(PdfWriter, TheTitleIsUtf16) {
    const std::string pdf = WritePdf({"\xC3\x89t\xC3\xA9 \xF0\x9F\x8C\x95", {}});
    EXPECT_NE(pdf.find("/Title <FEFF00C9007400E90020D83CDF15>"), std::string::npos);
}

TEST(WinAnsiText, MalformedUtf8IsAQuestionMarkPerByte) {
    EXPECT_EQ(Utf8ToWinAnsi("\xC0\xAF"), "??");            // overlong '/'
    EXPECT_EQ(Utf8ToWinAnsi("\xED\xA0\x80"), "???");       // a surrogate
    EXPECT_EQ(Utf8ToWinAnsi("ab\xE2\x82"), "ab??");        // cut short
    EXPECT_EQ(Utf8ToWinAnsi("\xC5\x92uvre \xC5\xA0"), "\x8Cuvre \x8A");  // Œ, Š at 1252's own codes
    EXPECT_EQ(Utf8ToWinAnsi("\x01\x7F"), "??");            // control characters
}

// Widths from Adobe's Helvetica and Helvetica-Bold metric files (1/1000 em).
TEST(HelveticaMetrics, PublishedWidths) {
    const struct {
        unsigned char code;
        int regular, bold;
    } cases[] = {{' ', 278, 278}, {'1', 556, 556}, {'@', 1015, 975}, {'W', 944, 944}, {'i', 222, 278},
                 {'m', 833, 889}, {0x80, 556, 556}, {0x97, 1000, 1000}, {0xE9, 556, 556}, {0xC6, 1000, 1000},
                 {0x81, 0, 0}};  // euro, em dash, e acute, AE; 0x81 is unassigned
    for (const auto& c : cases) {
        EXPECT_EQ(HelveticaWidth(c.code, false), c.regular) << int(c.code);
        EXPECT_EQ(HelveticaWidth(c.code, true), c.bold) << int(c.code);
    }
    EXPECT_DOUBLE_EQ(TextWidth("September", TextFace::Italic, 10), TextWidth("September", TextFace::Regular, 10));
    EXPECT_DOUBLE_EQ(TextWidth("\xC3\xA9t\xC3\xA9", TextFace::Regular, 1), (556 + 278 + 556) / 1000.0);
}

}  // namespace
}  // namespace chronel
