#pragma once
// Reading CSV records (RFC 4180) one at a time from a stream of bytes, in bounded memory: the
// reader never holds more than one record's bytes (at most kBatchMaxRecordBytes) and one piece
// of input (64 KiB).
//
// Fields are separated by commas; a field may be enclosed in double quotes, and must be when it
// holds a comma, a quote (written twice) or a line break. Records end with CRLF or LF;
// completely empty lines are skipped, and so is a UTF-8 byte order mark at the start.
//
// A record that cannot be read comes back with its fault, and reading goes on with the line
// after the one where that record began (a stray quote must not swallow the rest of the input):
// a broken quote, more than kBatchMaxFields fields, or more than kBatchMaxRecordBytes bytes (a
// single line that long is skipped to its end).

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace chronel {

// Limits of one record: far beyond a register's row (a region, a date, an era, a weekday and
// a few notes), small enough that no input can make the reader hold much.
constexpr std::size_t kBatchMaxRecordBytes = 65536;
constexpr std::size_t kBatchMaxFields = 1024;

// Up to size bytes of input into buffer; 0 at its end (or when it failed).
using ReadBytes = std::function<std::size_t(char* buffer, std::size_t size)>;

struct CsvRecord {
    std::vector<std::string> fields;  // with a fault: the fields read before it, or the line
    std::string fault;                // empty for a well-formed record
};

class CsvRecordReader {
public:
    explicit CsvRecordReader(ReadBytes read) : m_read(std::move(read)) {}

    // The next record that is not an empty line; nullopt at the end of the input.
    std::optional<CsvRecord> Next();

private:
    enum class Step { Done, NeedMore };
    bool Fill();  // drops the bytes before m_pos, reads one piece; false at the end
    bool At(std::size_t i) const { return i < m_buf.size(); }
    bool MoreMayCome(std::size_t i) const { return i >= m_buf.size() && !m_end; }
    Step Parse(CsvRecord& r);
    CsvRecord FaultAt(CsvRecord r, std::string fault);
    void SkipPastLineEnd(std::size_t from);

    ReadBytes m_read;
    std::string m_buf;
    std::unique_ptr<char[]> m_piece;  // where each read lands
    std::size_t m_pos = 0;  // where the next record begins
    bool m_end = false;
    bool m_started = false;  // the byte order mark has been looked for
};

}  // namespace chronel
