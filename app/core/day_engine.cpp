#include "app/core/day_engine.h"

#include <cmath>

#include "astro/core/almanac_year.h"
#include "astro/core/clock_rise_set.h"
#include "astro/core/delta_t.h"
#include "calendar/calendar_names.h"
#include "calendar/day_numbers.h"
#include "history/core/feasts/feasts.h"
#include "history/core/regions/local_date.h"
#include "history/core/regnal_years/regnal_years.h"
#include "history/core/written_dates/date_text_reader.h"
#include "locations/core/utc_offset_text.h"
#include "platform/core/vector_state.h"

namespace chronel {
namespace {

MoonReport Moon(double jd, bool universalTime) {
    MoonReport m;
    m.pictureIndex = MoonPictureIndex(jd);
    m.pictureResource = MoonPictureResource(m.pictureIndex);
    m.nextPhase = NextPrincipalPhase(jd);
    PrincipalPhase shown = m.nextPhase;
    if (universalTime) shown.jde -= DeltaTDays(shown.jde);  // UT = TT - ΔT
    m.texts = FormatMoonPhaseTexts(shown);
    // Far outside the years the phase series holds for, its polynomial terms put the "next"
    // phase months away or even before the day: the span is said instead of a date.
    if (const int year = JDToGregorian(jd).year; !InAlmanacSpan(year))
        m.texts = {"No phase", "outside years " + std::to_string(kAlmanacFirstYear) + " to " +
                                   std::to_string(kAlmanacLastYear), ""};
    return m;
}

// The registry's date as the older conversions' plain date (every year of the range fits an int).
CalendarDate PlainDate(const CalendarDay& d) { return {d.day, d.month, static_cast<int>(d.year)}; }

}  // namespace

std::shared_ptr<const PlaceClock> ResolveDayClock(const DayPlace& place) {
    return std::make_shared<const PlaceClock>(ResolvePlaceClock(place.zoneId, place.position.timeZone));
}

LocalDateRowReport ComputeLocalDateRow(const std::string& region, const DateState& d, const Catalogues& c) {
    const CurrentDay day{d.Jd(), PlainDate(JulianDateOf(d)), PlainDate(GregorianDateOf(d))};
    LocalDateRowReport row{region, LocalDateRowFor(c.regions, region, day, c.eras, c.styles, g_monthNames), {}, {}, {}, {}};
    const DayNumber dayNumber = d.day;
    if (c.reigns) row.regnal = RegnalYearsText(*c.reigns, region, dayNumber);
    // A data file asked for and missing is said where its lines would be.
    const auto notLoaded = [&](std::string_view what, std::string_view why) {
        row.notLoaded += (row.notLoaded.empty() ? "" : "; ") + std::string(what) + " not loaded (" + std::string(why) + ")";
    };
    if (c.feasts && c.feasts->empty()) notLoaded("feasts", kFeastsNotLoaded);
    if (c.reigns && c.reigns->Empty()) notLoaded("regnal years", kReignsNotLoaded);
    const std::optional<std::size_t> index = FindRegionByName(c.regions, region);
    if (!index) return row;
    const CRegion& r = c.regions[*index];
    const ReckonedDay reckoned = ReckonDay(r, dayNumber);  // once for the Roman date and the feasts
    row.roman = RomanDateOf(reckoned);
    if (c.feasts)
        for (const std::size_t i : FeastsOfDay(*c.feasts, r, dayNumber, reckoned))
            row.feasts.push_back((*c.feasts)[i].names.front());
    return row;
}

std::string UnknownZoneMessage(const DayPlace& place, const PlaceClock& clock) {
    const std::string problem = clock.zoneProblem.empty() ? "is not in the time-zone database" : clock.zoneProblem;
    return place.name + ": time zone '" + place.zoneId + "' " + problem + "; using its fixed offset";
}

DayReport ComputeDay(const DayQuery& query, const Catalogues& catalogues) {
    ClearUpperVectorState();  // what ran before may have left AVX state that slows what follows
    DayReport r;
    r.dates = StateAtJd(query.jd);
    r.gregorian = GregorianDateOf(r.dates);
    r.julian = JulianDateOf(r.dates);
    const DateState& d = r.dates;
    const CalendarDate g = PlainDate(r.gregorian);
    r.panels = FormatDatePanels(d);
    // The Catholic date follows the Gregorian year shown, the Orthodox ones the Julian year;
    // the two differ in the first days of January.
    r.easter = MakeComputusTexts(g.year, static_cast<int>(r.julian.year), g_monthNames);
    r.localDates = {ComputeLocalDateRow(query.regionA, d, catalogues), ComputeLocalDateRow(query.regionB, d, catalogues)};
    r.astronomy = query.options.astronomy;
    if (!r.astronomy) {
        if (query.options.calendars)
            r.calendars = ComputeCalendarDates(d.day, {}, {}, query.options.calendarSettings, query.options.calendarKeys,
                                               false, query.options.calendarTexts);
        return r;
    }
    r.place = query.place;
    const ObserverPlace& p = query.place.position;
    const PlaceClock* clock = query.clock.get();
    r.clock.zoneUnknown = clock && clock->zoneUnknown;
    if (query.options.clockTime && clock && !clock->zoneId.empty()) {
        ClockRiseSet c = ComputeClockRiseSet(g.year, g.month, g.day, p.longitude, p.latitude,
                                             clock->offsetAt, clock->zoneId);
        r.riseSet = c.clock;
        r.riseSetTexts = std::move(c.texts);
        r.clock.zoneApplied = true;
        r.clock.searchOffsetHours = c.searchOffsetHours;
        r.clock.tooltip = std::move(c.offsetText);
    } else {
        r.riseSet = ComputeRiseSet(g.year, g.month, g.day, p.longitude, p.latitude, p.timeZone);
        r.riseSetTexts = FormatRiseSetTexts(r.riseSet);
        r.clock.searchOffsetHours = p.timeZone;
    }
    r.clock.utcOffset = FormatUtcOffset(r.clock.searchOffsetHours);
    r.moon = Moon(d.Jd(), query.options.phaseInUniversalTime);
    if (query.options.almanac && !InAlmanacSpan(g.year)) {
        r.almanacTexts = OutsideAlmanacSpanTexts(g.year, g.month, g.day);
    } else if (query.options.almanac) {
        // The almanac's clock is the place's zone with clock time, else its fixed offset.
        const bool zone = r.clock.zoneApplied;
        const UtcOffsetAt clockOffset = zone ? clock->offsetAt : FixedUtcOffset(p.timeZone);
        // The same 24 hours as the rise and set above (DaySearchOffset with clock time).
        const double searchOffset = r.clock.searchOffsetHours;
        r.almanac = ComputeAlmanac(g.year, g.month, g.day, p.latitude, p.longitude, searchOffset,
                                   clockOffset);
        r.almanacTexts = FormatAlmanacTexts(*r.almanac);
    }
    if (query.options.calendars)
        r.calendars = ComputeCalendarDates(d.day, r.riseSet.sun, r.riseSetTexts.sunset,
                                           query.options.calendarSettings, query.options.calendarKeys, true,
                                           query.options.calendarTexts);
    return r;
}

}  // namespace chronel
