// The esoteric Ray graph (mode 9, -7): how the strengths of the seven Rays change over the chart's month (or
// its year with -Ey), one column a Ray and one for their average, time running down the page.
#pragma once

#include "graphics/records.h"

// Casts the chart once per sampled day, scores it and draws the Ray strengths; leaves ciCore equal to ciMain and
// the chart cast again.
void XChartEsoteric();

// One pixel of an ordered dither at level (0..9) of pattern 0..3: set to the ink or paper colour on the bitmap,
// or without one drawn when on and left alone when off.
void DrawPointDither(Bitmap* bitmap, int x, int y, int level, int pattern);
