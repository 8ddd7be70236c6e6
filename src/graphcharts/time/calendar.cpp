#include "graphcharts/time/calendar.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "calc/clock.h"
#include "core/base/angles.h"
#include "core/base/strings.h"
#include "core/model/consts.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/format.h"
#include "graphics/glyphs/draw.h"
#include "graphics/glyphs/turtle.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"
#include "textcharts/charts.h"
#include "textcharts/searches/common.h"
#include "textcharts/searches/inday.h"

namespace {

constexpr int cWeekRowsYear = 6;  // Every month of a year calendar gets six rows, so that the months line up.
constexpr int cDayMax = 31;
constexpr int cWeekdays = 7;
constexpr int cMonthsPerYear = 12;
constexpr int kWeekdayHeading = 3, kGridLines = 5, kChartDay = 4, kWeekend = 1;  // Entries of kRainbowB.
constexpr int nTitleUnitsPerWidth = 90;  // The title's glyph unit is at most the month's width / 90.
constexpr int nMinCharsPerColumn = 3;    // The glyph unit shrinks until a column holds three characters.
constexpr int nFullNameChars = 8;        // Weekday names are written out when a column holds more than this.
constexpr int cchPerUnit = 6;            // Width of one character in glyph units.

// Cell geometry of the month being drawn: width, height, then left and top of the cell of each day 1..31.
using CalendarBox = std::array<int32_t, 2 * (cDayMax + 1)>;
constexpr int32_t nNoCell = -1;  // Left and top of a day the month does not have.
CalendarBox* pBox = nullptr;

// Event figures, drawn left of the time of the event (turtle strings).
constexpr const char* szFigSign = "NL4R4NG4H4";
constexpr const char* szFigStation = "NR3L3HU2ER6FBD4NHD2GL6H";
constexpr const char* szFigRetrograde = "F4BL8U8R7FD2GL7";
constexpr const char* szFigDirect = "BG4U8R6F2D4G2L6";
constexpr const char* szFigDegree = "BRUL2D2REFREU2H2L4G2D4F2R4";
constexpr const char* szFigLatitude = "BH4D8R8";
constexpr const char* szFigLatMax = "NU4ND4NL4R4";
constexpr const char* szFigLatMin = "NL4R4";
constexpr const char* szFigFar = "NL4R4ND4U3HL6GD7";
constexpr const char* szFigPerihelion = "NL4R3EU2HL7D8";
constexpr const char* szFigNear = "NR3L4D4R8BU8L8D4";

struct Layout {
  int columns, rows;
};

// The year's months as columns × rows by the shape of the canvas.
Layout LayoutOfYear(int W, int H) {
  if (W > H) return W > 3 * H ? Layout{6, 2} : Layout{4, 3};
  return H > 2 * W ? Layout{2, 6} : Layout{3, 4};
}

int KSign(int sign) {
  return sign >= 1 && sign <= cSign ? KSignB(sign) : gi.kInk;
}

void DrawFigure(const char* sz, int x, int y) {
  DrawTurtle(sz, x, y);
}

// The glyphs of one event in the middle of its line: the figure at xFig and the value at xValue.
void DrawEventGlyphs(const InDayInfo& e, int xFig, int xValue, int y) {
  if (e.nAspect > 0) {
    DrawColor(kAspB[std::clamp<int>(e.nAspect, 0, cAspectAll)]);
    DrawAspect(e.nAspect, xFig, y);
    DrawObject(e.nDest, xValue, y);
    return;
  }
  DrawColor(gi.kInk);
  switch (e.nAspect) {
    case evtSignChange:
      DrawFigure(szFigSign, xFig, y);
      DrawColor(KSign(e.nDest));
      DrawSign(e.nDest, xValue, y);
      break;
    case evtStation:
      DrawFigure(szFigStation, xFig, y);
      DrawFigure(e.nDest != 0 ? szFigRetrograde : szFigDirect, xValue, y);
      break;
    case evtDegreeStep: {
      DrawFigure(szFigDegree, xFig, y);
      const int sign = e.nDest / std::max(us.nSignDivisions, 1) + 1;
      DrawColor(KSign(sign));
      DrawSign(sign, xValue, y);
      break;
    }
    case evtHouseChange: DrawFigure(szFigSign, xFig, y); break;
    case evtLatitudeTurn:
      DrawFigure(szFigLatitude, xFig, y);
      DrawFigure(e.nDest != 0 ? szFigLatMax : szFigLatMin, xValue, y);
      break;
    case evtDistanceTurn:
      DrawFigure(e.nDest != 0 ? szFigFar : szFigPerihelion, xFig, y);
      DrawFigure(e.nDest != 0 ? szFigPerihelion : szFigNear, xValue, y);
      break;
    default: break;
  }
}

// The mark left of an event's time: lunations, the start of a void-of-course Moon, the Moon's ingresses.
std::string SzMark(const InDayInfo& e, int voidSeconds, int* pk) {
  const int signMoon = std::clamp(static_cast<int>(Mod(cp0.rgObjLon[objMoon]) / 30.0), 0, cSign - 1) + 1;
  const bool fVoid = voidSeconds >= 0;
  *pk = KSign(signMoon);
  const bool fLunation =
      e.nSource == objSun && e.nDest == objMoon && (e.nAspect == aspConjunct || e.nAspect == aspOpposite);
  if (fLunation) {
    if (e.nAspect == aspConjunct) return fVoid ? "N+v" : "NEW";
    return fVoid ? "F+v" : "FUL";
  }
  if (fVoid) return "v/c";
  if (e.nSource == objMoon && e.nAspect == evtSignChange && e.nDest >= 1 && e.nDest <= cSign) {
    *pk = KSign(e.nDest);
    return SzPrintf("%.3s", szSignName[e.nDest]);
  }
  return "";
}

void DrawCalendarEvent(const InDayInfo& event, int position, int count, int voidSeconds) {
  DrawCalendarAspect(&event, position, count, voidSeconds);
}

// The in-day search over one month, its events drawn into the cells of box. The search's own settings are put
// back before the guard casts the main chart anew and restores what was cast before the calendar.
void SearchMonth(int month, int year, CalendarBox* box) {
  SearchGuard guard;
  const int fSpanMonth = us.fSpanMonth, fSpanYear = us.fSpanYear, fLabels = gs.fObjectLabels;
  const ChartInfo main = ciMain, tran = ciTran;
  us.fSpanMonth = 1;
  us.fSpanYear = 0;
  gs.fObjectLabels = 1;
  // A progressed search takes its dates from the transit chart; the chart progressed stays as it is.
  ChartInfo& ref = is.fProgressedSearch ? ciTran : ciMain;
  ref.nMonth = month;
  ref.nYear = year;
  pBox = box;
  gi.pCalendarBox = box->data();
  pfnDrawCalendarAspect = DrawCalendarEvent;
  ChartInDaySearch(is.fProgressedSearch);
  pfnDrawCalendarAspect = nullptr;
  gi.pCalendarBox = nullptr;
  pBox = nullptr;
  ciMain = main;
  ciTran = tran;
  us.fSpanMonth = fSpanMonth;
  us.fSpanYear = fSpanYear;
  gs.fObjectLabels = fLabels;
}

bool FChartDay(int month, int day, int year) {
  return gs.fObjectLabels && month == ciMain.nMonth && day == ciMain.nDay && year == ciMain.nYear;
}

}  // namespace

