#include "graphcharts/time/calendar.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "calc/clock.h"
#include "core/base/angles.h"
#include "core/base/strings.h"
#include "core/model/consts.h"
#include "core/model/objects.h"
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
struct MonthCells {
  CalendarBox box;
  int yClear = 0;  // How far below its cell's top a day number reaches: event lines stay under it.
};
MonthCells* pCells = nullptr;

// The ink of text drawn scaled by a unit u: characters 5 units wide on an advance of 6, 7 units high (rows 0 to
// 6) with descenders to row 8, and a left end u right of the point given.
constexpr int nCharHeight = 6, nCharDescent = 8;
constexpr int nHeadingGap = 3;                  // Glyph units between the weekday heading and the grid.
constexpr int nHeadingDrop = 7;                 // Glyph units from the heading's top to its base line.
constexpr int nTitleDrop = 5;                   // Glyph units from the title's top to its middle.
constexpr int nTitleBandUnits = 10;             // The heading's share of the band above the grid, in glyph units.
constexpr int nNumberLeft = 2, nNumberTop = 4;  // Day numbers from the cell's corner, in glyph units.
constexpr int cchShortDay = 3;

// The smallest glyph unit for the calendar's text: a pixel, so that files of finer units show what the bitmap does.
int UnitMin() {
  return std::max(gi.nUnitsPerPixel, 1);
}

// Whether l characters centred in a span of width w keep a unit clear of both its ends, so that neighbours stand
// further apart than the letters of one text.
bool FFitsCentred(int l, int u, int w) {
  return l > 0 && cchPerUnit * u * l + gi.nUnitsPerPixel <= w;
}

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
  const int signMoon = SignOfLon(cp0.rgObjLon[objMoon]);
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
void SearchMonth(int month, int year, MonthCells* cells) {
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
  pCells = cells;
  pfnDrawCalendarAspect = DrawCalendarEvent;
  ChartInDaySearch(is.fProgressedSearch);
  pfnDrawCalendarAspect = nullptr;
  pCells = nullptr;
  ciMain = main;
  ciTran = tran;
  us.fSpanMonth = fSpanMonth;
  us.fSpanYear = fSpanYear;
  gs.fObjectLabels = fLabels;
}

bool FChartDay(int month, int day, int year) {
  return gs.fObjectLabels && month == ciMain.nMonth && day == ciMain.nDay && year == ciMain.nYear;
}

// The frame of one month in its rectangle: week rows, columns c wide, rows q high, the grid from (left, top).
struct MonthGrid {
  int month, year, first, rows;
  int x1, y1, w, h;
  int c, left, q, top;
};

MonthGrid GridOfMonth(int month, int x1, int y1, int x2, int y2) {
  MonthGrid g{};
  g.month = month;
  g.year = ciMain.nYear;
  g.first = DayOfWeek(month, 1, g.year);
  g.rows = us.fCalendarYear ? cWeekRowsYear : (DaysInMonth(month, g.year) + g.first + 6) / 7;
  g.x1 = x1;
  g.y1 = y1;
  g.w = x2 - x1;
  g.h = y2 - y1;
  g.c = g.w / 8;
  g.left = x1 + (g.w - cWeekdays * g.c) / 2;
  g.q = g.h / (g.rows + 2);
  g.top = y1 + g.q * 3 / 2;
  return g;
}

// The glyph unit of the heading and the day numbers: lowered until a column holds three characters and the band
// above the grid holds the heading.
int HeadingUnit(const MonthGrid& g, int u) {
  while (u > UnitMin() && g.c / (cchPerUnit * u) < nMinCharsPerColumn) u--;
  while (u > UnitMin() && (nHeadingDrop * u + 2 * gi.nUnitsPerPixel) > g.top - g.y1) u--;
  return u;
}

// The weekday heading's place, and what is left above it for the title.
struct Heading {
  int unit;
  int cch;      // Characters of each name: 0 leaves the heading out, above cchShortDay the full name.
  int yBase;    // The names' base line (DrawSz with dtBottom).
  int yInkTop;  // The top of the heading, or of the grid without one.
};

Heading HeadingWithGap(const MonthGrid& g, int u, int gap, bool fFullAllowed) {
  Heading head{u, 0, g.top - gap, g.top};
  if (nHeadingDrop * u + gap + gi.nUnitsPerPixel > g.top - g.y1) return head;
  if (fFullAllowed && g.c / (cchPerUnit * u) > nFullNameChars)
    head.cch = cchShortDay + 1;
  else
    for (int l = cchShortDay; l > 0 && head.cch == 0; l--)
      if (FFitsCentred(l, u, g.c)) head.cch = l;
  if (head.cch > 0) head.yInkTop = head.yBase - nHeadingDrop * u;
  return head;
}

