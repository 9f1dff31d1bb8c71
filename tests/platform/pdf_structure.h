#pragma once
// Checks of a PDF file's structure for tests, as a reader finds its way through the file (PDF
// Reference, sixth edition, 3.4): the header, the trailer's startxref pointing at the
// cross-reference table, each of its 20-byte entries giving the offset of "N 0 obj", each
// stream's /Length ending where "endstream" begins, and %%EOF at the end.
#include <cstdlib>
#include <string>
#include <vector>

namespace chronel::test {

struct PdfStructure {
    std::string problem;                   // empty when the file is sound
    std::vector<std::string> streams;      // the content of each stream, in file order
    int pageCount = -1;                    // /Count of the page tree
};

inline PdfStructure ReadPdfStructure(const std::string& pdf) {
    PdfStructure s;
    const auto fail = [&](std::string why) {
        s.problem = std::move(why);
        return s;
    };
    if (pdf.rfind("%PDF-1.4\n", 0) != 0) return fail("no %PDF-1.4 header");
    if (pdf.size() < 6 || pdf.compare(pdf.size() - 6, 6, "%%EOF\n") != 0) return fail("no %%EOF at the end");
    const std::size_t start = pdf.rfind("startxref\n");
    if (start == std::string::npos) return fail("no startxref");
    const std::size_t xref = std::strtoul(pdf.c_str() + start + 10, nullptr, 10);
    if (pdf.compare(xref, 5, "xref\n") != 0) return fail("startxref does not point at xref");
    std::size_t at = xref + 5;
    const std::size_t first = std::strtoul(pdf.c_str() + at, nullptr, 10);
    at = pdf.find(' ', at) + 1;
    const std::size_t count = std::strtoul(pdf.c_str() + at, nullptr, 10);
    at = pdf.find('\n', at) + 1;
    if (first != 0 || count < 2) return fail("the table does not begin at object 0");
    if (pdf.compare(at, 20, "0000000000 65535 f \n") != 0) return fail("object 0 is not the free head");
    for (std::size_t n = 1; n < count; ++n) {
        const std::string entry = pdf.substr(at + 20 * n, 20);
        if (entry.size() != 20 || entry.compare(10, 10, " 00000 n \n") != 0)
            return fail("entry " + std::to_string(n) + " is not 20 bytes: " + entry);
        const std::size_t offset = std::strtoul(entry.c_str(), nullptr, 10);
        const std::string head = std::to_string(n) + " 0 obj\n";
        if (pdf.compare(offset, head.size(), head) != 0) return fail("entry " + std::to_string(n) + " misses its object");
    }
    const std::size_t trailer = at + 20 * count;
    if (pdf.compare(trailer, 8, "trailer\n") != 0) return fail("no trailer after the table");
    if (pdf.find("/Size " + std::to_string(count) + " ", trailer) == std::string::npos) return fail("/Size is wrong");
    if (pdf.find("/Root 1 0 R", trailer) == std::string::npos) return fail("no /Root");
    for (std::size_t p = pdf.find("/Length "); p != std::string::npos; p = pdf.find("/Length ", p + 1)) {
        const std::size_t length = std::strtoul(pdf.c_str() + p + 8, nullptr, 10);
        const std::size_t data = pdf.find("stream\n", p) + 7;
        if (pdf.compare(data + length, 9, "endstream") != 0) return fail("a stream's /Length is wrong");
        s.streams.push_back(pdf.substr(data, length));
    }
    const std::size_t pages = pdf.find("/Type /Pages ");
    if (pages != std::string::npos) s.pageCount = std::atoi(pdf.c_str() + pdf.find("/Count ", pages) + 7);
    return s;
}

// The strings a content stream shows, in order, one space between: the text a reader extracts
// (a sentence wrapped over several lines reads whole).
inline std::string ShownText(const std::string& stream) {
    std::string text;
    for (std::size_t p = stream.find('('); p != std::string::npos; p = stream.find('(', p)) {
        std::string run;
        for (++p; p < stream.size() && stream[p] != ')'; ++p) run += stream[p] == '\\' ? stream[++p] : stream[p];
        text += (text.empty() ? "" : " ") + run;
    }
    return text;
}

}  // namespace chronel::test
