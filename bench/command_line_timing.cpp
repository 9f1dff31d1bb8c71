// Figures of the command line as whole processes, beside a plain command-line tool and, when
// given, the same commands of another build (a baseline, such as the main branch's):
//   command-line-timing CHRONEL [RUNS] [BASELINE_CHRONEL]
// 1. `chronel day --format json` (one day, the default city) against `ncal -e 2026` (Debian's
//    ncal, the Easter date of a year), run alternately RUNS times each: median wall time.
// 2. `chronel cal --region "United Kingdom" 1752` (the year of England's reform, three months
//    across) against `ncal -s GB 1752` (the same year with the same gap), alternately; and the
//    same year as an A4 page of PDF (--format pdf) in the same rounds, beside the text.
// 3. `chronel day --days 36525 --format csv` (a century, every field): days per second; the
//    same with `--calendars all` (every registered calendar as well), and that row without the
//    astronomy (`--no-astronomy`, the dates alone), alternately with the baseline.
// The machine may be shared: every figure of a round is taken in turn, so that a busy moment
// falls on all of them alike; the medians are compared. Run from a folder with Data/ (make
// bench runs it from the repository).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "process_timing.h"

using namespace chronel::bench;

namespace {

// The median of a command's runs for this build and, with a baseline, for that one.
struct Pair {
    std::vector<double> now, base;
};

std::string Figures(const Pair& p, double scale, const char* unit) {
    char text[160];
    if (p.base.empty())
        std::snprintf(text, sizeof text, "%.2f %s", Median(p.now) * scale, unit);
    else
        std::snprintf(text, sizeof text, "%.2f %s (baseline %.2f %s)", Median(p.now) * scale, unit, Median(p.base) * scale, unit);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: command-line-timing CHRONEL [RUNS] [BASELINE_CHRONEL]\n");
        return 2;
    }
    const std::string chronel = argv[1];
    const int runs = argc > 2 ? std::atoi(argv[2]) : 51;
    const std::string baseline = argc > 3 ? argv[3] : "";
    const std::string ncal = "/usr/bin/ncal";
    // Runs args with this build's chronel, then the baseline's, into p.
    const auto both = [&](Pair& p, std::vector<std::string> args) {
        args.insert(args.begin(), chronel);
        p.now.push_back(Run(args, "").seconds);
        if (baseline.empty()) return;
        args.front() = baseline;
        p.base.push_back(Run(args, "").seconds);
    };
    const auto ratios = [](const Pair& p, const std::vector<double>& other) {
        char text[96];
        if (p.base.empty())
            std::snprintf(text, sizeof text, "ratio %.2f", Median(p.now) / Median(other));
        else
            std::snprintf(text, sizeof text, "ratio %.2f (baseline %.2f)", Median(p.now) / Median(other),
                          Median(p.base) / Median(other));
        return std::string(text);
    };

    Pair day;
    std::vector<double> ncalTimes;
    long dayPeak = 0;
    for (int i = 0; i < runs; ++i) {
        const RunFigures d = Run({chronel, "day", "--greg", "2026-12-11", "--format", "json"}, "");
        day.now.push_back(d.seconds);
        dayPeak = std::max(dayPeak, d.peakKiB);
        if (!baseline.empty()) day.base.push_back(Run({baseline, "day", "--greg", "2026-12-11", "--format", "json"}, "").seconds);
        ncalTimes.push_back(Run({ncal, "-e", "2026"}, "").seconds);
    }
    std::printf("chronel day --format json (median of %d): %s, ncal -e 2026 %.2f ms, %s (target <= 2); "
                "peak memory %.1f MiB\n",
                runs, Figures(day, 1e3, "ms").c_str(), Median(ncalTimes) * 1e3, ratios(day, ncalTimes).c_str(),
                dayPeak / 1024.0);

    // chronel --version beside them: the start of the process alone (loading its libraries),
    // which no subcommand can go below.
    Pair cal, pdf, version;
    std::vector<double> ncalYearTimes;
    for (int i = 0; i < runs; ++i) {
        both(cal, {"cal", "--region", "United Kingdom", "1752"});
        both(pdf, {"cal", "--region", "United Kingdom", "1752", "--format", "pdf"});
        ncalYearTimes.push_back(Run({ncal, "-s", "GB", "1752"}, "").seconds);
        both(version, {"--version"});
    }
    std::printf("chronel cal --region \"United Kingdom\" 1752 (median of %d): %s, ncal -s GB 1752 %.2f ms, "
                "%s (target <= 2); chronel --version %s\n",
                runs, Figures(cal, 1e3, "ms").c_str(), Median(ncalYearTimes) * 1e3, ratios(cal, ncalYearTimes).c_str(),
                Figures(version, 1e3, "ms").c_str());
    std::printf("  the same year --format pdf (one A4 page): %s, %.2f times the text\n", Figures(pdf, 1e3, "ms").c_str(),
                Median(pdf.now) / Median(cal.now));

    constexpr int kCentury = 36525;
    const std::string days = std::to_string(kCentury);
    Pair century, calendars, datesOnly;
    for (int i = 0; i < 5; ++i) {
        both(century, {"day", "--greg", "2000-01-01", "--days", days, "--format", "csv"});
        both(calendars, {"day", "--greg", "2000-01-01", "--days", days, "--calendars", "all", "--format", "csv"});
        // New with this option: the baseline may not have it.
        datesOnly.now.push_back(
            Run({chronel, "day", "--greg", "2000-01-01", "--days", days, "--calendars", "all", "--no-astronomy", "--format", "csv"}, "")
                .seconds);
    }
    const auto rate = [&](const Pair& p) {
        char text[96];
        if (p.base.empty())
            std::snprintf(text, sizeof text, "%.0f days per second", kCentury / Median(p.now));
        else
            std::snprintf(text, sizeof text, "%.0f days per second (baseline %.0f)", kCentury / Median(p.now),
                          kCentury / Median(p.base));
        return std::string(text);
    };
    std::printf("chronel day --days %d --format csv (median of 5): %s, %s (target >= 50000)\n", kCentury,
                Figures(century, 1, "s").c_str(), rate(century).c_str());
    std::printf("  the same with --calendars all: %s, %s (target >= 60000)\n", Figures(calendars, 1, "s").c_str(),
                rate(calendars).c_str());
    std::printf("  --calendars all --no-astronomy (the dates alone): %s, %s (target >= 200000)\n",
                Figures(datesOnly, 1, "s").c_str(), rate(datesOnly).c_str());
    return 0;
}
