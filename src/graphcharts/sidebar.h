// The column of text at the right of the wheel-type charts: program and version, the time and place of each chart
// shown, the chart settings, the house cusps, every shown object and star, and the element counts.
#pragma once

#include <string>

#include "core/model/records.h"

// The width in device units (cSidebarSteps text steps) that the wheel-type charts take off gs.nPixelsX for the
// sidebar and DrawSidebar gives back: 0 when chart information is off
// or the sidebar is dropped (-v0).
int NSidebarWidth();

// The character mode of sidebar and header text: the Latin-1 degree sign, or plain ASCII for system fonts on
// the vector devices.
int NCharModeGraphics();

// Takes the sidebar's width off the canvas for the life of the value, and puts the whole width back at the end
// whatever the chart's command lines did meanwhile.
struct SidebarRoom {
  int nWidthFull;
  SidebarRoom();
  ~SidebarRoom();
  SidebarRoom(const SidebarRoom&) = delete;
  SidebarRoom& operator=(const SidebarRoom&) = delete;
};

// The text cursor every sidebar line goes through. With text: prints it at the cursor in colour k and moves on
// (along the line when fContinue is set, else to the next line); lines starting at or below the last row are
// dropped. Returns the current line's y.
int DrawPrint(const std::string& sz, int k, bool fContinue);
// Moves the cursor: sets it to (x, y) when y >= 0, else moves it right by x.
int DrawPrintMove(int x, int y);

// Prints a zodiac position in the colour of its sign.
int DrawZodiac(double lon, bool fContinue);

// The block of one chart: title (may be empty), name, date, time and zone, place, co-ordinates; with fFull also
// the lines on the chart settings.
void DrawInfo(const ChartInfo& ci, const char* szTitle, bool fFull);

// The corner decorations and the sidebar; called last by the wheel-type charts. Restores the canvas width.
void DrawSidebar();
