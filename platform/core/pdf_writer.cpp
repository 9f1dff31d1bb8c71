/*
 * Builds a PDF 1.4 file in memory. Objects 1–6 are fixed: catalog, page tree, the three fonts and
 * the info. Page i then takes object 7+2i and its content stream 8+2i. PdfFile records each
 * object's byte offset as it is appended, and Finish writes the cross-reference table and trailer
 * from those offsets, so every object must be added before Finish. ContentStream turns the page's
 * top-down coordinates into PDF's bottom-up ones and draws rectangles, lines, discs and texts in
 * that order. Numbers pass through Number, and text through Utf8ToWinAnsi and LiteralString.
 */
#include "platform/core/pdf_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/core/helvetica_metrics.h"
#include "platform/core/win_ansi_text.h"

namespace chronel {

namespace {

// Fixed objects; each page adds its page object and its content stream.
constexpr int kCatalog = 1, kPageTree = 2, kFontRegular = 3, kFontBold = 4, kFontItalic = 5, kInfo = 6, kFirstPage = 7;

// A number as PDF writes it: at most two decimals (1/7200 inch), no exponent, no "-0". Written
// from the hundredths as an integer: a page has thousands of numbers, and printf's rounding of
// doubles was most of the writer's time.
std::string Number(double v) {
    // The clamp keeps the product within long long. For example 12.345 becomes 1234.5, rounds to
    // 1235 and is written "12.35", while -0.004 rounds to 0 and is written "0".
    const long long hundredths = std::llround(std::clamp(v, -1e9, 1e9) * 100);
    // The sign is taken from the rounded hundredths, never from v, so no "-0" appears.
    const unsigned long long a = static_cast<unsigned long long>(hundredths < 0 ? -hundredths : hundredths);
    std::string s = (hundredths < 0 ? "-" : "") + std::to_string(a / 100);
    const unsigned long long cents = a % 100;
    if (cents != 0) {
        s += '.';
        s += static_cast<char>('0' + cents / 10);
        // The second decimal is written only when nonzero: 50 cents gives ".5", 5 cents gives
        // ".05".
        if (cents % 10 != 0) s += static_cast<char>('0' + cents % 10);
    }
    return s;
}

// A literal string: ( ) and \ escaped, control bytes as octal escapes (PDF Reference 3.2.3).
std::string LiteralString(std::string_view bytes) {
    std::string s = "(";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Parentheses are escaped so an unbalanced one cannot end the string early.
        if (c == '(' || c == ')' || c == '\\') {
            s += '\\';
            s += c;
        } else if (b < 32 || b == 127) {
            char octal[8];
            // Three octal digits: byte 10 is written as \012.
            std::snprintf(octal, sizeof octal, "\\%03o", b);
            s += octal;
        } else {
            s += c;
        }
    }
    return s + ")";
}

// A text string outside content streams (the document's title): UTF-16BE with its byte order
// mark, in hexadecimal.
std::string Utf16HexString(std::string_view utf8) {
    std::string s = "<FEFF";
    char hex[8];
    const auto unit = [&](unsigned u) {
        std::snprintf(hex, sizeof hex, "%04X", u);
        s += hex;
    };
    for (const char32_t c : Utf8CodePoints(utf8)) {
        if (c < 0x10000) {
            unit(static_cast<unsigned>(c));
        } else {
            // Code points above U+FFFF become a surrogate pair: U+1F600 less 0x10000 is 0xF600,
            // which gives D83D and DE00.
            unit(0xD800u + ((static_cast<unsigned>(c) - 0x10000u) >> 10));
            unit(0xDC00u + ((static_cast<unsigned>(c) - 0x10000u) & 0x3FFu));
        }
    }
    return s + ">";
}

// Four Bézier arcs of a quarter circle each (control points at 0.5523 of the radius).
std::string CirclePath(double cx, double cy, double r) {
    const double k = 0.5523 * r;
    const auto p = [](double x, double y) { return Number(x) + " " + Number(y) + " "; };
    // The path starts at the rightmost point and runs counterclockwise; h closes it.
    return p(cx + r, cy) + "m\n" + p(cx + r, cy + k) + p(cx + k, cy + r) + p(cx, cy + r) + "c\n" +
           p(cx - k, cy + r) + p(cx - r, cy + k) + p(cx - r, cy) + "c\n" + p(cx - r, cy - k) + p(cx - k, cy - r) +
           p(cx, cy - r) + "c\n" + p(cx + k, cy - r) + p(cx + r, cy - k) + p(cx + r, cy) + "c\nh\n";
}

// The left (side -1) or right (side 1) half of a disc, closed along its vertical diameter.
std::string HalfDiscPath(double cx, double cy, double r, int side) {
    // side flips the x offsets. The path goes from the top point round through the chosen side to
    // the bottom point, and h closes it along the diameter.
    const double k = 0.5523 * r, x = side * r, xk = side * k;
    const auto p = [](double a, double b) { return Number(a) + " " + Number(b) + " "; };
    return p(cx, cy + r) + "m\n" + p(cx + xk, cy + r) + p(cx + x, cy + k) + p(cx + x, cy) + "c\n" +
           p(cx + x, cy - k) + p(cx + xk, cy - r) + p(cx, cy - r) + "c\nh\n";
}

std::string ContentStream(const PrintedPage& page) {
    // PDF's origin is the bottom-left corner, so a rectangle's PDF corner is y(r.y + r.height).
    const auto y = [&](double top) { return page.height - top; };
    std::string s;
    for (const PageRect& r : page.rects) {
        const std::string path =
            Number(r.x) + " " + Number(y(r.y + r.height)) + " " + Number(r.width) + " " + Number(r.height) + " re ";
        // g sets the fill gray and G sets the stroke to black; B both fills and strokes, while a
        // rectangle with neither fill nor stroke emits nothing.
        if (r.fill) s += Number(r.fillGray) + " g ";
        if (r.strokeWidth > 0) s += "0 G " + Number(r.strokeWidth) + " w ";
        if (r.fill && r.strokeWidth > 0)
            s += path + "B\n";
        else if (r.fill)
            s += path + "f\n";
        else if (r.strokeWidth > 0)
            s += path + "S\n";
    }
    for (const PageLine& l : page.lines)
        s += Number(l.gray) + " G " + Number(l.width) + " w " + Number(l.x1) + " " + Number(y(l.y1)) + " m " +
             Number(l.x2) + " " + Number(y(l.y2)) + " l S\n";
    for (const PageDisc& d : page.discs) {
        const double cx = d.centerX, cy = y(d.centerY), r = d.radius;
        s += "0 G 0 g " + Number(d.strokeWidth) + " w\n";
        if (d.fill == DiscFill::Filled) {
            s += CirclePath(cx, cy, r) + "B\n";
            continue;
        }
        // The disc is first filled white to cover what lies beneath, then 0 g turns black back on
        // for the half fill, and the outline is stroked last.
        s += "1 g " + CirclePath(cx, cy, r) + "f 0 g\n";
        if (d.fill == DiscFill::LeftHalfFilled) s += HalfDiscPath(cx, cy, r, -1) + "f\n";
        if (d.fill == DiscFill::RightHalfFilled) s += HalfDiscPath(cx, cy, r, 1) + "f\n";
        s += CirclePath(cx, cy, r) + "S\n";
    }
    for (const PageText& t : page.texts) {
        const char* font = t.face == TextFace::Bold ? "/F2" : t.face == TextFace::Italic ? "/F3" : "/F1";
        double x = t.x;
        if (t.align != TextAlign::Left) {
            // The width comes from Helvetica's metrics. At x 100 with width 40, centered text
            // starts at 80 and right-aligned text at 60.
            const double width = TextWidth(t.text, t.face, t.size);
            x -= t.align == TextAlign::Center ? width / 2 : width;
        }
        s += "BT " + std::string(font) + " " + Number(t.size) + " Tf " + Number(t.gray) + " g " + Number(x) + " " +
             Number(y(t.baseline)) + " Td " + LiteralString(Utf8ToWinAnsi(t.text)) + " Tj ET\n";
    }
    return s;
}

class PdfFile {
public:
    // The comment line's bytes above 127 mark the file as binary to tools that move files.
    PdfFile() { bytes_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"; }

    void Object(int number, const std::string& body) {
        // Offsets are indexed by number−1 and grow on demand; a number never given an object keeps
        // offset 0.
        if (offsets_.size() < static_cast<std::size_t>(number)) offsets_.resize(static_cast<std::size_t>(number));
        offsets_[static_cast<std::size_t>(number) - 1] = bytes_.size();
        bytes_ += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
    }

    std::string Finish() {
        const std::size_t xref = bytes_.size();
        // Entry 0 is the head of the free list with generation 65535; /Size counts it too.
        bytes_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
        char entry[32];
        for (const std::size_t offset : offsets_) {
            // Each entry is exactly 20 bytes: ten digits, space, five digits, space, n, space,
            // newline.
            std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
            bytes_ += entry;
        }
        bytes_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " + std::to_string(kCatalog) +
                  " 0 R /Info " + std::to_string(kInfo) + " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
        // bytes_ is moved out, so Finish gives the file once.
        return std::move(bytes_);
    }

private:
    std::string bytes_;
    std::vector<std::size_t> offsets_;  // of object 1, 2, ...
};

std::string Font(const char* name) {
    // A standard Type1 font, named without widths or a font file.
    return std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + name + " /Encoding /WinAnsiEncoding >>";
}

}  // namespace

std::string WritePdf(const PrintedPages& pages) {
    PdfFile pdf;
    const int count = static_cast<int>(pages.pages.size());
    pdf.Object(kCatalog, "<< /Type /Catalog /Pages " + std::to_string(kPageTree) + " 0 R >>");
    std::string kids;
    // Page objects go two apart: two pages give "7 0 R 9 0 R".
    for (int i = 0; i < count; ++i) kids += (i ? " " : "") + std::to_string(kFirstPage + 2 * i) + " 0 R";
    pdf.Object(kPageTree, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(count) + " >>");
    pdf.Object(kFontRegular, Font("Helvetica"));
    pdf.Object(kFontBold, Font("Helvetica-Bold"));
    pdf.Object(kFontItalic, Font("Helvetica-Oblique"));
    pdf.Object(kInfo, "<< /Title " + Utf16HexString(pages.title) + " /Producer (Chronel) >>");
    for (int i = 0; i < count; ++i) {
        const PrintedPage& page = pages.pages[static_cast<std::size_t>(i)];
        const int pageObject = kFirstPage + 2 * i;
        pdf.Object(pageObject, "<< /Type /Page /Parent " + std::to_string(kPageTree) + " 0 R /MediaBox [0 0 " +
                                   Number(page.width) + " " + Number(page.height) + "] /Resources << /Font << /F1 " +
                                   std::to_string(kFontRegular) + " 0 R /F2 " + std::to_string(kFontBold) +
                                   " 0 R /F3 " + std::to_string(kFontItalic) + " 0 R >> >> /Contents " +
                                   std::to_string(pageObject + 1) + " 0 R >>");
        const std::string content = ContentStream(page);
        pdf.Object(pageObject + 1,
                   "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream");
    }
    return pdf.Finish();
}

}  // namespace chronel
