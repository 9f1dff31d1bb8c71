/*
 * Computes a transition's Julian Day, the ascending-order check TransitionList stores when built,
 * and reckoning equality that ignores dates.
 */
#include "history/core/regions/transition.h"

#include "calendar/day_numbers.h"

namespace chronel {

double TransitionDayNumber(const CTransition& t) { return JulianToJD(t.m_day, t.m_month, t.m_year); }

bool TransitionList::InOrder(const std::vector<CTransition>& list) {
    for (std::size_t i = 1; i < list.size(); ++i)
        if (TransitionDayNumber(list[i]) < TransitionDayNumber(list[i - 1])) return false;
    return true;
}

bool SameReckoning(const CTransition& a, const CTransition& b) {
    return a.m_calendar == b.m_calendar && a.m_era == b.m_era && a.m_style == b.m_style;
}

}  // namespace chronel
