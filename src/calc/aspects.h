// Aspects between objects, parallels of declination, and the aspect grid of one chart or of two.
#pragma once

#include <array>
#include <cstdint>

#include "core/model/consts.h"

// One chart's (or two charts') aspects and midpoints. Aspect cells: the aspect 1..18 (in parallel mode 1 the
// parallel, 2 the contraparallel) and the orb in seconds of arc, signed. Diagonal: the sign 1..12 and the minutes
// of arc within it. Midpoint cells: the sign and the seconds of arc within it. Name 0 marks an empty cell.
struct AspectGrid {
  std::array<std::array<uint8_t, cObj>, cObj> rgGridNam;
  std::array<std::array<int32_t, cObj>, cObj> rgGridVal;
};

// The grid of the last fill, allocated on first use and kept for the run; null until then.
extern AspectGrid* grid;

// Whether aspect asp may be looked for between o1 and o2; a negative asp asks for the parallel form of |asp|.
bool FAcceptAspect(int o1, int asp, int o2);

// The first accepted aspect within orb between object a (arrays A) and object b (arrays B), or 0. The orb (degrees)
// is positive when wider than exact; with -ga its sign says applying (negative) or separating.
int GetAspect(const double* lonA, const double* lonB, const double* latA, const double* latB, const double* speedA,
              const double* speedB, int b, int a, double* orb);

// Declination of a stored position of the chart just cast, degrees, or the latitude it stands for with -AP (with
// -AP and declinations shown, the ecliptic latitude of a stored declination): the value that parallels compare.
double DeclinationOf(double lon, double lat);

// The parallel (1) or contraparallel (2) of declination between a and b, or 0. The third and fourth arrays hold
// the latitudes (or declinations) and the fifth and sixth their speeds.
int GetParallel(const double* lonA, const double* lonB, const double* latA, const double* latB, const double* speedA,
                const double* speedB, int b, int a, double* orb);

// Allocates the grid if needed; false when it cannot be had.
bool FEnsureGrid();

// Fills the grid for cp0: aspects above the diagonal, or below it with lowerAspects, midpoints in the other half.
bool FCreateGrid(int lowerAspects);

// Fills the grid for cp1 against cp2: cell (object of cp2, object of cp1) holds their aspect, or with midpoints
// their midpoint.
bool FCreateGridRelation(int midpoints);
