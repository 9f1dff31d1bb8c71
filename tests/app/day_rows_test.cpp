// Long runs of `chronel day`: the numbers' text written without allocating is the text
// std::to_chars gives, and a row without the astronomy (--no-astronomy) holds the same dates
// as the full row and nothing of the place's Sun and Moon.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/cli/arguments.h"
#include "app/cli/csv_sink.h"
#include "app/cli/day_command.h"
#include "app/cli/json_sink.h"
#include "app/cli/output.h"
#include "app/core/catalogues.h"

namespace chronel {
namespace {

std::string ToChars(double v) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, end);
}

TEST(DayRows, NumberTextIsTheShortestTextOfTheDouble) {
    // The whole numbers around the switch to the exponent form (100000 is "1e+05"), both signs.
    for (int i = -200000; i <= 200000; ++i) {
        NumberBuffer b;
        ASSERT_EQ(ShortestNumberText(i, b), ToChars(i)) << i;
    }
    for (const double v : {-0.0, 0.5, -0.1166666666666667, 51.5, 2451545.5, 1e21, 123456789012.0, 99999.5, -99999.0,
                           1e-7, std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()}) {
        NumberBuffer b;
        EXPECT_EQ(ShortestNumberText(v, b), ToChars(v)) << v;
    }
    NumberBuffer b;
    EXPECT_EQ(ShortestNumberText(std::numeric_limits<double>::infinity(), b), "");
    EXPECT_EQ(ShortestNumberText(std::nan(""), b), "");
    std::string json;
    AppendJsonNumber(json, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(json, "null");
}

const Catalogues& Shipped() {
    static const Catalogues c = [] {
        std::ostringstream errors;
        return LoadCatalogues(errors, nullptr, CityNeed::DefaultCityOnly, FeastNeed::Feasts);
    }();
    return c;
}

std::string Days(const std::vector<std::string>& args) {
    Output out;  // kept in its buffer
    WriteDays(ParseDayCommand(args, Shipped(), {2026, 12, 11}), Shipped(), out);
    return out.Buffer();
}

// The CSV's columns by name, one row.
std::vector<std::pair<std::string, std::string>> Columns(const std::string& header, const std::string& row) {
    auto split = [](const std::string& line) {
        std::vector<std::string> v;
        std::string cell;
        bool quoted = false;
        for (const char c : line) {
            if (c == '"') quoted = !quoted;
            else if (c == ',' && !quoted) v.push_back(std::exchange(cell, {}));
            else cell += c;
        }
        v.push_back(cell);
        return v;
    };
    const auto names = split(header), values = split(row);
    std::vector<std::pair<std::string, std::string>> out;
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) out.emplace_back(names[i], values[i]);
    return out;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

TEST(DayRows, WithoutAstronomyEveryDateIsTheFullRowsDate) {
    // 400 days across a Chinese leap month (2025) and the years' ends, at the default city
    // (Sun sets there, so the full row has the evening dates this one leaves out).
    const std::vector<std::string> common = {"--greg", "2025-06-01", "--days", "400", "--calendars", "all", "--format", "csv"};
    std::vector<std::string> lean = common;
    lean.push_back("--no-astronomy");
    const std::vector<std::string> full = Lines(Days(common)), dates = Lines(Days(lean));
    ASSERT_EQ(full.size(), 401u);
    ASSERT_EQ(dates.size(), 401u);
    for (std::size_t i = 1; i < full.size(); ++i) {
        std::map<std::string, std::string> fullColumns;
        for (auto& [name, value] : Columns(full[0], full[i])) fullColumns[name] = value;
        for (const auto& [name, value] : Columns(dates[0], dates[i])) {
            ASSERT_TRUE(fullColumns.count(name)) << "a column the full row lacks: " << name;
            EXPECT_EQ(value, fullColumns[name]) << name << " on row " << i;
        }
    }
    for (const char* left : {"place.", "sunrise", "moon.", "almanac.", "afterSunset"})
        EXPECT_EQ(dates[0].find(left), std::string::npos) << left;
    EXPECT_NE(dates[0].find("calendars.chinese.leapMonth"), std::string::npos);
    EXPECT_NE(dates[0].find("localDates.1.feasts"), std::string::npos);
}

TEST(DayRows, WithoutAstronomyJsonAndTextLeaveOutTheSky) {
    const std::string json = Days({"--greg", "2026-12-11", "--no-astronomy", "--format", "json"});
    EXPECT_EQ(json.find("\"almanac\""), std::string::npos);
    EXPECT_EQ(json.find("\"sunrise\""), std::string::npos);
    EXPECT_EQ(json.find("afterSunset"), std::string::npos);
    EXPECT_NE(json.find("\"hebrew\":{\"year\":5787,\"month\":10,\"day\":1,"), std::string::npos);
    const std::string text = Days({"--greg", "2026-12-11", "--no-astronomy", "--calendars", "hebrew"});
    EXPECT_EQ(text.find("Sunrise"), std::string::npos);
    EXPECT_NE(text.find("  Hebrew:                   1 Tevet 5787\n"), std::string::npos);
    EXPECT_THROW(ParseDayCommand({"--no-astronomy", "--almanac"}, Shipped(), {2026, 12, 11}), UsageError);
}

}  // namespace
}  // namespace chronel

namespace chronel {
namespace {

// A row is written as its values come; emptying some of them afterwards (a reading that found
// no day) keeps every column in its place.
TEST(DayRows, CsvRowsQuoteAndEmptyTheirValuesInPlace) {
    CsvSink csv;
    const auto record = [&](std::size_t blankFirst, std::size_t blankLast) {
        csv.BeginRecord();
        csv.BeginObject({});
        csv.Text("a", "plain");
        csv.Text("b", "with, comma");
        csv.Text("c", "say \"so\"");
        csv.Number("d", 2451545.5);
        csv.Null("e");
        csv.Text("f", "last");
        csv.EndObject();
        csv.BlankValues(blankFirst, blankLast);
        std::string row;
        csv.AppendRow(row);
        return row;
    };
    EXPECT_EQ(record(0, 0), "plain,\"with, comma\",\"say \"\"so\"\"\",2451545.5,,last\r\n");
    std::string header;
    csv.AppendHeader(header);
    EXPECT_EQ(header, "a,b,c,d,e,f\r\n");
    EXPECT_EQ(record(1, 3), "plain,,,2451545.5,,last\r\n");
    EXPECT_EQ(record(4, 99), "plain,\"with, comma\",\"say \"\"so\"\"\",2451545.5,,\r\n");
    EXPECT_EQ(record(0, 6), ",,,,,\r\n");
    record(1, 2);
    EXPECT_EQ(csv.Values(), (std::vector<std::string>{"plain", "", "say \"so\"", "2451545.5", "", "last"}));
    EXPECT_EQ(csv.FieldCount(), 6u);
}

}  // namespace
}  // namespace chronel
