/*
 * Builds CSV rows from the field events that a record's writer sends. Each value is quoted and
 * appended to one reused row string, and its start is recorded, so values can be read back,
 * blanked or written out. Column names are collected only while the first record that has fields
 * is written, from a stack of object and array levels. Later records append values only, so they
 * must send their fields in the same order as the first.
 */
#include "app/cli/csv_sink.h"

#include <algorithm>

#include "app/cli/json_sink.h"
#include "platform/core/csv_field.h"

namespace chronel {

void CsvSink::BeginRecord() {
    // Names are fixed from the record after the first that produced any. A first record with no
    // fields leaves collection on.
    if (!m_names.empty()) m_collectNames = false;
    m_row.clear();
    m_starts.clear();
    m_levels.clear();
}

std::vector<std::string> CsvSink::Values() const {
    std::vector<std::string> values;
    for (std::size_t i = 0; i < m_starts.size(); ++i) {
        // Each value runs up to the next value's start; the 1 subtracted is its trailing comma.
        const std::size_t end = (i + 1 < m_starts.size() ? m_starts[i + 1] : m_row.size()) - 1;  // before its comma
        std::string_view field(m_row.data() + m_starts[i], end - m_starts[i]);
        std::string value;
        if (!field.empty() && field.front() == '"') {  // quoted: the quotes off, each doubled one once
            field = field.substr(1, field.size() - 2);
            for (std::size_t k = 0; k < field.size(); ++k) {
                value += field[k];
                // Skips the second quote of a doubled pair, so the field "a""b" gives a"b.
                if (field[k] == '"') ++k;
            }
        } else {
            value.assign(field);
        }
        values.push_back(std::move(value));
    }
    return values;
}

void CsvSink::AppendRow(std::string& out) const {
    if (!m_row.empty()) out.append(m_row, 0, m_row.size() - 1);  // without the last comma
    // A record with no fields still ends its line.
    out += "\r\n";
}

void CsvSink::AppendHeader(std::string& out) const {
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        if (i) out += ',';
        AppendCsvValue(out, m_names[i]);
    }
    out += "\r\n";
}

void CsvSink::BlankValues(std::size_t first, std::size_t last) {
    last = std::min(last, m_starts.size());
    if (first >= last) return;
    const std::size_t from = m_starts[first];
    const std::size_t to = last < m_starts.size() ? m_starts[last] : m_row.size();
    // Example: row a,bb,c, with starts 0,2,5 and BlankValues(1,2) gives from 2 and to 5; the three
    // characters become one comma, giving a,,c, with starts 0,2,3.
    m_row.replace(from, to - from, last - first, ',');  // each value emptied, its comma kept
    // Starts inside the range become consecutive commas. Starts after it move left by the removed
    // length less the commas kept.
    for (std::size_t i = first; i < m_starts.size(); ++i)
        m_starts[i] = i < last ? from + (i - first) : m_starts[i] - (to - from) + (last - first);
}

std::string CsvSink::Name(std::string_view key) {
    if (m_levels.empty()) return std::string(key);
    Level& level = m_levels.back();
    // Inside an array the key is ignored and the element is named by its index, counted up per
    // element: localDates.0, then localDates.1.
    if (level.array) return level.path + std::to_string(level.next++);
    return level.path + std::string(key);
}

void CsvSink::Field(std::string_view key, std::string_view value) {
    // The names are those of the first record; later records only add their values.
    if (m_collectNames) m_names.push_back(Name(key));
    m_starts.push_back(m_row.size());
    AppendCsvValue(m_row, value);
    m_row += ',';
}

void CsvSink::BeginObject(std::string_view key) {
    // Once the names are fixed, nesting is not tracked at all, since Field no longer asks for
    // names.
    if (!m_collectNames) return;
    // The unnamed outermost object adds no prefix, so its fields are named by their bare keys.
    const bool top = m_levels.empty() && key.empty();
    std::string path = top ? std::string() : Name(key) + '.';
    m_levels.push_back({std::move(path), false, 0});
}

void CsvSink::EndObject() {
    if (m_collectNames) m_levels.pop_back();
}

void CsvSink::BeginArray(std::string_view key) {
    if (m_collectNames) m_levels.push_back({Name(key) + '.', true, 0});
}

void CsvSink::EndArray() {
    if (m_collectNames) m_levels.pop_back();
}

void CsvSink::Text(std::string_view key, std::string_view value) { Field(key, value); }

void CsvSink::Number(std::string_view key, double value) {
    NumberBuffer buffer;
    Field(key, ShortestNumberText(value, buffer));  // empty for infinity and NaN
}

void CsvSink::Null(std::string_view key) { Field(key, {}); }

void CsvSink::Bool(std::string_view key, bool value) { Field(key, value ? "true" : "false"); }

}  // namespace chronel
