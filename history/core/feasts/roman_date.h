#pragma once
// The Roman way of writing a day of the Julian (or Gregorian) month: counted inclusively
// backwards to the next of the three fixed days of the month, the Kalends (the 1st), the Nones
// (the 5th; the 7th in March, May, July and October) and the Ides (the 13th; the 15th in those
// four months).
//   Kal. Ian.           1 January, on the fixed day itself
//   prid. Non. Ian.     4 January, the day before a fixed day
//   a.d. III Non. Ian.  3 January ("ante diem tertium"): the fixed day counts as the first
//   a.d. XIX Kal. Feb.  14 January: after the Ides the count runs to the next month's Kalends
// In a leap year the sixth day before the Kalends of March was doubled, and the two days
// counted as one ("id biduum pro uno die habetur": Celsus in the Digest 50.16.98), so the
// count from 25 February on is that of a common year. Which of the two was the intercalated
// one was read both ways: Celsus names the later; the medieval church took the earlier,
// 24 February, as the bissextile day and kept the feasts of VI Kal. Mart. (St Matthias) on
// 25 February (Grotefend, Taschenbuch der Zeitrechnung, "Schalttag"). Dating documents, we
// follow the church: 24 February of a leap year is "a.d. bis VI Kal. Mart.", 25 February
// "a.d. VI Kal. Mart.".
// Month abbreviations: Ian. Feb. Mart. Apr. Mai. Iun. Iul. Aug. Sept. Oct. Nov. Dec.

#include <string>

namespace chronel {

// The Roman date of day (1..31) of month (1..12); leapYear gives a 29-day February.
// Empty for a day the month does not have.
std::string RomanDateText(int day, int month, bool leapYear);

}  // namespace chronel
