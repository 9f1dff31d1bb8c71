// The Chinese calendar's months as lunar-javascript 1.7.7 (npm) computes them, independent of
// ICU and of the PyEphem reference: "day_number chinese_year month leap" per month of the
// Chinese years that begin in FIRST..LAST (Gregorian). Run outside the repository:
//   mkdir -p /tmp/ref && cd /tmp/ref && npm install lunar-javascript@1.7.7
//   NODE_PATH=/tmp/ref/node_modules node tests/calendar/chinese_calendar_lunar_javascript.js 1644 2101
const { LunarYear } = require('lunar-javascript');
const [first, last] = process.argv.slice(2).map(Number);
for (let y = first; y <= last; y++)
  for (const m of LunarYear.fromYear(y).getMonthsInYear())
    console.log(`${m.getFirstJulianDay()} ${m.getYear() + 2637} ${Math.abs(m.getMonth())} ${m.isLeap() ? 1 : 0}`);