void XChartCalendar() {
  // A chart of given positions has no month to show.
  if (ciMain.nMonth < 1 || ciMain.nMonth > cMonthsPerYear) return;
  const int W = gs.nPixelsX, H = gs.nPixelsY;
  if (!us.fCalendarYear) {
    DrawCalendar(ciMain.nMonth, 0, 0, W, H);
    return;
  }
  const Layout lay = LayoutOfYear(W, H);
  const int w = W / lay.columns, h = H / lay.rows;
  const int x0 = (W % lay.columns) / 2, y0 = (H % lay.rows) / 2;
  for (int m = 1; m <= cMonthsPerYear; m++) {
    const int col = (m - 1) % lay.columns, row = (m - 1) / lay.columns;
    const int x = x0 + col * w, y = y0 + row * h;
    DrawCalendar(m, x, y, x + w, y + h);
  }
}

void DrawCalendar(int month, int x1, int y1, int x2, int y2) {
  if (month < 1 || month > cMonthsPerYear) return;
  const int year = ciMain.nYear, unitSaved = gi.nGlyphUnit, u = unitSaved;
  const int w = x2 - x1, h = y2 - y1;
  const int first = DayOfWeek(month, 1, year);
  const int rows = us.fCalendarYear ? cWeekRowsYear : (DaysInMonth(month, year) + first + 6) / 7;
  const int c = w / 8, left = x1 + (w - 7 * c) / 2, q = h / (rows + 2);
  const int top = y1 + q * 3 / 2;

  const int m = std::min((q * 3 / 2 - 10 * u) / 10, w / nTitleUnitsPerWidth);
  gi.nGlyphUnit = std::max(m - (u > 0 ? m % u : 0) - 1, 1);
  DrawColor(gi.kInk);
  // A band above the grid lower than the title would put the title's top outside the month's box.
  const int yTitle = std::max(y1 + (q * 3 / 2 - 10 * u) / 2, y1 + 5 * gi.nGlyphUnit + gi.nUnitsPerPixel);
  DrawSz(SzPrintf("%s, %d", szMonth[month], year), x1 + w / 2, yTitle, dtScale);
  gi.nGlyphUnit = std::max(unitSaved, 1);
  while (gi.nGlyphUnit > 1 && c / (cchPerUnit * gi.nGlyphUnit) < nMinCharsPerColumn) gi.nGlyphUnit--;
  const int unit = gi.nGlyphUnit;

  DrawColor(kRainbowB[kWeekdayHeading]);
  const bool fFullNames = c / (cchPerUnit * unit) > nFullNameChars;
  for (int d = 0; d < cWeekdays; d++) {
    const std::string sz = fFullNames ? std::string(szDay[d]) : SzPrintf("%.3s", szDay[d]);
    DrawSz(sz, left + d * c + c / 2, top - 3 * unit, dtScale | dtBottom);
  }
  DrawColor(kRainbowB[kGridLines]);
  for (int i = 0; i <= cWeekdays; i++) DrawDash(left + i * c, top, left + i * c, top + rows * q, 0);
  for (int i = 0; i <= rows; i++) DrawDash(left, top + i * q, left + cWeekdays * c, top + i * q, 0);

  CalendarBox box{};
  box.fill(nNoCell);
  const int cDays = DayInMonth(month, year);
  int col = std::clamp(first, 0, cWeekdays - 1), row = 0;
  for (int day = 1; day <= cDays && day <= cDayMax; day = AddDay(month, day, year, 1)) {
    const int xc = left + col * c, yc = top + row * q;
    box[2 * day] = xc;
    box[2 * day + 1] = yc;
    if (FChartDay(month, day, year))
      DrawColor(kRainbowB[kChartDay]);
    else if (col == 0 || col == cWeekdays - 1)
      DrawColor(kRainbowB[kWeekend]);
    else
      DrawColor(gi.kLight);
    const std::string sz = SzPrintf(gs.fShowChartInfo ? "%2d" : "%d", day);
    if (gs.fModifiedForm && !gs.fAspectGlyphs)
      DrawSz(sz, xc + w / 16, yc + q / 2 + unit, dtScale);
    else
      DrawSz(sz, xc + 2 * unit, yc + 4 * unit, dtLeft | dtTop | dtScale);
    if (++col >= cWeekdays) {
      col = 0;
      row++;
    }
  }
  if (gs.fAspectGlyphs) {
    gi.nGlyphUnit = gi.nTextHalfStep;
    box[0] = c;
    box[1] = q;
    SearchMonth(month, year, &box);
  }
  gi.nGlyphUnit = unitSaved;
}

