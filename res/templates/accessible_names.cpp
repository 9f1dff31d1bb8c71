/*
 * Holds what a screen reader says for the controls of three windows, as constant tables of control
 * number and spoken name that TemplateDialog::NameControls takes as a span. Each table sits in an
 * unnamed namespace and is reached only through its own function below. Control numbers are unique
 * only within one template, so a table must go to the dialog built from that template; given to
 * another, a shared number would name the wrong control there.
 */
#include "res/templates/accessible_names.h"

#include "res/templates/control_ids.h"

namespace chronel {

namespace {

// Main window, template 102: the date, astronomy and region fields and each arrow, the arrows
// named for the way they move the date. The buttons with a caption, such as kTodayButton,
// kLocationsButton and kPlaceButton, have no entry.
constexpr ControlName kMain[] = {
    {kGregorianDayField, "Gregorian Date, day"},
    {kGregorianMonthList, "Gregorian Date, month"},
    {kGregorianYearField, "Gregorian Date, year"},
    {kGregorianEraList, "Gregorian Date, era"},
    {kGregorianLeapField, "Gregorian Date, leap year"},
    {kGregorianDayOfYearField, "Gregorian Date, day of year"},
    {kGregorianWeekOfYearField, "Gregorian Date, week of year"},
    {kJulianDayOfMonthField, "Julian Date, day"},
    {kJulianMonthList, "Julian Date, month"},
    {kJulianYearField, "Julian Date, year"},
    {kJulianEraList, "Julian Date, era"},
    {kJulianLeapField, "Julian Date, leap year"},
    {kJulianDayOfYearField, "Julian Date, day of year"},
    {kJulianWeekOfYearField, "Julian Date, week of year"},
    {kWeekdayField, "Day of week"},
    {kJulianDayField, "Julian Day"},
    {kModifiedJulianDayField, "Modified Julian Day"},
    {kSunriseField, "Sunrise"},
    {kSunsetField, "Sunset"},
    {kDayLengthField, "Day Length"},
    {kMoonriseField, "Moonrise"},
    {kMoonsetField, "Moonset"},
    {kPhaseNameField, "True Phase"},
    {kPhaseDateField, "True Phase, date"},
    {kPhaseTimeField, "True Phase, time"},
    {kRegionAList, "Local Historical Dates, first region"},
    {kRowADayField, "First region, day"},
    {kRowAMonthField, "First region, month"},
    {kRowAYearField, "First region, year"},
    {kRowAEraField, "First region, era"},
    {kRowAStyleField, "First region, style"},
    {kRegionBList, "Local Historical Dates, second region"},
    {kRowBDayField, "Second region, day"},
    {kRowBMonthField, "Second region, month"},
    {kRowBYearField, "Second region, year"},
    {kRowBEraField, "Second region, era"},
    {kRowBStyleField, "Second region, style"},
    {kGregorianDayUpArrow, "Gregorian Date, next day"},
    {kGregorianDayDownArrow, "Gregorian Date, previous day"},
    {kGregorianMonthUpArrow, "Gregorian Date, next month"},
    {kGregorianMonthDownArrow, "Gregorian Date, previous month"},
    {kGregorianYearUpArrow, "Gregorian Date, next year"},
    {kGregorianYearDownArrow, "Gregorian Date, previous year"},
    {kGregorianCenturyUpArrow, "Gregorian Date, next century"},
    {kGregorianCenturyDownArrow, "Gregorian Date, previous century"},
    {kJulianDayUpArrow, "Julian Date, next day"},
    {kJulianDayDownArrow, "Julian Date, previous day"},
    {kJulianMonthUpArrow, "Julian Date, next month"},
    {kJulianMonthDownArrow, "Julian Date, previous month"},
    {kJulianYearUpArrow, "Julian Date, next year"},
    {kJulianYearDownArrow, "Julian Date, previous year"},
    {kJulianCenturyUpArrow, "Julian Date, next century"},
    {kJulianCenturyDownArrow, "Julian Date, previous century"},
};

// Locations window, template 151: eleven entries. The up-down controls and the Set Default and Go
// buttons are not listed, and kCityFilterField is 1080, the same number as kRowAStyleField in the
// main window.
constexpr ControlName kLocations[] = {
    {kCityList, "Location"},
    {kCityFilterField, "Location, filter"},
    {kLatitudeDegreesField, "Latitude, degrees"},
    {kLatitudeMinutesField, "Latitude, minutes"},
    {kLatitudeSecondsField, "Latitude, seconds"},
    {kLatitudeHemisphereList, "Latitude, hemisphere"},
    {kLongitudeDegreesField, "Longitude, degrees"},
    {kLongitudeMinutesField, "Longitude, minutes"},
    {kLongitudeSecondsField, "Longitude, seconds"},
    {kLongitudeHemisphereList, "Longitude, hemisphere"},
    {kTimeZoneField, "Time Zone, hours east of Greenwich"},
};

// Computus window, template 153: seven entries. kEasterNoteField is 1092, the number kPlaceButton
// has in the main window.
constexpr ControlName kComputus[] = {
    {kCatholicDayField, "Catholic Easter, day"},
    {kCatholicMonthField, "Catholic Easter, month"},
    {kOrthodoxJulianDayField, "Orthodox Julian Easter, day"},
    {kOrthodoxJulianMonthField, "Orthodox Julian Easter, month"},
    {kOrthodoxGregorianDayField, "Orthodox Gregorian Easter, day"},
    {kOrthodoxGregorianMonthField, "Orthodox Gregorian Easter, month"},
    {kEasterNoteField, "Note"},
};

}  // namespace

// The arrays are constexpr with static storage, so each returned span stays valid for the whole
// run and its length is the array's, such as seven for kComputus.
std::span<const ControlName> MainDialogAccessibleNames() { return kMain; }
std::span<const ControlName> LocationsDialogAccessibleNames() { return kLocations; }
std::span<const ControlName> ComputusDialogAccessibleNames() { return kComputus; }

}  // namespace chronel
