// Casting: the one operation that turns the time and place of ciCore into a chart in cp0, space and is.
#pragma once

#include <array>

#include "core/model/consts.h"

// Casts the chart of ciCore with the settings of us and returns T, the moment of the objects in Julian centuries
// from Julian date 2415020 (universal time). context: 1 the main chart, 1..6 a relationship slot, 0 an auxiliary
// cast, -1 a sample of a search. ciCore is the same on return as on entry.
double CastChart(int context);

// Lifts the marks of objects the ephemeris failed to place (fRestrictFailed), so the next chart tries them again.
// Called before the casts of one new chart or relationship set; casts after it add their failures to the marks.
void ClearFailedObjects();

// Positions given in place of a cast (-YF lines, old-style positions files). Each object given is noted; a chart
// of given positions leaves out every object it was not given, as the cast that wrote them had left them out.
// Clearing starts a new set of given positions.
void ClearPositionsGiven();
void NotePositionGiven(int obj);

// Whether the charts cast since ClearFailedObjects lost every planet the user asked for to the ephemeris (the Sun
// and Mercury to Pluto, the centre aside): such a chart holds nothing worth showing.
bool FNoPlanetPlaced();

// Puts back into rgf the restrictions saved before some casts, keeping the marks of the objects they failed to place.
void RestoreRestrictions(std::array<unsigned char, cObj>& rgf, const std::array<unsigned char, cObj>& rgfSaved);