int DrawCalendarAspect(const InDayInfo* event, int position, int count, int voidSeconds) {
  if (pBox == nullptr || event == nullptr) return 0;
  const InDayInfo& e = *event;
  if (e.nDay < 1 || e.nDay > cDayMax) return 0;
  const CalendarBox& box = *pBox;
  const int t = gi.nTextStep, c = box[0], q = box[1];
  const int L = box[2 * e.nDay], T = box[2 * e.nDay + 1];
  if (L == nNoCell || T == nNoCell) return 0;  // A day the month drawn does not have.
  const int R = L + c + t * 3 / 2;
  const int y = T + q + t * 3 / 2 - (count - position) * 5 * t;
  if (y - t * 5 / 2 <= T || R - t * 35 / 2 <= L) return 0;
  DrawObject(e.nSource, R - 15 * t, y);
  DrawEventGlyphs(e, R - 10 * t, R - 5 * t, y);

  const int minutes = NClamp(e.rTime);
  const int seconds = us.fShowSeconds ? NClamp(e.rTime * 60.0) - minutes * 60 : -1;
  const std::string szTime = SzTime(minutes / 60, minutes % 60, seconds);
  int x = R + (-20 - 3 * static_cast<int>(szTime.size())) * t;
  if (x <= L) return 1;
  DrawColor(gi.kDim);
  DrawSz(szTime, x, y + t, dtLeft | dtScale2);
  x -= 12 * t;
  if (x <= L) return 1;
  int k = gi.kInk;
  const std::string szMark = SzMark(e, voidSeconds, &k);
  if (!szMark.empty()) {
    DrawColor(k);
    DrawSz(szMark, x, y + t, dtLeft | dtScale2);
  }
  return 1;
}
