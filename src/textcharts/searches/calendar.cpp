// Text calendars of a month and a year, and the two relationship displays that need no positions: the
// difference between two dates and the biorhythm between them.
#include <cmath>
#include <cstring>

#include "calc/clock.h"
#include "core/base/angles.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/output.h"
#include "textcharts/charts.h"
#include "textcharts/searches/common.h"

namespace {

constexpr int cWeekdays = 7;
constexpr int cWeekLines = 6;  // A year calendar gives every month this many week lines.
constexpr int cMonthsPerRow = 3;
constexpr int cchTitleField = 23;  // Width of one month's title in a year calendar row.
constexpr int cchTitleCentre = 16;
constexpr int kToday = 4;  // Entry of kRainbowA that marks the chart's own day.
enum { daySunday = 0, daySaturday = 6 };

int KWeekend() {
  return kRainbowA[1];
}

bool FWeekend(int column) {
  return column == daySunday || column == daySaturday;
}

void PrintTitle(int month, int year) {
  PrintTab(' ', (cchTitleCentre - static_cast<int>(std::strlen(szMonth[month]))) / 2);
  PrintF("%s%5d", szMonth[month], year);
}

void PrintWeekdayHeading(const char* szAfterSaturday) {
  for (int w = 0; w < cWeekdays; w++) {
    PrintF("%c%c", szDay[w][0], szDay[w][1]);
    PrintSz(w == daySaturday ? szAfterSaturday : " ");
  }
}

// One cell: a day number, or "--" for no day, coloured by its column and by whether it is the chart's day.
void PrintCell(int day, int column, bool fToday) {
  int k = fToday ? kRainbowA[kToday] : (FWeekend(column) ? KWeekend() : -1);
  if (k >= 0) AnsiColor(k);
  if (day > 0)
    PrintF("%2d", day);
  else
    PrintSz("--");
  if (k >= 0) AnsiColor(kNormal);
}

// One month's cells, day by day through AddDay so that the dropped days of the calendar reform are skipped.
struct MonthCells {
  int month, year;
  int column;  // Column of the next day, 0 Sunday.
  int day;     // Next day to print; past the month's end once it is over.
  bool fToday;
  int today;
};

MonthCells StartMonth(int month, int year, int firstColumn, bool fChartMonth) {
  return {month, year, firstColumn, 1, fChartMonth, ciMain.nDay};
}

bool FMonthOver(const MonthCells& m) {
  return m.day > DayInMonth(m.month, m.year);
}

// Prints the week's seven cells of m, the character after each taken from the separator function.
template <typename Sep>
void PrintWeek(MonthCells* m, int* leadIn, Sep sep) {
  for (int w = 0; w < cWeekdays; w++) {
    if (*leadIn > 0 || FMonthOver(*m)) {
      if (*leadIn > 0) (*leadIn)--;
      PrintCell(0, w, false);
    } else {
      PrintCell(m->day, w, m->fToday && m->day == m->today);
      m->day = AddDay(m->month, m->day, m->year, 1);
    }
    sep(w);
  }
}

}  // namespace

void ChartCalendarMonth() {
  if (FNoTimeOrSpace()) return;
  int month = ciMain.nMonth, year = ciMain.nYear;
  AnsiColor(kMainA[1]);
  PrintTitle(month, year);
  PrintCh('\n');
  PrintWeekdayHeading("\n");
  AnsiColor(kNormal);
  int leadIn = DayOfWeek(month, 1, year);
  MonthCells m = StartMonth(month, year, leadIn, true);
  while (!FMonthOver(m) || leadIn > 0) {
    PrintWeek(&m, &leadIn, [](int w) { PrintCh(w == daySaturday ? '\n' : ' '); });
  }
  AnsiColor(kNormal);
}