int TitleUnit(const MonthGrid& g, int u) {
  const int m = std::min((g.top - g.y1 - nTitleBandUnits * u) / 10, g.w / nTitleUnitsPerWidth);
  return std::max(m - m % u - 1, UnitMin());
}

// The rows free for the title: a row below the month's top (clear of the canvas border, the same in every month)
// to a row clear of the heading.
struct TitleRoom {
  int yTop, yBottom;
};

TitleRoom RoomOfTitle(const MonthGrid& g, const Heading& head) {
  const int upp = gi.nUnitsPerPixel;
  return {g.y1 + upp, head.yInkTop - 2 * upp};
}

bool FTitleRoom(const MonthGrid& g, const Heading& head) {
  const TitleRoom room = RoomOfTitle(g, head);
  return nCharDescent * UnitMin() <= room.yBottom - room.yTop;
}

// The heading 3 units above the grid; where the band is too low for it and the title, the heading closes up on
// the grid, and then is left out.
Heading PlanHeading(const MonthGrid& g, int u) {
  Heading head = HeadingWithGap(g, u, nHeadingGap * u, true);
  if (FTitleRoom(g, head)) return head;
  head = HeadingWithGap(g, u, gi.nUnitsPerPixel, false);
  if (FTitleRoom(g, head)) return head;
  return Heading{u, 0, g.top, g.top};
}

// The month's name and year, centred in the band above the heading, at a unit and in a form that fit it.
void DrawMonthTitle(const MonthGrid& g, const Heading& head) {
  const TitleRoom room = RoomOfTitle(g, head);
  int tu = TitleUnit(g, head.unit);
  while (tu > UnitMin() && nCharDescent * tu > room.yBottom - room.yTop) tu--;
  if (nCharDescent * tu > room.yBottom - room.yTop) return;
  const std::string rgsz[] = {SzPrintf("%s, %d", szMonth[g.month], g.year),
                              SzPrintf("%.3s %d", szMonth[g.month], g.year), SzPrintf("%.3s", szMonth[g.month])};
  const int yWanted = g.y1 + (g.top - g.y1 - nTitleBandUnits * head.unit) / 2 - nTitleDrop * tu;
  const int yTop = std::clamp(yWanted, room.yTop, room.yBottom - nCharDescent * tu);
  for (const std::string& sz : rgsz)
    if (FFitsCentred(static_cast<int>(sz.size()), tu, g.w)) {
      const int unitSaved = gi.nGlyphUnit;
      gi.nGlyphUnit = tu;
      DrawColor(gi.kInk);
      DrawSz(sz, g.x1 + g.w / 2, yTop, dtTop | dtScale);
      gi.nGlyphUnit = unitSaved;
      return;
    }
}

void DrawWeekdayHeading(const MonthGrid& g, const Heading& head) {
  if (head.cch == 0) return;
  const int unitSaved = gi.nGlyphUnit;
  gi.nGlyphUnit = head.unit;
  DrawColor(kRainbowB[kWeekdayHeading]);
  for (int d = 0; d < cWeekdays; d++) {
    const std::string sz = head.cch > cchShortDay ? std::string(szDay[d]) : SzPrintf("%.*s", head.cch, szDay[d]);
    DrawSz(sz, g.left + d * g.c + g.c / 2, head.yBase, dtScale | dtBottom);
  }
  gi.nGlyphUnit = unitSaved;
}

void DrawGridLines(const MonthGrid& g) {
  DrawColor(kRainbowB[kGridLines]);
  for (int i = 0; i <= cWeekdays; i++) DrawDash(g.left + i * g.c, g.top, g.left + i * g.c, g.top + g.rows * g.q, 0);
  for (int i = 0; i <= g.rows; i++) DrawDash(g.left, g.top + i * g.q, g.left + cWeekdays * g.c, g.top + i * g.q, 0);
}

// Where a day number of l characters goes in its cell: the offset of DrawSz's point from the cell's corner, with
// the number's flags; fShown is false when it does not fit.
struct NumberPlace {
  bool fShown;
  int dx, dy, flags;
};

