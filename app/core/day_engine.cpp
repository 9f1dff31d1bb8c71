#include "app/core/day_engine.h"

#include <cmath>

#include "astro/core/almanac_year.h"
#include "astro/core/clock_rise_set.h"
#include "astro/core/delta_t.h"
#include "history/core/date_text_reader.h"
#include "history/core/feasts.h"
#include "history/core/local_date.h"
#include "history/core/regnal_years.h"
#include "locations/core/utc_offset_text.h"
#include "platform/core/vector_state.h"
#include "calendar/calendar_names.h"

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

}  // namespace

std::shared_ptr<const PlaceClock> ResolveDayClock(const DayPlace& place) {
    return std::make_shared<const PlaceClock>(ResolvePlaceClock(place.zoneId, place.position.timeZone));
}

LocalDateRowReport ComputeLocalDateRow(const std::string& region, const DateState& d, const Catalogues& c) {
    const CurrentDay day{d.m_jd, {d.m_julDay, d.m_julMonth, d.m_julYear}, {d.m_gregDay, d.m_gregMonth, d.m_gregYear}};
    LocalDateRowReport row{region, LocalDateRowFor(c.regions, region, day, c.eras, c.styles, g_monthNames), {}, {}, {}, {}};
    const auto dayNumber = static_cast<DayNumber>(std::floor(d.m_jd + 0.5));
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
    r.dates.m_jd = query.jd;
    DeriveDates(r.dates);
    const DateState& d = r.dates;
    r.panels = FormatDatePanels(d);
    r.place = query.place;
    const ObserverPlace& p = query.place.position;
    const PlaceClock* clock = query.clock.get();
    r.clock.zoneUnknown = clock && clock->zoneUnknown;
    if (query.options.clockTime && clock && !clock->zoneId.empty()) {
        ClockRiseSet c = ComputeClockRiseSet(d.m_gregYear, d.m_gregMonth, d.m_gregDay, p.longitude, p.latitude,
                                             clock->offsetAt, clock->zoneId);
        r.riseSet = c.clock;
        r.riseSetTexts = std::move(c.texts);
        r.clock.zoneApplied = true;
        r.clock.searchOffsetHours = c.searchOffsetHours;
        r.clock.tooltip = std::move(c.offsetText);
    } else {
        r.riseSet = ComputeRiseSet(d.m_gregYear, d.m_gregMonth, d.m_gregDay, p.longitude, p.latitude, p.timeZone);
        r.riseSetTexts = FormatRiseSetTexts(r.riseSet);
        r.clock.searchOffsetHours = p.timeZone;
    }
    r.clock.utcOffset = FormatUtcOffset(r.clock.searchOffsetHours);
    // The Catholic date follows the Gregorian year shown, the Orthodox ones the Julian year;
    // the two differ in the first days of January.
    r.easter = MakeComputusTexts(d.m_gregYear, d.m_julYear, g_monthNames);
    r.localDates = {ComputeLocalDateRow(query.regionA, d, catalogues), ComputeLocalDateRow(query.regionB, d, catalogues)};
    r.moon = Moon(d.m_jd, query.options.phaseInUniversalTime);
    if (query.options.almanac && !InAlmanacSpan(d.m_gregYear)) {
        r.almanacTexts = OutsideAlmanacSpanTexts(d.m_gregYear, d.m_gregMonth, d.m_gregDay);
    } else if (query.options.almanac) {
        // The almanac's clock is the place's zone with clock time, else its fixed offset.
        const bool zone = r.clock.zoneApplied;
        const UtcOffsetAt clockOffset = zone ? clock->offsetAt : FixedUtcOffset(p.timeZone);
        // The same 24 hours as the rise and set above (DaySearchOffset with clock time).
        const double searchOffset = r.clock.searchOffsetHours;
        r.almanac = ComputeAlmanac(d.m_gregYear, d.m_gregMonth, d.m_gregDay, p.latitude, p.longitude, searchOffset,
                                   clockOffset);
        r.almanacTexts = FormatAlmanacTexts(*r.almanac);
    }
    if (query.options.calendars)
        r.calendars = ComputeCalendarDates(static_cast<DayNumber>(std::floor(d.m_jd + 0.5)), r.riseSet.sun, r.riseSetTexts.sunset,
                                           query.options.calendarSettings, query.options.calendarKeys);
    return r;
}

}  // namespace chronel
