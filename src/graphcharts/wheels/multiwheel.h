// The wheels of several charts around one zodiac: the bi-wheel of two charts (comparison, transits, progressions)
// and the multi-wheel of three to six charts as concentric rings, chart 1 outermost.
#pragma once

// Chart 2 as the outer ring, chart 1 as the inner one, with the houses and rotation of chart 1.
void XChartWheelRelation();

// Charts 1..N (N = 3 to 6 by the relationship mode) from the outside in.
void XChartWheelMulti();
