#pragma once
// A calendar whose dates fall a fixed number of days later than another's: the same date is
// written `days` days later. It serves local practice (an Islamic calendar kept one or two days
// behind or ahead of the tabular one), another correlation of an epoch (the Maya Long Count by
// 584285 instead of 584283), and a place that kept its dates across the date line.

#include <string>

#include "calendar/calendar_system.h"

namespace chronel {

class ShiftedCalendar final : public CalendarSystem {
public:
    // `base` must outlive this calendar. With days = +1 every date of `base` is written one
    // day later: the day that `base` names D is named D - 1 here.
    ShiftedCalendar(const CalendarSystem& base, int days, std::string key, std::string name);

    std::string_view Key() const override { return key_; }
    std::string_view Name() const override { return name_; }
    std::string_view YearNumbering() const override { return base_.YearNumbering(); }
    bool HasYearZero() const override { return base_.HasYearZero(); }
    DayNumberRange Range() const override;
    std::string OutsideRangeReason() const override { return base_.OutsideRangeReason(); }
    std::vector<CalendarMonth> MonthsOf(std::int64_t year) const override { return base_.MonthsOf(year); }
    std::vector<MonthName> MonthNames() const override { return base_.MonthNames(); }
    // Day names that follow the count (the Tzolk'in) move with the dates; a weekday name of
    // the civil day would not, but no shifted calendar names the civil weekday.
    std::string DayName(DayNumber n) const override { return base_.DayName(n - days_); }
    CalendarDay FromDayNumber(DayNumber n) const override { return base_.FromDayNumber(n - days_); }
    std::string Format(const CalendarDay& date) const override { return base_.Format(date); }
    std::vector<CalendarField> Fields(const CalendarDay& date) const override { return base_.Fields(date); }
    std::string_view MonthWord() const override { return base_.MonthWord(); }
    std::string MonthNameIn(std::int64_t year, int month, bool leapMonth) const override {
        return base_.MonthNameIn(year, month, leapMonth);
    }
    std::optional<CalendarDay> ParseNumeric(std::string_view text) const override { return base_.ParseNumeric(text); }
    std::string_view NumericForm() const override { return base_.NumericForm(); }
    std::string FormatNumeric(const CalendarDay& date) const override { return base_.FormatNumeric(date); }
    bool DayBeginsAtSunset() const override { return base_.DayBeginsAtSunset(); }
    int Days() const { return days_; }

protected:
    DayNumber ToDayNumberUnchecked(const CalendarDay& date) const override;

private:
    const CalendarSystem& base_;
    int days_;
    std::string key_, name_;
};

}  // namespace chronel
