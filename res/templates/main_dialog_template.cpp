// Template 102: the main window. Places and sizes in dialog units; template order is tab order.
#include "res/templates/control_ids.h"
#include "res/templates/templates.h"

namespace chronel {

namespace {

// Copies the month names into a fresh vector. Both month lists call it, so each list owns its own
// copy of the items.
std::vector<std::string> MonthItems() { return {g_monthNames.begin(), g_monthNames.end()}; }

// Static text with no id, so the code never looks it up. Row labels pass kVCenter so their text
// centres within the 14-unit height of the edits beside them.
ControlTemplate Label(const char* text, int x, int y, int w, int h, unsigned style = kNone) {
    return {kNoId, ControlKind::Static, text, {}, x, y, w, h, style};
}
// An edit field is writable unless the style includes kReadOnly. Alignment flags can be added to
// that bit with |.
ControlTemplate Edit(int id, int x, int y, int w, int h, unsigned style = kNone) {
    return {id, ControlKind::Edit, "", {}, x, y, w, h, style};
}
// Each arrow is a fixed 11 by 7 owner-drawn button. An up/down pair stacks beside its field: the
// Gregorian day arrows sit at y 41 and y 48, together spanning 14 units against the field at y 42.
ControlTemplate Arrow(int id, int x, int y) { return {id, ControlKind::OwnerDrawButton, "", {}, x, y, 11, 7, kNone}; }
// Moves the item vector into the control, so the items keep the order given. The region lists pass
// an empty vector with kSorted.
ControlTemplate Combo(int id, std::vector<std::string> items, int x, int y, int w, int h, unsigned style = kNone) {
    return {id, ControlKind::DropDownCombo, "", std::move(items), x, y, w, h, style};
}
// A plain push button. This template has no default push button, unlike the GO button of the
// Locations window.
ControlTemplate Button(int id, const char* text, int x, int y, int w, int h) {
    return {id, ControlKind::PushButton, text, {}, x, y, w, h, kNone};
}

// Builds the main window's template: in the control list below, entry order and not on-screen
// position decides Tab movement. For example, the Today button sits at y 18 above every date row,
// but it is reached only after the Modified Julian Day field.
DialogTemplate Build() {
    // Short names keep the control list readable. ROC adds centring to read-only and marks
    // computed results such as sunrise, sunset and the phase fields.
    constexpr unsigned RO = kReadOnly;
    constexpr unsigned ROC = kReadOnly | kAlignCenter;
    DialogTemplate t;
    t.id = 102;
    t.caption = "Chronel";
    t.width = 592;
    t.height = 306;
    // Every control's place and size is given in dialog units. kPlaceButton, the only flat button,
    // is last, so Tab reaches it after every other control.
    t.controls = {
        Edit(kGregorianDayField, 82, 42, 20, 14),
        Combo(kGregorianMonthList, MonthItems(), 152, 42, 62, 126),
        Edit(kGregorianYearField, 250, 42, 28, 14),
        Label("Gregorian Date", 26, 42, 50, 14, kVCenter),
        Label("Day of week", 219, 89, 42, 14, kVCenter),
        Label("Julian Day", 177, 115, 33, 14, kVCenter),
        Edit(kJulianDayField, 216, 115, 60, 14, kAlignRight),
        Label("Modified Julian Day", 295, 115, 62, 14, kVCenter),
        Edit(kModifiedJulianDayField, 361, 115, 60, 14, kAlignRight),
        Button(kTodayButton, "Today", 198, 18, 50, 14),
        Arrow(kGregorianDayDownArrow, 102, 48),
        Arrow(kGregorianDayUpArrow, 102, 41),
        Arrow(kGregorianMonthDownArrow, 141, 48),
        Arrow(kGregorianMonthUpArrow, 141, 41),
        Arrow(kGregorianYearDownArrow, 278, 48),
        Arrow(kGregorianYearUpArrow, 278, 41),
        Arrow(kGregorianCenturyDownArrow, 240, 49),
        Arrow(kGregorianCenturyUpArrow, 240, 42),
        Edit(kGregorianDayOfYearField, 412, 42, 27, 14),
        Edit(kGregorianWeekOfYearField, 493, 42, 20, 14, RO),
        Label("Day of Year", 444, 44, 40, 9),
        Label("Week of Year", 520, 44, 43, 9),
        Label("Sunrise", 228, 139, 23, 9),
        Label("Sunset", 278, 139, 23, 9),
        Label("Day Length", 323, 139, 39, 9),
        Label("Moonrise", 394, 139, 30, 9),
        Label("Moonset", 446, 139, 29, 9),
        Label("True Phase", 248, 178, 46, 9),
        Edit(kSunriseField, 218, 151, 40, 14, ROC),
        Edit(kSunsetField, 269, 151, 40, 14, ROC),
        Edit(kDayLengthField, 321, 151, 40, 14, ROC),
        Edit(kMoonsetField, 439, 151, 40, 14, ROC),
        Edit(kPhaseNameField, 233, 191, 63, 14, ROC),
        Edit(kMoonriseField, 388, 151, 40, 14, ROC),
        Combo(kRegionAList, {}, 16, 234, 141, 93, kSorted),
        Edit(kRowADayField, 178, 232, 20, 14),
        Edit(kRowAMonthField, 212, 232, 52, 14),
        Edit(kRowAYearField, 275, 232, 28, 14),
        Edit(kRowAEraField, 328, 232, 83, 14, RO),
        Edit(kRowBDayField, 178, 264, 20, 14),
        Edit(kRowBMonthField, 212, 264, 52, 14),
        Edit(kRowBYearField, 275, 264, 28, 14),
        Edit(kRowBEraField, 328, 264, 83, 14, RO),
        Combo(kRegionBList, {}, 16, 265, 141, 85, kSorted),
        Label("Local Historical Dates", 267, 216, 80, 9, kAlignCenter),
        Edit(kPhaseDateField, 310, 191, 55, 14, ROC),
        Edit(kPhaseTimeField, 378, 191, 40, 14, ROC),
        Edit(kGregorianLeapField, 351, 42, 47, 14, RO),
        Edit(kRowAStyleField, 431, 232, 64, 14, RO),
        Edit(kRowBStyleField, 431, 264, 64, 14, RO),
        Edit(kJulianDayOfMonthField, 82, 65, 20, 14),
        Combo(kJulianMonthList, MonthItems(), 152, 65, 62, 122),
        Edit(kJulianYearField, 250, 65, 28, 14),
        Edit(kJulianDayOfYearField, 412, 65, 27, 14),
        Edit(kJulianWeekOfYearField, 493, 65, 20, 14, RO),
        Edit(kJulianLeapField, 351, 65, 47, 14, RO),
        Label("Julian Date", 26, 65, 37, 14, kVCenter),
        Edit(kWeekdayField, 270, 90, 60, 14, ROC),
        Label("Day of Year", 444, 67, 40, 9),
        Label("Week of Year", 520, 67, 43, 9),
        Arrow(kJulianDayDownArrow, 102, 72),
        Arrow(kJulianDayUpArrow, 102, 65),
        Arrow(kJulianMonthDownArrow, 141, 72),
        Arrow(kJulianMonthUpArrow, 141, 65),
        Arrow(kJulianCenturyDownArrow, 240, 72),
        Arrow(kJulianCenturyUpArrow, 240, 65),
        Arrow(kJulianYearDownArrow, 278, 72),
        Arrow(kJulianYearUpArrow, 278, 65),
        Button(kLocationsButton, "Locations", 270, 18, 50, 14),
        Button(kComputusButton, "Computus", 342, 18, 50, 14),
        Combo(kGregorianEraList, {g_eraItems.begin(), g_eraItems.end()}, 296, 42, 30, 44),
        Combo(kJulianEraList, {g_eraItems.begin(), g_eraItems.end()}, 296, 65, 30, 46),
        {kPlaceButton, ControlKind::FlatButton, "", {}, 103, 151, 95, 14, kAlignRight},
    };
    return t;
}

}  // namespace

// The function-local static is built on the first call only, and C++ makes that first
// initialisation thread-safe. Every caller then gets the same object, which lives until the
// program ends.
const DialogTemplate& MainDialogTemplate() {
    static const DialogTemplate t = Build();
    return t;
}

}  // namespace chronel
