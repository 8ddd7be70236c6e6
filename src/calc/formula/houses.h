// The seven spherical house systems of the built-in formula engine. Each reads the angles, is.rRAMC and
// is.rObliquity that the engine's time routines set, and writes cusps 1..12 of cp0 (zodiac longitudes, zodiac offset
// included). Nothing here refuses a latitude: ComputeHouses keeps Placidus and Koch out of the polar circles.
#pragma once

void HousePlacidus();
void HouseKoch();
void HouseCampanus();
void HouseMeridian();
void HouseRegiomontanus();
void HouseMorinus();
void HouseTopocentric();

// One Placidus cusp, unshifted longitude in degrees: offset is the distance from the RAMC in degrees (30 for the
// eleventh cusp...), divisor 3 or 1.5 the part of the semi-arc, upper true above the horizon. Ten iterations.
double CuspPlacidus(double offset, double divisor, bool upper);

// One Topocentric cusp, unshifted longitude in degrees, for a house-circle offset in degrees and a pole height in
// radians.
double CuspTopocentric(double offset, double poleHeight);
