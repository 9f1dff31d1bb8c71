#pragma once
// The catalogue of year styles: on which day of the year of the row's calendar a region's year
// number went up by one, and whether that new year was numbered ahead of the January year.

#include <cstddef>
#include <string>
#include <vector>

namespace chronel {

struct CYearStyle {
    int m_number = 0;      // index of the style; equals its position in the catalogue
    std::string m_name;    // text of the style field of a local-date row
    int m_startDay = 1;    // first day of the year, a day (1..31) ...
    int m_startMonth = 1;  // ... and month of the row's calendar (1..12 in the Julian and Gregorian)
    // 1 for a year that begins before 1 January and takes the number of the January year that
    // follows (Christmas style: 25 December 1500 begins 1501); 0 for one that begins on or
    // after 1 January and keeps the number of the January year it begins in.
    int m_yearShift = 0;
};

inline constexpr std::size_t kStyleCount = 9;

// Appends the styles in index order; the list is not cleared first. Indexes never change: new
// styles are appended.
//   0 Old Style       (25 March, the Annunciation year)
//   1 New Style       (1 January)
//   2 March Style     (1 March: Venice's "more veneto", the old Russian March year)
//   3 September Style (1 September: the Byzantine indiction year)
//   4 Christmas Style  (25 December of the year before: the Nativity year of medieval Germany,
//                       Italy, Spain and England)
//   5 Pisan Style      (25 March of the year before: the Pisan Annunciation year, one ahead
//                       of the Florentine from 25 March to 31 December)
//   6 Republican Year  (1 Vendémiaire, the first day of the French Republican calendar's year)
//   7 Hijri Year       (1 Muharram, the first day of the Islamic calendar's year)
//   8 Rumi Style       (1 March: the Ottoman financial year)
void FillStyleList(std::vector<CYearStyle>& styles);

}  // namespace chronel
