// The graphic aspect graph (fTransit 0: aspects among the objects of the moment) and transit graph (fTransit 1:
// transiting objects to the chart's), over a day, a month, a year or several years; one row per aspect, one bar per
// pixel column, its height the aspect's strength.
#pragma once

void XChartTransit(int fTransit, int fProgressed);
