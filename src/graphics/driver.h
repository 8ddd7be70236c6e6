// The graphics driver: shows the chart just cast as a graphic on the window or in a file.
#pragma once

// The sidebar of chart information is this many text steps wide.
inline constexpr int cSidebarSteps = 80;

// The side in pixels of the aspect grid's canvas: one cell a shown object (or gs.nAspectGridCells), and a row of
// headings in a relationship grid. Keeps the cell count in gi.nGridCellCount.
int GridCanvasSide();
// Whether the chart mode keeps a square canvas (the aspect grid is square by its cell count).
bool FSquareMode(int mode);
// Whether the chart mode has a sidebar: the wheels, the sectors and the flat sphere.
bool FSidebarMode(int mode);
// Width in pixels of the current mode's sidebar, 0 when the mode has none or it is not shown (-v0 or
// -Xt off).
int SidebarWidth();
// The text size from the text scale (its percent / 50, made even while the built-in font draws the text), and
// the text steps in the current device units.
void SetTextSize();
// The device units per pixel, the glyph unit and the text size of the current device and settings.
void SetUnits();

// 1 when the chart was shown or written, 0 when the device could not be set up (the display is abandoned).
int FActionX();
// The graphic chart mode the chart-type flags ask for.
int DetectGraphicsChartMode();
// Height in device units of the band that the header line takes at the bottom of the page: the line is drawn
// one text step and a pixel above the bottom and erases its cell.
int HeaderBandHeight();
// Opens the output file, asking for a name when none was given; 0 under the file-output lock or at the end of
// input.
int BeginFileX();
// Writes the canvas or buffer to the open file and closes it; a write error is reported through PrintError.
void EndFileX();
