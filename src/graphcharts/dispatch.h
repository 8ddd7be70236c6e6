// The graphic chart dispatcher: draws one whole graphic chart of the current mode on the open device.
#pragma once

// Clears the page, draws the background picture, hands over to the drawer of gi.nGraphMode and ends with the
// header line and the border.
void DrawChartX();
// The lowest row plus one that a chart of the current mode may draw on: the top of the header band, or the page
// height when the chart has no header line.
int YChartBottom();
