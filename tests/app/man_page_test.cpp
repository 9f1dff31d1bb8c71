// chronel(1) is made from the help texts: every line of every --help is in it, escaped so
// roff prints it as written.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/cli/man_page.h"
#include "app/cli/program_help.h"

namespace chronel {
namespace {

TEST(ManPage, EscapesWhatRoffWouldReadAsItsOwn) {
    const struct {
        std::string text, roff;
    } cases[] = {
        {"--format json", "\\-\\-format json"},    // hyphen-minus, as typed on a command line
        {"C:\\Data", "C:\\eData"},
        {".fi is text", "\\&.fi is text"},          // a request at the start of a line
        {"'tis", "\\&'tis"},
        {"a.b 'c'", "a.b 'c'"},                      // only at the start
        {"\xCE\x94T", "\\[u0394]T"},                 // Delta T
        {"Vend\xC3\xA9miaire", "Vend\\[u00E9]miaire"},
        {"\xF0\x9F\x8C\x95", "\\[u1F315]"},          // four bytes
        {"bad \xC3", "bad \\[uFFFD]"},              // cut short
    };
    for (const auto& c : cases) EXPECT_EQ(RoffEscape(c.text), c.roff) << c.text;
}

TEST(ManPage, LaysOutColumnsUnfilledAndTextFilled) {
    const std::string roff = HelpTextToRoff("Runs the thing.\nSecond line.\n\nOptions:\n  --a   one\n        more\nAfter.\n");
    EXPECT_EQ(roff, ".PP\nRuns the thing.\nSecond line.\n.PP\nOptions:\n.RS 2\n.nf\n\\-\\-a   one\n      more\n.fi\n.RE\n.PP\nAfter.\n");
}

// The page holds every line of `chronel --help` and of each subcommand's --help, so the two
// cannot drift apart; each subcommand has its subsection with its usage line.
TEST(ManPage, HoldsEveryHelpLine) {
    const std::string page = ManPage("1.2.3");
    EXPECT_TRUE(page.starts_with(".\\\""));
    EXPECT_NE(page.find(".TH CHRONEL 1 \"\" \"chronel 1.2.3\""), std::string::npos);
    std::vector<std::string> texts = {kProgramHelp};
    for (const SubcommandHelp& s : SubcommandHelps()) {
        texts.push_back(s.help);
        EXPECT_NE(page.find(".SS chronel " + std::string(s.name) + "\n.PP\n" +
                            RoffEscape(std::string(s.usage).substr(7))),
                  std::string::npos) << s.name;
    }
    std::size_t lines = 0;
    for (const std::string& text : texts) {
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            std::string line = text.substr(start, end - start);
            start = end + 1;
            if (line.empty() || line.starts_with("Usage: ")) continue;
            if (line.starts_with("  ")) line.erase(0, 2);
            EXPECT_NE(page.find("\n" + RoffEscape(line) + "\n"), std::string::npos) << line;
            ++lines;
        }
    }
    EXPECT_GT(lines, 100u);
    // No line of the page may start a request by accident: each is a macro or text.
    EXPECT_FALSE(std::regex_search(page, std::regex("\n'")));
}

}  // namespace
}  // namespace chronel
