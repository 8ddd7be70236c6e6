// Coefficient tables of the built-in formula engine, fitted to the Swiss Ephemeris over 1800-2200 by
// tools/fit-formula-tables (the source file is generated).
#pragma once

#include <array>

inline constexpr int cElementRows = 22;     // Earth, Mercury to Pluto, Chiron, Ceres, Pallas, Juno, Vesta, Uranians.
inline constexpr int cElementColumns = 16;  // M0 M1 M2, e0 e1 e2, a, w0 w1 w2, node0 node1 node2, i0 i1 i2.
inline constexpr int cErrorBodies = 5;      // Jupiter to Pluto.
inline constexpr int cErrorData = 249;

// Column of the first coefficient of each element in a row of rgoe.
enum {
  elemMeanAnomaly = 0,
  elemEccentricity = 3,
  elemSemiMajorAxis = 6,
  elemPerihelion = 7,  // Argument of perihelion.
  elemNode = 10,
  elemInclination = 13,
};

// Mean orbital elements: each element is x0 + x1 T + x2 T^2, T in Julian centuries from Julian date 2415020
// (universal time), angles in degrees, the semi-major axis in AU. Row 0 is the Earth, rows 1 to 13 objects 3 to 15,
// rows 14 to 21 objects 35 to 42 (circular orbits in the ecliptic). Changeable by a -Y switch.
extern std::array<std::array<double, cElementColumns>, cElementRows> rgoe;

// Periodic corrections of the heliocentric rectangular positions of Jupiter to Pluto, in AU. Per body, for y, x and
// z in that order: c0 c1 c2 (of T), then (amplitude, rate in degrees per century, phase in degrees) triples, as many
// as cErrorCount (one fewer for z; Jupiter has no z block). iErrorOffset gives the start of each body's block.
extern const std::array<double, cErrorData> rErrorData;
extern const std::array<int, cErrorBodies> cErrorCount;
extern const std::array<int, cErrorBodies> iErrorOffset;
