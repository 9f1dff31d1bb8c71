#pragma once
// Written dates as text: reading "10 February 1750", "10 Feb 1750/51", "1 9 7208", and the
// one-sentence explanations of a written date that matches no day.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "history/core/regions/eras.h"
#include "history/core/regions/local_date.h"
#include "history/core/regions/year_styles.h"
#include "history/core/written_dates/written_date.h"

namespace chronel {

// What ParseWrittenDate read: a date, or the sentence that says why the text is no date.
struct WrittenDateParse {
    std::optional<WrittenDate> date;
    std::string error;  // empty when date is set
    // The same date with the other months its month word names in the spelling catalogue
    // ("Nisan": the Hebrew month, and April as the Ottoman Rumi calendar wrote it), each to be
    // looked up as well; empty when the word names one month.
    std::vector<WrittenDate> otherMeanings;
};

// Reads "DAY MONTH YEAR [ERA]", the parts separated by white space:
//  - DAY: 1..31, also "1er" (the French premier);
//  - MONTH: a name of monthNames, ignoring case, an English three-letter abbreviation ("Feb",
//    "feb.", also "Sept"), or a number 1..12; or a month name of a named calendar with months of
//    its own ("Thermidor"), kept in WrittenDate::monthName with month 0; or a spelling of the
//    catalogue (month_spellings.h: "Teveth", "Zilkade", "Xbris", "Temmuz"), matched without
//    regard to case, accents, apostrophes, hyphens and spacing. A month name may be several
//    words ("Dhu al-Qa'da", "Adar II"): the longest run of words that names a month;
//  - YEAR: a whole number with an optional sign, or a dual year "1750/51", "1750/1751",
//    "1699/00": the second part gives the last digits of the following year (1699/00 is
//    1699 and 1700, 99/00 is 99 and 100); a second part of three or more digits, as long as
//    the first year, is a whole year; a dual year needs a first year of at least 1; a year in
//    Roman numerals in their usual form ("II", "XIV"), as the French Republic wrote its years,
//    which may follow "an" or "l'an" ("9 Thermidor an II");
//  - or, for the French Republic's complementary days, the day's name in place of day and month
//    ("jour de la Vertu an II", "Jour de la révolution an III"), accents optional;
//  - ERA, optional: the rest of the text, an era name as FindEraByName reads it.
// The dual year's second number is kept as read; FindWrittenDate checks that it is one more.
WrittenDateParse ParseWrittenDate(std::string_view text, std::span<const CEra> eras,
                                  std::span<const std::string, 12> monthNames);

// The same from the separate texts of a row's day, month and year fields (and an era text,
// empty for none), each read as above.
WrittenDateParse ParseWrittenFields(std::string_view dayText, std::string_view monthText, std::string_view yearText,
                                    std::string_view eraText, std::span<const CEra> eras,
                                    std::span<const std::string, 12> monthNames);

// The number of an ordinal day, "1er", "1re" (French), "1st", "2nd", "3rd", "10th" ("1",
// "10"); any other text as it is.
std::string_view WithoutOrdinalEnding(std::string_view day);

// Month 1..12 from a name, an abbreviation or a number as above.
std::optional<int> ParseMonth(std::string_view text, std::span<const std::string, 12> monthNames);

// The era index whose name equals text ignoring case and surrounding blanks; a trailing
// " Era" may be left out ("Byzantine" is the Byzantine Era), and "AD" ("A.D.", "CE", "C.E."),
// "AM" ("A.M."), "AUC" ("A.U.C."), "Olympic" and "AH" ("A.H.") stand for Anno Domini, Anno
// Mundi, Ab Urbe condita, the Olympic Games Era and the Hijri Era.
std::optional<int> FindEraByName(std::span<const CEra> eras, std::string_view text);

// 0 = Sunday ... 6 = Saturday, from an English name or its three-letter abbreviation, ignoring
// case and surrounding blanks.
std::optional<int> ParseWeekday(std::string_view text);

// Weekday (0 = Sunday) of the civil day containing jd.
int WeekdayOf(double jd);

// "10 February 1750"; a dual year in its short form when the second year is the next one
// ("1750/51", "1699/00"), else in full.
// A dual year as the document wrote it (dualDigits), or in the short form when not known.
std::string FormatWrittenDate(const WrittenDate& written, std::span<const std::string, 12> monthNames);

// The year part alone: "1750", "1699/00", "1750/1751".
std::string WrittenYearText(const WrittenDate& written);

// "2 September 1752": the day, month name and year of a local date that has a date.
std::string FormatLocalDate(const LocalDate& local, std::span<const std::string, 12> monthNames);

// The sentences of FindWrittenDate's problems. Dates are passed already formatted.
namespace written_date_text {

std::string NoSuchMonth(int month);
std::string NoSuchDay(int day, int month, std::span<const std::string, 12> monthNames);
std::string UnknownRegion(std::string_view name);
std::string NoHistory(std::string_view region);
std::string UnknownEra(int era);
std::string EraNotUsed(std::string_view region, std::string_view eraName);
std::string BadDualYear(const WrittenDate& written);
// style: the style the plain date was written in, or nullptr for the Gregorian calendar.
std::string NotADualDate(std::string_view written, std::string_view region, std::string_view plain,
                         const CYearStyle* style, std::span<const std::string, 12> monthNames);
std::string ReformGap(std::string_view region, std::string_view lastJulian, std::string_view firstGregorian);
// month: its name; writtenYear as the region wrote it; reckoning: "era, style" when the region's
// year number differs from the calendar's countedYear (empty otherwise); calendar: its name
// ("Julian"); commonFebruary: the month is a February of a year without a leap day.
std::string MonthTooShort(std::string_view region, std::string_view month, std::string_view writtenYear,
                          std::string_view reckoning,
                          std::int64_t countedYear, int days, std::string_view calendar, bool commonFebruary);
// No month of that name or number in any calendar the region used.
std::string NoMonthInRegion(std::string_view region, std::string_view month);
std::string YearCutShort(std::string_view region, int year, std::string_view styleName, std::string_view first,
                         std::string_view last, std::string_view dayAndMonth);
// last empty: the reckoning lasts to the end of the supported range.
std::string NotWrittenThen(std::string_view region, std::string_view written, bool gregorian,
                           std::string_view eraName, std::string_view styleName, std::string_view first,
                           std::string_view last);
std::string BeforeHistory(std::string_view region, std::string_view firstDay, std::string_view written);
std::string OutsideRange(std::string_view written);

}  // namespace written_date_text

}  // namespace chronel
