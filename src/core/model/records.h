// The chart records: the time and place of each chart, the positions computed for it, and the points in space.
#pragma once

#include <array>
#include <string>

#include "core/model/consts.h"

// A point or vector in three dimensions. For objects: astronomical units, x toward 0 Aries, z toward the ecliptic
// north pole, relative to the chart's centre object.
struct PT3R {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

// The time and place of one chart. Zone and longitude count west as positive. A zone of 24 means local mean
// time, a daylight offset of 24 that the offset is looked up in the time-zone database, and a month of -1 that the
// positions were given rather than cast.
struct ChartInfo {
  int nMonth = 1;
  int nDay = 1;
  int nYear = 2000;
  double rTime = 0.0;       // Hours after local midnight.
  double rDaylight = 0.0;   // Hours of daylight saving.
  double rZone = 0.0;       // Hours west of Greenwich.
  double rLongitude = 0.0;  // Degrees west.
  double rLatitude = 0.0;   // Degrees north.
  std::string szName;
  std::string szPlace;
};

inline constexpr int monthPositionsGiven = -1;  // ChartInfo::nMonth of a chart whose positions were given.
inline constexpr double rZoneLMT = 24.0;        // ChartInfo::rZone meaning local mean time.
inline constexpr double rDstAuto = 24.0;        // ChartInfo::rDaylight meaning "look it up".

// The positions of one chart. Longitudes in degrees 0..360, speeds in degrees (or AU) per day.
struct ChartPoints {
  std::array<double, cObj> rgObjLon{};       // Zodiac longitude.
  std::array<double, cObj> rgObjLat{};       // Ecliptic latitude (or declination where a display asks).
  std::array<double, cObj> rgObjDir{};       // Speed in longitude.
  std::array<double, cObj> rgObjDirY{};      // Speed in latitude.
  std::array<double, cObj> rgObjDirL{};      // Speed in distance.
  std::array<double, cSign + 1> rgCusp{};    // House cusps 1..12.
  std::array<double, cSign + 1> rgCusp3D{};  // House cusps 1..12 placed in three dimensions.
  std::array<int, cObj> rgObjHouse{};        // House 1..12 of each object.
};

// Chart slots. ciMain is chart 1 as shown (a copy of ciCore made before casting), ciTwin to ciHexa charts 2 to 6.
extern ChartInfo ciCore, ciMain, ciTwin, ciThre, ciFour, ciFive, ciHexa, ciTran, ciSave, ciGreg;
extern std::array<ChartInfo*, cChartSlot + 1> rgpci;  // rgpci[0] = &ciCore, rgpci[1..6] = &ciMain..&ciHexa.

extern ChartPoints cp0, cp1, cp2, cp3, cp4, cp5, cp6;
extern std::array<ChartPoints*, cChartSlot + 1> rgpcp;  // rgpcp[i] = &cp<i>.

extern std::array<PT3R, cObj> space;  // Rectangular coordinates of each object, AU.
// Forced positions: 0 none; above 0 a forced longitude plus 360; below 0 the bitwise complement of a * cObj + b
// for the midpoint of objects a and b.
extern std::array<double, cObj> force;
extern std::array<int, cObj> rgobjList;  // Display order of the objects.

// Encoding of a midpoint forced with -Fm. The base is the number of objects, so that every pair decodes uniquely.
inline constexpr double RForceMidpoint(int obj1, int obj2) {
  return static_cast<double>(~(obj1 * cObj + obj2));
}
