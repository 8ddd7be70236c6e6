// The graphic ephemeris: the path of every shown object over a month, a year or several years; time runs down,
// zodiac longitude (or declination in parallel mode) across.
#pragma once

void XChartEphemeris();
