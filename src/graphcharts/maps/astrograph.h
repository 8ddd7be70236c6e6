// The astro-graph: over the flat world map, the places where each object stands on an angle at the chart
// moment. Vertical lines where it culminates (MC) or anti-culminates (IC), curves where it rises or sets,
// between latitudes 60 south and 75 north, with glyph labels in bands above and below.
#pragma once

// The map column x (degrees from the left edge, 0..360) at which a sky point of right ascension ra stands on
// the meridian at the chart moment, for a map turned by rotation degrees.
double RAstroGraphColumn(double ra, double rotation);

// Draws the astro-graph over the map that DrawMap(0, 0, rotation) has drawn.
void XChartAstroGraph();
