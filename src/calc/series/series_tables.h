// Coefficient tables of the Series engine. The perturbation lists, the lunar rows beyond the classical ones and the
// yearly Delta T were fitted to the Swiss Ephemeris over 1800-2200 by tools/fit-series-tables (the source file is
// generated); the mean elements are those of the theory.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int cSeriesRows = 5;      // Earth, Moon, Mercury, Venus, Mars.
inline constexpr int cElementValues = 21;  // a, P, epoch, L0..L3, peri0..peri3, e0..e2, node0..node3, i0..i2.
inline constexpr int cLunarTerms = 93;
inline constexpr int nDeltaTFirstYear = 1637;
inline constexpr int nDeltaTLastYear = 2000;
inline constexpr int cDeltaTYears = nDeltaTLastYear - nDeltaTFirstYear + 1;
inline constexpr int nKorEnd = 99;  // The j of the row that ends a perturbation list.

// Columns of a row of pd.
enum {
  pdAxis = 0,        // Semi-major axis, AU.
  pdPeriod = 1,      // Sidereal period, days.
  pdEpoch = 2,       // Engine day of the elements.
  pdLongitude = 3,   // Mean longitude: L0 (degrees), L1 (degrees per day), L2, L3 (seconds of arc per century^n).
  pdPerihelion = 7,  // Longitude of perihelion: degrees, then seconds of arc per century^n.
  pdEccentricity = 11,
  pdNode = 14,
  pdInclination = 18,
};

// One perturbation term: amplitude * cos(phase - (j * sa[k] + i * M)) of the longitude and of log10 of the radius.
struct Kor {
  int j;            // Multiplier of the disturbing mean anomaly sa[k]; 99 ends a list.
  int i;            // Multiplier of the disturbed body's own mean anomaly.
  double lonAmp;    // Seconds of arc.
  double lonPhase;  // Degrees.
  int64_t radAmp;   // Units of 1e-9 in log10 of the radius vector.
  double radPhase;  // Degrees.
  int k;            // Index into the disturbing mean anomalies.
};

// One lunar term: multipliers of the Moon's mean anomaly l, the Sun's l', the argument of latitude F and the
// elongation D; coefficients in seconds of arc.
struct LunarTerm {
  int l, ls, f, d;
  double lon;  // Longitude (sine).
  double lat;  // Argument of latitude (sine).
  double par;  // Parallax (cosine).
};

extern const std::array<std::array<double, cElementValues>, cSeriesRows> pd;
extern const std::array<Kor, 87> earthkor;
extern const std::array<Kor, 25> mercurykor;
extern const std::array<Kor, 23> venuskor;
extern const std::array<Kor, 63> marskor;
extern const std::array<LunarTerm, cLunarTerms> m45;
extern const std::array<int16_t, cDeltaTYears> dt;  // Hundredths of a second at the start of each year.
