// Roman dates: the Kalends, Nones and Ides, the inclusive count, and the doubled sixth day
// before the Kalends of March in a leap year. Reference values: the dates as classical
// calendars give them (25 December "a.d. VIII Kal. Ian.", 15 March "Id. Mart.",
// 4 July "a.d. IV Non. Iul."); the leap February after the medieval church's reckoning
// (Grotefend, Taschenbuch der Zeitrechnung: 24 February the bissextile day).

#include <gtest/gtest.h>

#include "history/core/feasts/roman_date.h"

using namespace chronel;

namespace {

TEST(RomanDate, CountsToTheKalendsNonesAndIdes) {
    struct Case {
        int day, month;
        bool leap;
        const char* expected;
    };
    const Case cases[] = {
        {1, 1, false, "Kal. Ian."},           {2, 1, false, "a.d. IV Non. Ian."},
        {4, 1, false, "prid. Non. Ian."},     {5, 1, false, "Non. Ian."},
        {6, 1, false, "a.d. VIII Id. Ian."},  {12, 1, false, "prid. Id. Ian."},
        {13, 1, false, "Id. Ian."},           {14, 1, false, "a.d. XIX Kal. Feb."},
        {31, 1, false, "prid. Kal. Feb."},    {2, 3, false, "a.d. VI Non. Mart."},
        {7, 3, false, "Non. Mart."},          {8, 3, false, "a.d. VIII Id. Mart."},
        {15, 3, false, "Id. Mart."},          {16, 3, false, "a.d. XVII Kal. Apr."},
        {4, 7, false, "a.d. IV Non. Iul."},   {15, 10, false, "Id. Oct."},
        {14, 9, false, "a.d. XVIII Kal. Oct."}, {5, 9, false, "Non. Sept."},
        {13, 12, false, "Id. Dec."},          {14, 12, false, "a.d. XIX Kal. Ian."},
        {25, 12, false, "a.d. VIII Kal. Ian."}, {31, 12, false, "prid. Kal. Ian."},
        // February, common and leap: only 24 February of a leap year is counted twice.
        {13, 2, false, "Id. Feb."},           {14, 2, false, "a.d. XVI Kal. Mart."},
        {14, 2, true, "a.d. XVI Kal. Mart."}, {23, 2, true, "a.d. VII Kal. Mart."},
        {24, 2, false, "a.d. VI Kal. Mart."}, {24, 2, true, "a.d. bis VI Kal. Mart."},
        {25, 2, true, "a.d. VI Kal. Mart."},  {25, 2, false, "a.d. V Kal. Mart."},
        {28, 2, false, "prid. Kal. Mart."},   {28, 2, true, "a.d. III Kal. Mart."},
        {29, 2, true, "prid. Kal. Mart."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RomanDateText(c.day, c.month, c.leap), c.expected) << c.day << '.' << c.month << (c.leap ? " leap" : "");
}

TEST(RomanDate, NoTextForADayTheMonthLacks) {
    EXPECT_EQ(RomanDateText(29, 2, false), "");
    EXPECT_EQ(RomanDateText(31, 4, false), "");
    EXPECT_EQ(RomanDateText(0, 1, false), "");
    EXPECT_EQ(RomanDateText(1, 13, false), "");
}

}  // namespace
