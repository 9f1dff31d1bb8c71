// The values of `chronel day` for scripts: numbers are numbers, dates ISO 8601, every rise and
// set an object of time and state, beside the texts the window shows (which stay as they are).
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/day_fields.h"
#include "app/core/catalogues.h"
#include "app/core/day_engine.h"
#include "app/core/day_text.h"
#include "calendar/day_numbers.h"

namespace chronel {
namespace {

// Every scalar the writer emits, by its dotted path ("events.sunrise.time").
struct Value {
    enum Kind { kText, kNumber, kNull, kBool } kind = kNull;
    std::string text;
    double number = 0.0;
};

class RecordingSink : public FieldSink {
public:
    explicit RecordingSink(bool tabular = false) : m_tabular(tabular) {}
    void BeginObject(std::string_view key) override { m_path.emplace_back(key); }
    void EndObject() override { m_path.pop_back(); }
    void BeginArray(std::string_view key) override { m_path.emplace_back(key); }
    void EndArray() override { m_path.pop_back(); }
    void Text(std::string_view key, std::string_view value) override { Put(key, {Value::kText, std::string(value), 0.0}); }
    void Number(std::string_view key, double value) override { Put(key, {Value::kNumber, {}, value}); }
    void Null(std::string_view key) override { Put(key, {}); }
    void Bool(std::string_view key, bool) override { Put(key, {Value::kBool, {}, 0.0}); }
    bool Tabular() const override { return m_tabular; }

