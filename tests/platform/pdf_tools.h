#pragma once
// A PDF file as readers see it, through Debian's tools: poppler-utils (pdftotext, pdfinfo,
// pdffonts) and qpdf. Each writes the bytes to a temporary file and reads the tool's output.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace chronel::test {

// The bytes in a new temporary file, removed with the object.
class PdfFile {
public:
    explicit PdfFile(const std::string& bytes) {
        std::string name = (std::filesystem::temp_directory_path() / "chronel-pdf-XXXXXX").string();
        const int fd = ::mkstemp(name.data());
        if (fd >= 0) ::close(fd);
        path_ = name;
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~PdfFile() { std::filesystem::remove(path_); }
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Standard output of a shell command and its exit status; standard error joins it.
struct ToolRun {
    std::string out;
    int status = -1;
};

inline ToolRun RunTool(const std::string& command) {
    ToolRun run;
    std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

inline std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// pdftotext's text of every page (UTF-8), in its reading order, or with raw in the order the
// file draws it.
inline std::string PdfText(const std::string& bytes, bool raw = false) {
    const PdfFile file(bytes);
    return RunTool(std::string("pdftotext ") + (raw ? "-raw " : "") + "-enc UTF-8 " + Quoted(file.Path()) + " -").out;
}

// Every run of white space (line ends, the gap between columns) as one space: a sentence
// wrapped over lines reads whole.
inline std::string Words(const std::string& text) {
    std::string words;
    for (const char c : text) {
        const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\f' || c == '\r';
        if (!space)
            words += c;
        else if (!words.empty() && words.back() != ' ')
            words += ' ';
    }
    if (!words.empty() && words.back() == ' ') words.pop_back();
    return words;
}

// text without its spaces, line ends and the bidirectional marks pdftotext puts round a
// right-to-left line (U+200E, U+200F, U+202A..U+202E): the letters in reading order. (Its
// spacing of joined Arabic letters varies with the face.)
inline std::string Letters(const std::string& text) {
    std::string letters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || c == '\n' || c == '\t' || c == '\f' || c == '\r') continue;
        if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80) {
            const unsigned char last = static_cast<unsigned char>(text[i + 2]);
            if (last == 0x8E || last == 0x8F || (last >= 0xAA && last <= 0xAE)) {
                i += 2;
                continue;
            }
        }
        letters += text[i];
    }
    return letters;
}

// A word pdftotext finds, with its box in points from the page's top-left corner.
struct PdfWord {
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

inline std::vector<PdfWord> PdfWords(const std::string& bytes) {
    const PdfFile file(bytes);
    const std::string html = RunTool("pdftotext -bbox -enc UTF-8 " + Quoted(file.Path()) + " -").out;
    static const std::regex word(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it)
        words.push_back({(*it)[5].str(), std::stod((*it)[1].str()), std::stod((*it)[2].str()), std::stod((*it)[3].str()),
                         std::stod((*it)[4].str())});
    return words;
}

// pdfinfo's value of a field ("Pages", "Title"), empty when absent.
inline std::string PdfInfo(const std::string& bytes, const std::string& field) {
    const PdfFile file(bytes);
    const std::string info = RunTool("pdfinfo -enc UTF-8 " + Quoted(file.Path())).out;
    const std::size_t at = info.find(field + ":");
    if (at == std::string::npos) return {};
    std::size_t from = info.find_first_not_of(' ', at + field.size() + 1);
    return info.substr(from, info.find('\n', from) - from);
}

// pdffonts' table: one line per font after the two lines of its head.
inline std::vector<std::string> PdfFonts(const std::string& bytes) {
    const PdfFile file(bytes);
    const std::string table = RunTool("pdffonts " + Quoted(file.Path())).out;
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (int line = 0; start < table.size(); ++line) {
        const std::size_t end = table.find('\n', start);
        if (line >= 2) lines.push_back(table.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// qpdf --check: the file's structure, cross-reference table and streams are sound.
inline ToolRun QpdfCheck(const std::string& bytes) {
    const PdfFile file(bytes);
    return RunTool("qpdf --check " + Quoted(file.Path()));
}

}  // namespace chronel::test
