/*
 * Defines the shared English month and era tables that the header declares.
 */
#include "calendar/calendar_names.h"

namespace chronel {

const std::array<std::string, 12> g_monthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                  "July",    "August",   "September", "October", "November", "December"};

const std::array<std::string, 2> g_eraItems = {"BC", "AD"};

}  // namespace chronel
