// House systems and house placement. Cusps are zodiac longitudes in degrees (zodiac offset included), read from
// and written to cp0; the angles come from is (Ascendant, Midheaven, East Point, Vertex, RAMC, obliquity).
#pragma once

// Fills cusps 1..12 for a house system from the angles in is and records the system used; may first turn the
// Ascendant or the Midheaven by 180 degrees. Placidus and Koch become Porphyry within the polar circles.
void ComputeHouses(int hsys);

// The program's own cusp routines, each writing cusps 1..12 of cp0.
void HouseEqualGeneric(double first);
void HousePorphyry();
void HouseSripati();
void HouseAlcabitius();
void HouseHarnoxSinusoidalDelta();
void HouseHarnoxSinusoidalRatio();

// Right ascension (0..360) and declination, degrees, of a zodiac longitude and ecliptic latitude of the chart just
// cast: the zodiac offset is taken off and the equator is that of the chart's longitudes (is.rObliquity).
void EclipticToEquatorial(double lon, double lat, double* ra, double* decl);

// A point of right ascension ra and declination decl seen in the frame whose equator is the celestial equator turned
// about the east-west line by tilt degrees, for a meridian of right ascension ramc: its longitude in that frame, 0..360
// counted from the east point through the north (so 90 is north on the horizon, 180 west), and its latitude. A tilt
// of 90 minus the geographic latitude gives azimuth and altitude; minus the latitude, the prime vertical; 0, the
// equator counted from the east.
void EquatorialToLocal(double ra, double decl, double ramc, double tilt, double* lon, double* lat);

// Azimuth and altitude, degrees, of a zodiac longitude and ecliptic latitude of the chart just cast, for a meridian
// of right ascension ramc and a geographic latitude (azimuth 0 east, 90 north, 180 west).
void EclToHoriz(double* azimuth, double* altitude, double lon, double lat, double ramc, double geolat);

// The house 1..12 of a point given by zodiac longitude and ecliptic latitude, degrees.
int NHousePlaceIn(double lon, double lat);

// The point's place 0..360 on the great circle of the three-dimensional mode (-c3 1 prime vertical, 2 horizon,
// 3 equator), counted like the houses from the eastern horizon.
double RHousePlaceIn3DCore(double lon, double lat);

// The three-dimensional house position 0..360: 30 degrees a house, the fraction through the house included.
double RHousePlaceIn3D(double lon, double lat);

// Three-dimensional cusps, then the house of every object 0..is.nObjectMax.
void ComputeInHouses();
