// The graphics driver: shows the chart just cast as a graphic on the window or in a file.
#pragma once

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