NumberPlace PlaceOfNumber(const MonthGrid& g, int l, int u) {
  const int upp = gi.nUnitsPerPixel;
  if (gs.fModifiedForm && !gs.fAspectGlyphs) {
    // Centred in the cell, its middle a unit below the cell's.
    const int yTop = g.q / 2 + u - nTitleDrop * u;
    const int xHalf = cchPerUnit * u * l / 2 - u;  // Half the ink's width.
    if (xHalf + upp <= g.c / 2 && yTop >= upp && yTop + nCharHeight * u <= g.q - upp)
      return {true, g.w / 16, g.q / 2 + u, dtScale};
  }
  // From the top left corner, moved in where the cell is narrow or low.
  const int dx = std::min(nNumberLeft * u, g.c - upp - cchPerUnit * u * l + u);
  const int dy = std::min(nNumberTop * u, g.q - upp - nCharHeight * u);
  return {dx + u >= upp && dy >= upp, dx, dy, dtLeft | dtTop | dtScale};
}

int DayNumberColour(const MonthGrid& g, int day, int col) {
  if (FChartDay(g.month, day, g.year)) return kRainbowB[kChartDay];
  if (col == 0 || col == cWeekdays - 1) return kRainbowB[kWeekend];
  return gi.kLight;
}

// The day numbers in their cells, Sunday to Saturday a row, each cell's corner stored in the month's cells.
void DrawDayNumbers(const MonthGrid& g, int u, MonthCells* cells) {
  while (u > UnitMin() && nCharHeight * u + 2 * gi.nUnitsPerPixel > g.q) u--;
  const int unitSaved = gi.nGlyphUnit;
  gi.nGlyphUnit = u;
  cells->box.fill(nNoCell);
  cells->yClear = 0;
  const int cDays = DayInMonth(g.month, g.year);
  int col = std::clamp(g.first, 0, cWeekdays - 1), row = 0;
  for (int day = 1; day <= cDays && day <= cDayMax; day = AddDay(g.month, day, g.year, 1)) {
    const int xc = g.left + col * g.c, yc = g.top + row * g.q;
    cells->box[2 * day] = xc;
    cells->box[2 * day + 1] = yc;
    const std::string sz = SzPrintf(gs.fShowChartInfo ? "%2d" : "%d", day);
    const NumberPlace at = PlaceOfNumber(g, static_cast<int>(sz.size()), u);
    if (at.fShown) {
      DrawColor(DayNumberColour(g, day, col));
      DrawSz(sz, xc + at.dx, yc + at.dy, at.flags);
      const int yInkTop = (at.flags & dtTop) != 0 ? at.dy : at.dy - nTitleDrop * u;
      cells->yClear = std::max(cells->yClear, yInkTop + nCharHeight * u + gi.nUnitsPerPixel);
    }
    if (++col >= cWeekdays) {
      col = 0;
      row++;
    }
  }
  gi.nGlyphUnit = unitSaved;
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
  const int unitSaved = gi.nGlyphUnit;
  const MonthGrid g = GridOfMonth(month, x1, y1, x2, y2);
  const Heading head = PlanHeading(g, HeadingUnit(g, std::max(unitSaved, UnitMin())));
  DrawMonthTitle(g, head);
  DrawWeekdayHeading(g, head);
  DrawGridLines(g);
  MonthCells cells;
  DrawDayNumbers(g, head.unit, &cells);
  if (gs.fAspectGlyphs) {
    gi.nGlyphUnit = gi.nTextHalfStep;
    cells.box[0] = g.c;
    cells.box[1] = g.q;
    SearchMonth(month, g.year, &cells);
  }
  gi.nGlyphUnit = unitSaved;
}

int DrawCalendarAspect(const InDayInfo* event, int position, int count, int voidSeconds) {
  if (pCells == nullptr || event == nullptr) return 0;
  const InDayInfo& e = *event;
  if (e.nDay < 1 || e.nDay > cDayMax) return 0;
  const CalendarBox& box = pCells->box;
  const int t = gi.nTextStep, c = box[0], q = box[1];
  const int L = box[2 * e.nDay], T = box[2 * e.nDay + 1];
  if (L == nNoCell || T == nNoCell) return 0;  // A day the month drawn does not have.
  const int R = L + c + t * 3 / 2;
  const int y = T + q + t * 3 / 2 - (count - position) * 5 * t;
  // The line's top stays below the day number; the oldest events of a full day are the ones left out.
  if (y - t * 5 / 2 <= T + pCells->yClear || R - t * 35 / 2 <= L) return 0;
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
