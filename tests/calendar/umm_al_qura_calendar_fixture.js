// The first day of every month of 1420..1449 AH in the Umm al-Qura calendar as
// @tabby_ai/hijri-converter 1.0.5 (npm) gives it from the Saudi tables: "day_number year month".
// Independent of ICU: the reference for tests/calendar/umm_al_qura_calendar_test.cpp. Run outside
// the repository:
//   mkdir -p /tmp/ref && cd /tmp/ref && npm install @tabby_ai/hijri-converter@1.0.5
//   NODE_PATH=/tmp/ref/node_modules node tests/calendar/umm_al_qura_calendar_fixture.js \
//       > tests/calendar/umm_al_qura_calendar_fixture.txt
// Before 1420 AH and after 1449 AH that table and ICU's differ by a day in about a third of the
// months (see the test's note).
const { hijriToGregorian } = require('@tabby_ai/hijri-converter');
for (let year = 1420; year <= 1449; year++)
  for (let month = 1; month <= 12; month++) {
    const g = hijriToGregorian({ year, month, day: 1 });
    console.log(`${Date.UTC(g.year, g.month - 1, g.day) / 86400000 + 2440588} ${year} ${month}`);
  }