    std::map<std::string, Value> values;

private:
    void Put(std::string_view key, Value v) {
        std::string path;
        for (const std::string& part : m_path)
            if (!part.empty()) path += part + ".";
        values[path + std::string(key)] = std::move(v);
    }
    bool m_tabular;
    std::vector<std::string> m_path;
};

const Catalogues& Shipped() {
    static const Catalogues c = [] {
        std::ostringstream errors;
        return LoadCatalogues(errors, nullptr);
    }();
    return c;
}

DayPlace London() { return {{51.5 + 1 / 60.0, -(8 / 60.0), 0.0}, "London (United Kingdom)", "Europe/London"}; }

std::map<std::string, Value> Written(double jd, const DayPlace& place, bool tabular = false) {
    DayQuery q;
    q.jd = jd;
    q.place = place;
    RecordingSink sink(tabular);
    WriteDayFields(ComputeDay(q, Shipped()), sink);
    return sink.values;
}

const char* const kEvents[] = {"sunrise", "sunset", "moonrise", "moonset"};

// The shape of every new key, on days across the range: the reform of 1752, the years around
// 1 BC, J2000 with a fraction, the last day of the range, a polar day.
TEST(DayJsonValues, NewKeysAreNumbersAndIsoTexts) {
    const std::regex isoDate(R"(-?\d{4,}-\d{2}-\d{2})");
    const std::regex isoUt(R"(-?\d{4,}-\d{2}-\d{2}T\d{2}:\d{2}Z)");
    const std::regex clock(R"(\d{2}:\d{2})");
    const DayPlace polar{{78, 15, 1}, "", ""};
    for (double jd : {2361221.5, 1721057.5, 1721422.5, 2451545.25, 1e12, 2451716.5}) {
        for (const DayPlace& place : {London(), polar}) {
            SCOPED_TRACE(jd);
            const auto v = Written(jd, place);
            EXPECT_EQ(v.at("julianDayNumber").kind, Value::kNumber);
            EXPECT_EQ(v.at("modifiedJulianDayNumber").kind, Value::kNumber);
            EXPECT_EQ(v.at("modifiedJulianDayNumber").number, v.at("julianDayNumber").number - 2400000.5);
            for (const char* key : {"gregorian.iso", "julian.iso"}) {
                ASSERT_EQ(v.at(key).kind, Value::kText) << key;
                EXPECT_TRUE(std::regex_match(v.at(key).text, isoDate)) << v.at(key).text;
            }
            EXPECT_TRUE(std::regex_match(v.at("moon.nextPhaseUt").text, isoUt)) << v.at("moon.nextPhaseUt").text;
            for (const char* event : kEvents) {
                const Value& time = v.at(std::string("events.") + event + ".time");
                const std::string& state = v.at(std::string("events.") + event + ".state").text;
                const bool happens = state == "rises" || state == "sets";
                EXPECT_TRUE(happens || state == "none" || state == "always above" || state == "always below") << state;
                EXPECT_EQ(time.kind, happens ? Value::kText : Value::kNull) << event;
                if (happens) {
                    EXPECT_TRUE(std::regex_match(time.text, clock)) << time.text;
                }
            }
        }
    }
}

// Reference values from python3-convertdate 2.4 (/usr/bin/python3):
//   gregorian.to_jd(1752, 9, 14) -> 2361221.5; julian.from_jd(2361221.5) -> (1752, 9, 3)
//   julian.to_jd(0, 1, 1) -> 1721057.5, gregorian.from_jd(1721057.5) -> (-1, 12, 30)
//   julian.to_jd(0, 12, 31) -> 1721422.5, gregorian.from_jd(1721422.5) -> (0, 12, 29)
//   gregorian.to_jd(1000000, 12, 31) -> 366963924.5 (the last day kept),
//   julian.from_jd(366963924.5) -> (999980, 6, 21)
// (convertdate counts both calendars astronomically: its Julian year 0 is 1 BC, historical -1.)
// The new moon of 6 January 2000 at 18:14 UT: Meeus, Astronomical Algorithms, ch. 49.
TEST(DayJsonValues, DatesAndDayNumbersForScripts) {
    const struct {
        double jd;
        const char* gregorian;
        const char* julian;
        double julianDay, modifiedJulianDay;
    } cases[] = {
        {2361221.5, "1752-09-14", "1752-09-03", 2361221.5, -38779.0},
        {1721057.5, "-0001-12-30", "-0001-01-01", 1721057.5, -678943.0},
        {1721422.5, "0000-12-29", "-0001-12-31", 1721422.5, -678578.0},
        {2451545.25, "2000-01-01", "1999-12-19", 2451545.25, 51544.75},
        {1e12, "1000000-12-31", "999980-06-21", 366963924.5, 364563924.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gregorian);
        const auto v = Written(c.jd, London());
        EXPECT_EQ(v.at("gregorian.iso").text, c.gregorian);
        EXPECT_EQ(v.at("julian.iso").text, c.julian);
        EXPECT_EQ(v.at("julianDayNumber").number, c.julianDay);
        EXPECT_EQ(v.at("modifiedJulianDayNumber").number, c.modifiedJulianDay);
    }
    EXPECT_EQ(Written(2451545.0, London()).at("moon.nextPhaseUt").text, "2000-01-06T18:14Z");
}

// The panels' two calendars give scripts their dates as every other calendar does: typed
// values beside the texts, the Julian year historical (1 BC is -1), the text as the calendar
// writes it. Day 1721422.5 is 29 December 0 (Gregorian) = 31 December 1 BC (Julian), from the
// convertdate values above.
TEST(DayJsonValues, GregorianAndJulianGiveTypedValuesBesideTheirTexts) {
    const auto v = Written(1721422.5, London());
    EXPECT_EQ(v.at("gregorian.day").text, "29");  // the texts stay texts
    EXPECT_EQ(v.at("julian.year").text, "1");
    const struct {
        const char* key;
        double year, month, day;
        const char* monthName;
        const char* text;
    } cases[] = {{"gregorian", 0, 12, 29, "December", "29 December 0"}, {"julian", -1, 12, 31, "December", "31 December -1"}};
    for (const auto& c : cases) {
        const std::string at = std::string(c.key) + ".values.";
        EXPECT_EQ(v.at(at + "year").kind, Value::kNumber);
        EXPECT_EQ(v.at(at + "year").number, c.year);
        EXPECT_EQ(v.at(at + "month").number, c.month);
        EXPECT_EQ(v.at(at + "day").number, c.day);
        EXPECT_EQ(v.at(at + "monthName").text, c.monthName);
        EXPECT_EQ(v.at(at + "text").text, c.text);
    }
}

// Each event: its time as the window's field shows it, or null with the reason. The polar day
// of 21 June 2000 at 78 N; in London on 9 January 2026 the Moon sets (10:39) but does not rise.
TEST(DayJsonValues, EventsSayWhetherAndWhenTheyHappen) {
    const auto polar = Written(2451716.5, {{78, 15, 1}, "", ""});
    EXPECT_EQ(polar.at("events.sunrise.state").text, "always above");
    EXPECT_EQ(polar.at("events.sunset.state").text, "always above");
    EXPECT_EQ(polar.at("events.sunrise.time").kind, Value::kNull);
    EXPECT_EQ(polar.at("sunrise").text, " above");  // the window's text, unchanged

    const auto london = Written(2461049.5, London());  // 9 January 2026
    EXPECT_EQ(london.at("events.moonrise.state").text, "none");
    EXPECT_EQ(london.at("events.moonrise.time").kind, Value::kNull);
    EXPECT_EQ(london.at("events.moonset.state").text, "sets");
    EXPECT_EQ(london.at("events.moonset.time").text, london.at("moonset").text);
    EXPECT_EQ(london.at("events.sunrise.state").text, "rises");
    EXPECT_EQ(london.at("events.sunrise.time").text, london.at("sunrise").text);
}

// A table (CSV) keeps its columns: the values for scripts are JSON's only.
TEST(DayJsonValues, ATableGetsNoNewColumns) {
    const auto table = Written(2451545.0, London(), true);
    for (const char* key : {"julianDayNumber", "gregorian.iso", "julian.iso", "events.sunrise.time", "moon.nextPhaseUt"})
        EXPECT_EQ(table.count(key), 0u) << key;
    EXPECT_EQ(table.count("julianDay"), 1u);
}

// The almanac holds over the years -2000 to 6000 (astronomical numbering) and says so outside:
// on both sides of each end, the days inside have an almanac that is still in order (the Sun's
// crossings in the order of the day, the Moon's age within a lunation, the phases around the
// day, the next season within the year); the days outside have none, the text says why, JSON
// holds every key as null with a reason, and CSV keeps its columns, the reason in the texts.
TEST(AlmanacSpan, HoldsInsideAndSaysSoOutside) {
    const struct {
        int year, month, day;
        bool inside;
    } cases[] = {{-2001, 12, 31, false}, {-2000, 1, 1, true}, {6000, 12, 31, true}, {6001, 1, 1, false}};
    const std::string reason = "outside the almanac's span (years -2000 to 6000)";
    const auto almanacKeys = [](const std::map<std::string, Value>& values) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : values)
            if (key.starts_with("almanac.")) keys.push_back(key);
        return keys;
    };
    DayQuery inSpan;
    inSpan.jd = GregorianToJD(1, 1, 2000);
    inSpan.place = London();
    inSpan.options.almanac = true;
    const auto written = [](const DayQuery& q, bool tabular) {
        RecordingSink sink(tabular);
        WriteDayFields(ComputeDay(q, Shipped()), sink);
        return sink.values;
    };
    const std::vector<std::string> jsonKeys = almanacKeys(written(inSpan, false));
    const std::vector<std::string> csvKeys = almanacKeys(written(inSpan, true));

    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year));
        DayQuery q = inSpan;
        q.jd = GregorianToJD(c.day, c.month, c.year);
        const DayReport r = ComputeDay(q, Shipped());
        ASSERT_TRUE(r.almanacTexts);
        EXPECT_EQ(r.almanac.has_value(), c.inside);
        if (c.inside) {
            const Almanac& a = *r.almanac;
            EXPECT_EQ(r.almanacTexts->unavailable, "");
            double last = q.jd - 1;
            for (const AlmanacEvent* e : {&a.astronomicalDawn, &a.nauticalDawn, &a.civilDawn, &a.sunrise, &a.solarNoon,
                                          &a.sunset, &a.civilDusk, &a.nauticalDusk, &a.astronomicalDusk}) {
                ASSERT_TRUE(e->at);  // London in winter: every crossing happens
                EXPECT_GT(e->at->jdUt, last);
                last = e->at->jdUt;
            }
            EXPECT_LT(last, q.jd + 1);
            EXPECT_GE(a.moonAgeDays, 0.0);
            EXPECT_LT(a.moonAgeDays, 29.6);
            ASSERT_FALSE(a.phases.empty());
            EXPECT_GT(a.phases.front().at.jdUt, q.jd - 8.5);  // the last phase before the day
            EXPECT_LT(a.phases.back().at.jdUt, q.jd + 17);    // the first two after it
            EXPECT_EQ(a.nextSeason.kind, SeasonKind::kMarchEquinox);
            EXPECT_GT(a.nextSeason.at.jdUt, q.jd + 70);  // 31 December / 1 January to March
            EXPECT_LT(a.nextSeason.at.jdUt, q.jd + 90);
            continue;
        }
        EXPECT_EQ(r.almanacTexts->unavailable, reason);
        EXPECT_NE(FormatDayText(r).find("\nAlmanac:                    " + reason + "\n"), std::string::npos);
        const auto json = written(q, false);
        std::vector<std::string> keys = almanacKeys(json);
        EXPECT_EQ(json.at("almanac.reason").text, reason);
        keys.erase(std::find(keys.begin(), keys.end(), "almanac.reason"));
        std::vector<std::string> expected = jsonKeys;  // less the phases, an empty list here
        std::erase_if(expected, [](const std::string& k) { return k.starts_with("almanac.phases."); });
        EXPECT_EQ(keys, expected);
        for (const std::string& key : keys) EXPECT_EQ(json.at(key).kind, Value::kNull) << key;
        const auto csv = written(q, true);
        EXPECT_EQ(almanacKeys(csv), csvKeys);
        EXPECT_EQ(csv.at("almanac.sunrise").text, reason);
        EXPECT_EQ(csv.at("almanac.moonAge").kind, Value::kNull);
    }
}

}  // namespace
}  // namespace chronel
