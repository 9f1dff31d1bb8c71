// Figures of the command line as whole processes, beside a plain command-line tool:
//   command-line-timing CHRONEL [RUNS]
// 1. `chronel day --format json` (one day, the default city) against `ncal -e 2026` (Debian's
//    ncal, the Easter date of a year), run alternately RUNS times each: median wall time.
// 2. `chronel cal --region "United Kingdom" 1752` (the year of England's reform, three months
//    across) against `ncal -s GB 1752` (the same year with the same gap), alternately; and the
//    same year as an A4 page of PDF (--format pdf) in the same rounds, beside the text.
// 3. `chronel day --days 36525 --format csv` (a century, every field): days per second; and
//    the same with `--calendars all` (every registered calendar as well).
// Run from a folder with Data/ (make bench runs it from the repository).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "process_timing.h"

using namespace chronel::bench;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: command-line-timing CHRONEL [RUNS]\n");
        return 2;
    }
    const std::string chronel = argv[1];
    const int runs = argc > 2 ? std::atoi(argv[2]) : 51;
    const std::string ncal = "/usr/bin/ncal";

    std::vector<double> dayTimes, ncalTimes;
    long dayPeak = 0;
    for (int i = 0; i < runs; ++i) {
        const RunFigures d = Run({chronel, "day", "--greg", "2026-12-11", "--format", "json"}, "");
        const RunFigures n = Run({ncal, "-e", "2026"}, "");
        dayTimes.push_back(d.seconds);
        ncalTimes.push_back(n.seconds);
        dayPeak = std::max(dayPeak, d.peakKiB);
    }
    const double dMed = Median(dayTimes), nMed = Median(ncalTimes);
    std::printf("chronel day --format json (median of %d): %.2f ms, ncal -e 2026 %.2f ms, ratio %.2f (target <= 2); "
                "peak memory %.1f MiB\n",
                runs, dMed * 1e3, nMed * 1e3, dMed / nMed, dayPeak / 1024.0);

    // chronel --version beside them: the start of the process alone (loading its libraries),
    // which no subcommand can go below.
    std::vector<double> calTimes, ncalYearTimes, versionTimes, pdfTimes;
    for (int i = 0; i < runs; ++i) {
        calTimes.push_back(Run({chronel, "cal", "--region", "United Kingdom", "1752"}, "").seconds);
        pdfTimes.push_back(Run({chronel, "cal", "--region", "United Kingdom", "1752", "--format", "pdf"}, "").seconds);
        ncalYearTimes.push_back(Run({ncal, "-s", "GB", "1752"}, "").seconds);
        versionTimes.push_back(Run({chronel, "--version"}, "").seconds);
    }
    const double calMed = Median(calTimes), ncalYearMed = Median(ncalYearTimes), versionMed = Median(versionTimes);
    std::printf("chronel cal --region \"United Kingdom\" 1752 (median of %d): %.2f ms, ncal -s GB 1752 %.2f ms, "
                "ratio %.2f (target <= 2); chronel --version %.2f ms\n",
                runs, calMed * 1e3, ncalYearMed * 1e3, calMed / ncalYearMed, versionMed * 1e3);
    const double pdfMed = Median(pdfTimes);
    std::printf("  the same year --format pdf (one A4 page): %.2f ms, %.2f times the text\n", pdfMed * 1e3,
                pdfMed / calMed);

    constexpr int kCentury = 36525;
    std::vector<double> centuryTimes;
    for (int i = 0; i < 5; ++i)
        centuryTimes.push_back(
            Run({chronel, "day", "--greg", "2000-01-01", "--days", std::to_string(kCentury), "--format", "csv"}, "")
                .seconds);
    std::vector<double> calendarTimes;
    for (int i = 0; i < 5; ++i)
        calendarTimes.push_back(Run({chronel, "day", "--greg", "2000-01-01", "--days", std::to_string(kCentury),
                                     "--calendars", "all", "--format", "csv"},
                                    "")
                                    .seconds);
    const double cMed = Median(centuryTimes), kMed = Median(calendarTimes);
    std::printf("chronel day --days %d --format csv (median of 5): %.3f s, %.0f days per second (target >= 50000)\n",
                kCentury, cMed, kCentury / cMed);
    std::printf("  the same with --calendars all: %.3f s, %.0f days per second (target >= 20000)\n", kMed, kCentury / kMed);
    return 0;
}
