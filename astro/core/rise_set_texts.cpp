/*
 * Turns one day's rise and set search into display text. FormatClockHours renders decimal hours as
 * a clock reading. RiseAndSetTexts chooses, for one body, between found times, the no-event dash
 * and the above or below horizon pair. FormatRiseSetTexts applies that to the Moon and Sun and
 * derives the day length.
 */
#include "astro/core/rise_set_texts.h"

#include <cstdio>

#include "astro/core/rise_set_math.h"

namespace chronel {
namespace {

const char kNoEvent[] = " ----- ";

}  // namespace

std::string FormatClockHours(double hours) {
    const HoursMinutes hm = HoursToHM(hours);
    // Two digits per field take the fast path. A negative or three-digit part falls through to
    // snprintf, which writes the sign or the extra digits. For example, hours 7 and minutes 5 give
    // '0','7',':','0','5'.
    if (hm.hours >= 0 && hm.hours < 100 && hm.minutes >= 0 && hm.minutes < 100) {
        // "%02d:%02d" written by hand: snprintf was a tenth of a day's CSV row.
        return {static_cast<char>('0' + hm.hours / 10), static_cast<char>('0' + hm.hours % 10), ':',
                static_cast<char>('0' + hm.minutes / 10), static_cast<char>('0' + hm.minutes % 10)};
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", hm.hours, hm.minutes);
    return buffer;
}

namespace {

// Texts of the rise and set fields of one search.
void RiseAndSetTexts(const RiseSetSearch& s, std::string& rise, std::string& set) {
    // Neither event means the body stayed on one side of its event altitude all day, so the two
    // fields read as one phrase.
    if (!s.rise && !s.set) {
        rise = s.above ? " above" : " below";
        set = " horizon";
        return;
    }
    rise = s.rise ? FormatClockHours(*s.rise) : kNoEvent;
    set = s.set ? FormatClockHours(*s.set) : kNoEvent;
}

}  // namespace

RiseSetTexts FormatRiseSetTexts(const RiseSetResult& result) {
    RiseSetTexts t;
    RiseAndSetTexts(result.moon, t.moonrise, t.moonset);
    RiseAndSetTexts(result.sun, t.sunrise, t.sunset);
    if (result.sun.rise && result.sun.set) {
        double length = *result.sun.set - *result.sun.rise;
        // A set earlier on the clock than the rise wraps across midnight: rise 20.0 and set 4.0
        // give -16, then 8 hours.
        if (length < 0) length += 24;
        t.dayLength = FormatClockHours(length);
    } else {
        t.dayLength = kNoEvent;
    }
    return t;
}

}  // namespace chronel
