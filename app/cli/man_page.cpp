/*
 * Turns the program's help texts into a roff man page. Lines splits a help text into lines.
 * HelpTextToRoff sorts each line as blank, indented or at the margin, and emits paragraph and
 * unfilled-block requests to match. RoffEscape makes each line safe, and through DecodeUtf8 it
 * writes non-ASCII as \[uXXXX]. ManPage puts the sections together from kProgramHelp and every
 * SubcommandHelps entry, reusing the same usage lines in SYNOPSIS and in each subsection.
 */
#include "app/cli/man_page.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "app/cli/program_help.h"

namespace chronel {
namespace {

// A final newline adds no empty line: "a\n" gives {"a"}, while "a\n\nb" gives {"a", "", "b"}; the
// empty line is what ends a paragraph.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The code point of the UTF-8 sequence at text[i], and its length; a malformed byte stands for
// itself (U+FFFD is written).
std::pair<std::uint32_t, std::size_t> DecodeUtf8(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // The length comes from the lead byte alone; a stray continuation byte (0x80 to 0xBF) gets
    // length 1 and so becomes U+FFFD.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || i + length > text.size()) return {0xFFFD, 1};
    // The mask keeps the lead's payload bits: 0x1F for 2 bytes, 0x0F for 3 and 0x07 for 4. For C3
    // A9, this gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    std::uint32_t code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        // Only one byte is consumed, so the byte that broke the sequence is examined again as a
        // lead.
        if ((byte(i + k) & 0xC0) != 0x80) return {0xFFFD, 1};
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    return {code, length};
}

constexpr std::string_view kUsagePrefix = "Usage: ";

// Usage texts start with "Usage: " and end with a newline; both are stripped so that each SYNOPSIS
// paragraph is just the command line.
std::string_view WithoutUsagePrefix(std::string_view usage) {
    if (usage.starts_with(kUsagePrefix)) usage.remove_prefix(kUsagePrefix.size());
    while (!usage.empty() && usage.back() == '\n') usage.remove_suffix(1);
    return usage;
}

}  // namespace

std::string RoffEscape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            const auto [code, length] = DecodeUtf8(text, i);
            char buffer[16];
            // For example, U+00E9 becomes "\[u00E9]".
            std::snprintf(buffer, sizeof buffer, "\\[u%04X]", static_cast<unsigned>(code));
            out += buffer;
            i += length;
            continue;
        }
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else if ((c == '.' || c == '\'') && (out.empty() || out.back() == '\n'))
            out += std::string("\\&") + c;
        else
            out += c;
        ++i;
    }
    return out;
}

std::string HelpTextToRoff(std::string_view help) {
    std::string out;
    // unfilled is true while an ".RS 2" / ".nf" block is open, and fill closes it with ".fi" /
    // ".RE" before any running text.
    bool unfilled = false;
    bool paragraphOpen = false;
    const auto fill = [&] {
        if (unfilled) out += ".fi\n.RE\n";
        unfilled = false;
    };
    for (std::string_view line : Lines(help)) {
        if (line.empty()) {
            fill();
            paragraphOpen = false;
            continue;
        }
        if (line.front() == ' ') {
            if (!unfilled) out += ".RS 2\n.nf\n";
            unfilled = true;
            line.remove_prefix(2);  // the help's own margin; .RS gives it
            out += RoffEscape(line) + '\n';
            continue;
        }
        fill();
        // A heading line ("DATE (at most one; none: today):") starts a paragraph of its own.
        if (!paragraphOpen || line.back() == ':') out += ".PP\n";
        paragraphOpen = line.back() != ':';
        out += RoffEscape(line) + '\n';
    }
    // This closes an indented block that ends the text.
    fill();
    return out;
}

std::string ManPage(std::string_view version) {
    const std::string_view program(kProgramHelp);
    // The first line of the program help is its usage line; the rest is the description.
    const std::size_t firstBreak = program.find('\n');
    std::string page;
    page += ".\\\" Made by chronel-man-page from the program's help texts (app/cli/program_help.cpp):\n";
    page += ".\\\" change those, not this file.\n";
    page += ".TH CHRONEL 1 \"\" \"chronel " + RoffEscape(version) + "\" \"User Commands\"\n";
    page += ".nh\n.ad l\n";  // options and dates neither hyphenated nor spread out
    page += ".SH NAME\nchronel \\- a calendar of one day: dates, day numbers, Sun, Moon, Easter and historical dates\n";
    // Usage lines are longer than a terminal: filled, each its own paragraph, so they wrap.
    page += ".SH SYNOPSIS\n";
    page += ".PP\n" + RoffEscape(WithoutUsagePrefix(program.substr(0, firstBreak))) + "\n";
    for (const SubcommandHelp& s : SubcommandHelps()) page += ".PP\n" + RoffEscape(WithoutUsagePrefix(s.usage)) + "\n";
    page += ".SH DESCRIPTION\n" + HelpTextToRoff(program.substr(firstBreak + 1));
    page += ".SH SUBCOMMANDS\n";
    for (const SubcommandHelp& s : SubcommandHelps()) {
        page += ".SS chronel " + RoffEscape(s.name) + "\n";
        page += ".PP\n" + RoffEscape(WithoutUsagePrefix(s.usage)) + "\n";
        page += HelpTextToRoff(s.help);
    }
    page += ".SH FILES\n";
    page += ".TP\n.I Data/\nthe data files, in the current folder, or else the installed copy\n";
    page += ".TP\n.I ~/.config/chronel/chronel.conf\n";
    page += "the window's settings (under \\fI$XDG_CONFIG_HOME\\fP when that is an absolute path)\n";
    page += ".TP\n.I ~/.config/chronel/DefaultLoc.txt\nthe default city of an installed program\n";
    return page;
}

}  // namespace chronel
