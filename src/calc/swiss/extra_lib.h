// Extra stars from the library's catalogue and numbered asteroids, delivered one at a time for the charts that
// show more than the built-in objects.
#pragma once

#include <string>

#include "core/model/records.h"

// One extra star or asteroid. Longitude and latitude are zodiac and ecliptic degrees after the harmonic, decan,
// dwad and navamsa options; the speed is degrees per day; ptSpace is in AU.
struct ExtraStar {
  double rLongitude = 0.0;
  double rLatitude = 0.0;
  double rSpeed = 0.0;
  double rMagnitude = 0.0;  // Visual magnitude, 999.99 for none; for asteroids a rank of brightness.
  PT3R ptSpace;
  std::string szRecord;       // Catalogue text (traditional name, a comma, designation), or the asteroid label.
  std::string szName;         // The traditional name.
  std::string szDesignation;  // The designation, or empty.
  std::string szDisplay;      // The name to show: szName when not empty, else szDesignation.
  int kiColor = -1;           // Colour index from the user's colour list; -1 the default colour.
};

inline constexpr double rNoMagnitude = 999.99;

// The next accepted star of the catalogue for T (Julian centuries from 1900, universal time): 1 when the record
// was filled, 0 at the end of the catalogue or on a library error. A null record starts over and gives 1.
int SwissComputeStar(double T, ExtraStar* star);

// The next asteroid between gs.nAsteroidLow and gs.nAsteroidHigh, counting down with backwards: 1 when the record
// was filled, 0 past the bounds or on a library error. A null record starts over and gives 1.
int SwissComputeAsteroid(double T, ExtraStar* star, int backwards);
