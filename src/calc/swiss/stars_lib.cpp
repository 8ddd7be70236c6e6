/*
 * Looks up each built-in star in the library's catalogue and stores the result under its star
 * number i and its object number, objFirstStar + i - 1. The init pass records reference distances
 * and magnitudes; later passes scale magnitudes against them, so init has to come first. A star
 * whose position fails is reported and skipped, keeping its earlier values.
 */
#include "calc/swiss/stars_lib.h"

#include <swephexp.h>

#include <array>
#include <cmath>
#include <cstring>

#include "calc/swiss/ephem_lib.h"
#include "calc/swiss/library.h"
#include "core/base/angles.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"

namespace {

// The name to look up for star i (1..47), in a buffer with room for the catalogue text that the library writes back.
void SearchName(int i, SwissText& name) {
  // The buffer starts zeroed and its last byte is left alone, so the name is always terminated.
  std::strncpy(name.Data(), SzStarName(i), name.rgch.size() - 1);
}

void FillCatalogueValues(int i, const std::array<double, 6>& xx, SwissText& name) {
  rStarDist[i] = rStarDistDef[i] = xx[2];
  double mag = 0.0;
  SwissText serr;
  if (swe_fixstar2_mag(name.Data(), &mag, serr.Data()) < 0) SwissReportError(serr.Text());
  rStarBright[i] = rStarBrightDef[i] = mag;
}

void PlaceStar(int i, const std::array<double, 6>& xx) {
  const int obj = objFirstStar + i - 1;
  const double lon = Mod(xx[0] + us.rZodiacShift), lat = xx[1], d = xx[2];
  cp0.rgObjLon[obj] = lon;
  cp0.rgObjLat[obj] = lat;
  cp0.rgObjDir[obj] = xx[3];
  if (!us.fSiderealZodiac && us.fRelativeSpeed) cp0.rgObjDir[obj] /= rPrecessionPerDay;
  const double l = lon * rDegRad, b = lat * rDegRad;
  space[obj] = {d * std::cos(b) * std::cos(l), d * std::cos(b) * std::sin(l), d * std::sin(b)};
  double mag = rStarBrightDef[i];
  // Apparent brightness falls with the square of distance: at twice the reference distance the
  // magnitude grows by 5 * log10(2), about 1.5. A zero reference distance cannot be a divisor, so
  // the catalogue magnitude stays.
  if (us.fStarMagByDist && rStarDistDef[i] != 0.0)
    mag += 5.0 * std::log10((us.fStarMagAbsolute ? rTenParsecsAU : d) / rStarDistDef[i]);
  rStarBright[i] = mag;
  rStarDist[i] = d;
  if (kObjU[objStarsEntry] > colorWhite) kObjA[obj] = mag < 1.0 ? kRainbowA[2] : kMainA[4];
}

}  // namespace

void SwissComputeStars(double T, int init) {
  SwissEnsurePath();
  const double jd = T * rDaysCentury + rJD1900;
  const int32_t flags = init ? (SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_HELCTR) : SwissStarFlags();
  // The reference pass uses a fixed epoch and centre, so its values do not depend on the chart's
  // moment.
  const double moment = init ? rJ2000 : jd + SwissDeltaT(jd);
  for (int i = 1; i <= cStar; i++) {
    const int obj = objFirstStar + i - 1;
    if (!init && ignore[obj] && obj != us.objCentral) continue;
    SwissText name;
    SearchName(i, name);
    std::array<double, 6> xx{};
    SwissText serr;
    if (swe_fixstar2(name.Data(), moment, flags, xx.data(), serr.Data()) < 0) {
      SwissReportError(serr.Text());
      continue;
    }
    if (init)
      FillCatalogueValues(i, xx, name);
    else
      PlaceStar(i, xx);
  }
}
