#pragma once
// Collects one record's fields as a CSV row (RFC 4180). The column names are the keys of the
// enclosing objects joined with dots ("gregorian.day"); an element of an array is named by its
// position from 0 ("localDates.0.region").

#include <string>
#include <vector>

#include "app/cli/field_sink.h"

namespace chronel {

class CsvSink : public FieldSink {
public:
    // Starts a new record; the names are collected again only for the first one.
    void BeginRecord();
    const std::vector<std::string>& ColumnNames() const { return m_names; }
    // The record's values, by column.
    std::vector<std::string> Values() const;
    // The row of the record, fields separated by commas, ended by CRLF, appended to out.
    void AppendRow(std::string& out) const;
    void AppendHeader(std::string& out) const;
    // Empties the values of columns [first, last) of the record (a row that has no such data).
    void BlankValues(std::size_t first, std::size_t last);
    std::size_t FieldCount() const { return m_starts.size(); }

    void BeginObject(std::string_view key) override;
    void EndObject() override;
    void BeginArray(std::string_view key) override;
    void EndArray() override;
    void Text(std::string_view key, std::string_view value) override;
    void Number(std::string_view key, double value) override;
    void Null(std::string_view key) override;
    void Bool(std::string_view key, bool value) override;
    bool Tabular() const override { return true; }

private:
    struct Level {
        std::string path;   // the prefix of every column inside, with its trailing dot
        bool array = false;
        int next = 0;       // position of the next element of an array
    };
    std::string Name(std::string_view key);  // the column name of key at the current level
    void Field(std::string_view key, std::string_view value);

    std::vector<Level> m_levels;
    std::vector<std::string> m_names;
    // The record's row as it is written, each value already quoted where it must be and
    // followed by a comma (the last one's dropped when the row is appended): a long run of
    // records reuses the one string. m_starts: where each value begins.
    std::string m_row;
    std::vector<std::size_t> m_starts;
    bool m_collectNames = true;
};

}  // namespace chronel
