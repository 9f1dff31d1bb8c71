// Any bytes as a batch CSV list: the record reader gives the same records whatever the pieces
// the input comes in (the first byte picks their size), never holds a record beyond its limits,
// and the batch answers every record once, as CSV that reads back whole: a header and one
// record a row, each as wide as the header.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "history/core/regions/eras.h"
#include "history/core/regions/transitions_file.h"
#include "history/core/regions/year_styles.h"
#include "history/core/written_dates/batch_csv_reader.h"
#include "history/core/written_dates/written_date_batch.h"
#include "shipped_tables.h"

namespace {

using namespace chronel;

// Reads text in pieces of at most `piece` bytes.
ReadBytes PiecesOf(std::string_view text, std::size_t piece) {
    return [text, piece, at = std::size_t{0}](char* buffer, std::size_t size) mutable {
        const std::size_t n = std::min({size, piece, text.size() - at});
        text.copy(buffer, n, at);
        at += n;
        return n;
    };
}

std::vector<CsvRecord> AllRecords(std::string_view text, std::size_t piece) {
    CsvRecordReader reader(PiecesOf(text, piece));
    std::vector<CsvRecord> records;
    while (auto r = reader.Next()) {
        FUZZ_CHECK(r->fields.size() <= kBatchMaxFields);
        records.push_back(std::move(*r));
    }
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Tables t;
    if (size == 0) return 0;
    const std::size_t piece = 1 + data[0] % 17;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    const std::vector<CsvRecord> whole = AllRecords(text, 1 << 20);
    const std::vector<CsvRecord> pieces = AllRecords(text, piece);
    FUZZ_CHECK(whole.size() == pieces.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        FUZZ_CHECK(whole[i].fields == pieces[i].fields);
        FUZZ_CHECK(whole[i].fault == pieces[i].fault);
    }

    std::string out;
    const BatchSummary s = ConvertBatch(
        PiecesOf(text, piece), [&out](std::string_view p) { return out.append(p), true; }, t.regions, t.eras,
        t.styles, kMonths, &t.feasts, []() -> const ReignTable& { return t.reigns; });
    FUZZ_CHECK(!s.outputFailed);
    FUZZ_CHECK(s.rows == static_cast<long long>(whole.empty() ? 0 : whole.size() - 1));
    FUZZ_CHECK(s.rowsWithReadings + s.rowsWithProblem <= s.rows);
    // The output reads back: header and rows, all as wide as the header, none faulty. (A row
    // is at most twice its input plus the answers, well inside the limit for inputs this size.)
    if (text.size() > kBatchMaxRecordBytes / 4) return 0;
    const std::vector<CsvRecord> back = AllRecords(out, 1 << 20);
    FUZZ_CHECK(back.size() == static_cast<std::size_t>(s.rows) + 1);
    for (const CsvRecord& r : back) {
        FUZZ_CHECK(r.fault.empty());
        FUZZ_CHECK(r.fields.size() == back.front().fields.size());
    }
    return 0;
}
