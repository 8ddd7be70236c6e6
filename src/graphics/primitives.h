// Device-independent drawing primitives. Coordinates are integer device units, origin at the top left, y down.
// Every primitive draws on the window when gi.fToFile is 0, else on the file device of the chart.
#pragma once

// The device the primitives draw on now: gdevWindow, or the file device fixed when the chart began.
int DeviceNow();
// The bitmap file style of the chart being drawn, fixed like the device.
char BitmapStyleNow();
// True while the bitmap device writes a two-level file (X11 bitmap, monochrome ASCII art, 1-bit BMP).
bool FTwoLevelBitmap();

void DrawColor(int k);  // Palette index 0..15 (the wireframe also takes gray levels above 15).
void DrawPoint(int x, int y);
void DrawSpot(int x, int y);
void DrawBlock(int x1, int y1, int x2, int y2);  // Filled, corners included.
void DrawBox(int x1, int y1, int x2, int y2, int tx, int ty);
void DrawDash(int x1, int y1, int x2, int y2, int n);  // n = 0 solid; n > 0 one point then n skipped.
inline void DrawLine(int x1, int y1, int x2, int y2) {
  DrawDash(x1, y1, x2, y2, 0);
}
// A line on a map wrapping between xmin and xmax; a negative xmin marks a map whose lines cross the seam rightward.
void DrawWrap(int x1, int y1, int x2, int y2, int xmin, int xmax);
// Draws the part of the line inside the rectangle. With out-pointers: 1 and the end that lies on a bound.
int FDrawClip(int x1, int y1, int x2, int y2, int xl, int yl, int xh, int yh, int dash, int* px = nullptr,
              int* py = nullptr);
// Ellipse inscribed in the box or an arc of it, turned by tilt; angles in degrees.
void DrawArc(int x1, int y1, int x2, int y2, double tilt, double start, double end);
inline void DrawCircle(int x1, int y1, int x2, int y2) {
  DrawArc(x1, y1, x2, y2, 0.0, 0.0, 360.0);
}
void DrawEllipse2(int x1, int y1, int x2, int y2);  // Filled ellipse inscribed in the box.
// The disc in the box lit at phase 0..1 (0.5 full), the terminator turned by angle degrees; ka lit, kb dark.
void DrawCrescent(int x1, int y1, int x2, int y2, double phase, double angle, int ka, int kb);
// Flood fill of the paper-coloured area around (x, y): on the true-colour canvas with colour value kv, else with
// the twin (kPen XOR 8) of the pen. File devices only.
void DrawFill(int x, int y, int kv);
void DrawClearScreen();  // Starts the page and fills it with the paper colour.