void ChartCalendarYear() {
  if (FNoTimeOrSpace()) return;
  int year = ciMain.nYear;
  int firstColumn = DayOfWeek(1, 1, year);
  for (int row = 0; row < cSign / cMonthsPerRow; row++) {
    std::array<MonthCells, cMonthsPerRow> months;
    std::array<int, cMonthsPerRow> leadIn;
    AnsiColor(kMainA[1]);
    for (int k = 0; k < cMonthsPerRow; k++) {
      int month = row * cMonthsPerRow + k + 1;
      int col0 = is.nColumn;
      PrintTitle(month, year);
      if (k + 1 < cMonthsPerRow) PrintTab(' ', cchTitleField - (is.nColumn - col0));
      leadIn[k] = firstColumn;
      months[k] = StartMonth(month, year, firstColumn, month == ciMain.nMonth);
      firstColumn = (firstColumn + DaysInMonth(month, year)) % cWeekdays;
    }
    PrintCh('\n');
    for (int k = 0; k < cMonthsPerRow; k++) PrintWeekdayHeading(k + 1 < cMonthsPerRow ? "   " : "\n");
    AnsiColor(kNormal);
    for (int line = 0; line < cWeekLines; line++)
      for (int k = 0; k < cMonthsPerRow; k++)
        PrintWeek(&months[k], &leadIn[k], [k](int w) {
          if (w != daySaturday)
            PrintCh(' ');
          else
            PrintSz(k + 1 < cMonthsPerRow ? "   " : "\n");
        });
    if (row + 1 < cSign / cMonthsPerRow) PrintCh('\n');
  }
  AnsiColor(kNormal);
}

void DisplayRelation() {
  double d = is.rJulianDay;
  if (us.nRelationMode == relDateDifference) {
    constexpr double rDaysPerYear = 365.24219, rDaysPerMonth = rDaysPerYear / 12.0;
    constexpr double rEarthMiles = 24901.0, rEarthKm = 40075.0;
    PrintSz("Differences between the dates in the two charts:\n");
    struct Line {
      const char* sz;
      double value;
    };
    const Line rgLine[] = {{"Years  : ", d / rDaysPerYear}, {"Months : ", d / rDaysPerMonth},
                           {"Weeks  : ", d / cWeekdays},    {"Days   : ", d},
                           {"Hours  : ", d * 24.0},         {"Minutes: ", d * 1440.0},
                           {"Seconds: ", d * 86400.0}};
    for (int i = 0; i < static_cast<int>(std::size(rgLine)); i++) {
      AnsiColor(kRainbowA[i + 1]);
      PrintF("%s%.2f\n", rgLine[i].sz, rgLine[i].value);
    }
    AnsiColor(kNormal);
    PrintF("Longitude: %.2f\n", std::fabs(ciMain.rLongitude - ciTwin.rLongitude));
    PrintF("Latitude : %.2f\n", std::fabs(ciMain.rLatitude - ciTwin.rLatitude));
    double g = SphDistance(ciMain.rLongitude, ciMain.rLatitude, ciTwin.rLongitude, ciTwin.rLatitude);
    PrintF("Distance : %.2f (%.2f %s)\n", g, g / 360.0 * (us.fMetricUnits ? rEarthKm : rEarthMiles),
           us.fMetricUnits ? "km" : "miles");
    AnsiColor(kNormal);
    return;
  }
  struct Cycle {
    const char* szName;
    double rPeriod;
    int kRainbow;
  };
  constexpr Cycle rgCycle[] = {{"Physical", 23.0, 1}, {"Emotional", 28.0, 6}, {"Intellectual", 33.0, 3}};
  int h = us.nBioDays / 2;
  double D = std::floor(d + 0.5) - h;
  for (int a = -h; a <= h; a++, D += 1.0) {
    if (a == 0) AnsiColor(kMainA[1]);
    if (a == 1) AnsiColor(kNormal);
    int m = std::abs(a);
    PrintF("T%c%d%sDay%c: ", a < 0 ? '-' : '+', m, m < 10 ? " " : "", m == 1 ? ' ' : 's');
    for (int c = 0; c < static_cast<int>(std::size(rgCycle)); c++) {
      int kValue = a == 0 ? kMainA[1] : kNormal;
      if (c > 0) PrintCh(' ');
      AnsiColor(kRainbowA[rgCycle[c].kRainbow]);
      PrintSz(rgCycle[c].szName);
      AnsiColor(kValue);
      double v = std::sin(rPi2 * D / rgCycle[c].rPeriod) * 100.0;
      PrintF(" at %c%3.0f%%", v < 0.0 ? '-' : '+', std::fabs(v));
      AnsiColor(kMainA[5]);
      PrintF(" :%c", v > 50.0 ? ')' : (v < -50.0 ? '(' : '|'));
      AnsiColor(kValue);
      if (c + 1 < static_cast<int>(std::size(rgCycle))) PrintCh(',');
    }
    PrintCh('\n');
  }
  AnsiColor(kNormal);
}
