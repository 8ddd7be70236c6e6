// Casting: the one operation that turns the time and place of ciCore into a chart in cp0, space and is.
#pragma once

// Casts the chart of ciCore with the settings of us and returns T, the moment of the objects in Julian centuries
// from Julian date 2415020 (universal time). context: 1 the main chart, 1..6 a relationship slot, 0 an auxiliary
// cast, -1 a sample of a search. ciCore is the same on return as on entry.
double CastChart(int context);
