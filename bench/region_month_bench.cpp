// The calendar sheet of a region: one month (about 40 local-date rows scanned, phases, Easter,
// ISO weeks) and a whole year, as `chronel cal` computes them; and the year's printed page,
// laid out and written as PDF (--format pdf).
// Run from the repository root (or wherever Data/ is found).

#include <sstream>

#include <benchmark/benchmark.h>

#include "app/core/catalogues.h"
#include "app/core/month_page_layout.h"
#include "app/core/region_month.h"
#include "history/core/written_dates/written_date.h"
#include "platform/print/pango_pdf_printer.h"

using namespace chronel;

namespace {

const Catalogues& Shipped() {
    static const Catalogues c = [] {
        std::ostringstream errors;
        return LoadCatalogues(errors, nullptr, CityNeed::DefaultCityOnly);
    }();
    return c;
}

const CRegion* England() {
    const Catalogues& c = Shipped();
    const auto i = FindRegionIgnoringCase(c.regions, "United Kingdom");
    return i ? &c.regions[*i] : nullptr;
}

// September 1752 in England: the month with the reform gap.
void BM_RegionMonthSeptember1752(benchmark::State& state) {
    const CRegion* region = England();
    if (!region) return state.SkipWithError("Data/Transitions.txt did not load");
    const Catalogues& c = Shipped();
    for (auto _ : state) {
        SheetMonth m = RegionMonth(*region, c.eras, c.styles, 1752, 9, std::nullopt);
        benchmark::DoNotOptimize(m.days.data());
    }
}
BENCHMARK(BM_RegionMonthSeptember1752)->Unit(benchmark::kMicrosecond);

// The twelve months of 1752, as `chronel cal --region "United Kingdom" 1752` computes them.
void BM_RegionYear1752(benchmark::State& state) {
    const CRegion* region = England();
    if (!region) return state.SkipWithError("Data/Transitions.txt did not load");
    const Catalogues& c = Shipped();
    for (auto _ : state) {
        std::vector<SheetMonth> year = RegionYear(*region, c.eras, c.styles, 1752, std::nullopt);
        benchmark::DoNotOptimize(year.data());
    }
}
BENCHMARK(BM_RegionYear1752)->Unit(benchmark::kMicrosecond);

// The page of 1752 from its months: the layout (text widths, wrapped notes) and the PDF bytes,
// with a new printer each time as each run of the command has (the fonts opened and shaped
// again; fontconfig's configuration is read once a process).
void BM_YearPagePdf1752(benchmark::State& state) {
    const CRegion* region = England();
    if (!region) return state.SkipWithError("Data/Transitions.txt did not load");
    const Catalogues& c = Shipped();
    MonthPageSource source;
    source.months = RegionYear(*region, c.eras, c.styles, 1752, std::nullopt);
    source.wholeYear = true;
    source.sheetYear = "1752";
    source.source = "United Kingdom";
    source.regionSheet = true;
    for (auto _ : state) {
        PangoPdfPrinter printer;
        const std::string pdf = printer.Write(LayoutMonthPages(source, printer), nullptr);
        benchmark::DoNotOptimize(pdf.data());
    }
}
BENCHMARK(BM_YearPagePdf1752)->Unit(benchmark::kMicrosecond);

}  // namespace
