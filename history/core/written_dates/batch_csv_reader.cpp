#include "history/core/written_dates/batch_csv_reader.h"

#include <algorithm>
#include <string_view>

#include "platform/core/text_encoding.h"

namespace chronel {
namespace {

constexpr std::size_t kPieceBytes = 1 << 16;

}  // namespace

bool CsvRecordReader::Fill() {
    if (m_end) return false;
    m_buf.erase(0, m_pos);
    m_pos = 0;
    // Into a piece of its own, so that only the bytes read are copied (a pipe may deliver a
    // few bytes at a time).
    if (!m_piece) m_piece = std::make_unique<char[]>(kPieceBytes);
    const std::size_t got = m_read(m_piece.get(), kPieceBytes);
    m_buf.append(m_piece.get(), got);
    if (got == 0) m_end = true;
    return got != 0;
}

// Moves m_pos past the next line feed at or after `from` (or to the end of the input), reading
// and dropping as much as that takes.
void CsvRecordReader::SkipPastLineEnd(std::size_t from) {
    for (;;) {
        const std::size_t lf = m_buf.find('\n', from);
        if (lf != std::string::npos) {
            m_pos = lf + 1;
            return;
        }
        m_pos = m_buf.size();
        if (!Fill()) return;
        from = 0;
    }
}

CsvRecord CsvRecordReader::FaultAt(CsvRecord r, std::string fault) {
    // The whole first line of the record, as far as the limit, whatever pieces it came in.
    std::size_t lf = m_buf.find('\n', m_pos);
    while (lf == std::string::npos && m_buf.size() - m_pos <= kBatchMaxRecordBytes && Fill()) lf = m_buf.find('\n', m_pos);
    const std::size_t end = lf == std::string::npos ? m_buf.size() : lf;
    // Keep what the line holds up to the fault, so the output row can still show it.
    if (r.fields.empty() && end - m_pos <= kBatchMaxRecordBytes) r.fields.emplace_back(m_buf, m_pos, end - m_pos);
    r.fault = std::move(fault);
    SkipPastLineEnd(m_pos);
    return r;
}

// Reads one record from m_pos. NeedMore when the buffer ends before the record does and more
// input may come; then nothing is consumed.
CsvRecordReader::Step CsvRecordReader::Parse(CsvRecord& r) {
    std::size_t i = m_pos;
    const auto atRecordEnd = [&](std::size_t k) { return !At(k) || m_buf[k] == '\n' || (m_buf[k] == '\r' && At(k + 1) && m_buf[k + 1] == '\n'); };
    for (;;) {
        if (r.fields.size() == kBatchMaxFields) {
            r = FaultAt(std::move(r), "The row has more than " + std::to_string(kBatchMaxFields) + " fields.");
            return Step::Done;
        }
        std::string field;
        if (MoreMayCome(i)) return Step::NeedMore;
        if (At(i) && m_buf[i] == '"') {
            ++i;
            for (;;) {
                if (MoreMayCome(i + 1)) return Step::NeedMore;  // the quote may be doubled
                if (!At(i)) {
                    r = FaultAt(std::move(r), "A quoted field is not closed.");
                    return Step::Done;
                }
                const char ch = m_buf[i++];
                if (ch != '"') {
                    field += ch;
                } else if (At(i) && m_buf[i] == '"') {
                    field += '"';
                    ++i;
                } else {
                    break;
                }
            }
            if (MoreMayCome(i + 1)) return Step::NeedMore;
            if (!atRecordEnd(i) && m_buf[i] != ',') {
                r = FaultAt(std::move(r), "A quoted field is followed by text before the next comma.");
                return Step::Done;
            }
        } else {
            for (;;) {
                if (MoreMayCome(i + 1)) return Step::NeedMore;  // a CR may be followed by LF
                if (atRecordEnd(i) || m_buf[i] == ',') break;
                if (m_buf[i] == '"') {
                    r = FaultAt(std::move(r), "A double quote stands inside a field that is not quoted.");
                    return Step::Done;
                }
                field += m_buf[i++];
            }
        }
        r.fields.push_back(std::move(field));
        if (atRecordEnd(i)) {
            if (At(i) && m_buf[i] == '\r') ++i;
            if (At(i) && m_buf[i] == '\n') ++i;
            m_pos = i;
            return Step::Done;
        }
        ++i;  // the comma
    }
}

std::optional<CsvRecord> CsvRecordReader::Next() {
    for (;;) {
        if (m_pos >= m_buf.size() && !Fill()) return std::nullopt;
        if (!m_started) {
            if (m_buf.size() < kUtf8ByteOrderMark.size() && !m_end) {
                Fill();
                continue;
            }
            m_started = true;
            // Spreadsheet programs often begin a UTF-8 file with a byte order mark; it is not
            // part of the first column's name.
            if (std::string_view(m_buf).starts_with(kUtf8ByteOrderMark)) m_pos = kUtf8ByteOrderMark.size();
            continue;
        }
        // Empty lines.
        if (m_buf[m_pos] == '\n') {
            ++m_pos;
            continue;
        }
        if (m_buf[m_pos] == '\r') {
            if (m_pos + 1 >= m_buf.size() && Fill()) continue;
            if (m_pos + 1 < m_buf.size() && m_buf[m_pos + 1] == '\n') {
                m_pos += 2;
                continue;
            }
        }
        for (;;) {
            CsvRecord r;
            const std::size_t start = m_pos;
            if (Parse(r) == Step::Done) {
                // Whole, but beyond the limit (the last piece brought its end).
                std::size_t end = m_pos;
                if (end > start && m_buf[end - 1] == '\n') --end;
                if (end > start && m_buf[end - 1] == '\r') --end;
                if (r.fault.empty() && end - start > kBatchMaxRecordBytes) {
                    return CsvRecord{{}, "The row is longer than " + std::to_string(kBatchMaxRecordBytes) + " bytes."};
                }
                return r;
            }
            if (m_buf.size() - m_pos <= kBatchMaxRecordBytes) {
                // At least twice what the record has so far before parsing it again, so that
                // input in tiny pieces costs a record linear, not quadratic, time.
                const std::size_t had = m_buf.size() - m_pos;
                const std::size_t want = std::min(2 * had + 1, kBatchMaxRecordBytes + 1);
                while (Fill() && m_buf.size() - m_pos < want) {
                }
                continue;
            }
            // Longer than a record may be: the fault of a quote left open over several lines,
            // or of one line that long, which is then skipped to its end.
            const std::size_t lf = m_buf.find('\n', m_pos);
            const std::string limit = std::to_string(kBatchMaxRecordBytes);
            if (lf != std::string::npos && lf - m_pos < kBatchMaxRecordBytes) {
                return FaultAt({}, "A quoted field is not closed within " + limit + " bytes.");
            }
            CsvRecord longRow;
            longRow.fault = "The row is longer than " + limit + " bytes.";
            SkipPastLineEnd(m_pos);
            return longRow;
        }
    }
}

}  // namespace chronel
