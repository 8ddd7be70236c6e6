// The graphic calendar: the chart's month, or the twelve months of its year, as grids of day cells, with the
// events of the search within a day drawn into their cells when aspect glyphs are on.
#pragma once

struct InDayInfo;

void XChartCalendar();
// One month of the year of ciMain in the rectangle (x1, y1)-(x2, y2).
void DrawCalendar(int month, int x1, int y1, int x2, int y2);
// One event in its day cell while a month is drawn: position counts from 1 within the day's events, count is their
// number plus 1, voidSeconds -1 when the event starts no void-of-course period. 0 when it does not fit the cell.
int DrawCalendarAspect(const InDayInfo* event, int position, int count, int voidSeconds);
