// The rising and setting chart: the chart's year at its place, one band of rows a day, the hours from left to
// right, each pixel coloured by which of up to three objects stand above the horizon at that moment.
#pragma once

// 1 always.
int XChartRising();
