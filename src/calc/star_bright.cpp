/*
 * Refills the four star tables when the star source changes; entry 0 of rStarBrightDef, which no
 * star uses, remembers which source filled them last.
 */
#include "calc/star_bright.h"

#include "calc/swiss/stars_lib.h"
#include "core/model/settings.h"
#include "core/model/tables.h"

namespace {

constexpr double rSourceLibrary = 1.0;  // Marks in entry 0 of rStarBrightDef.
constexpr double rSourceBuiltIn = 0.0;

}  // namespace

void EnsureStarBright() {
  bool fLibrary = us.fUseEphemFiles && !us.fUseSeries && !us.fFormulaStars;
  double rSource = fLibrary ? rSourceLibrary : rSourceBuiltIn;
  if (rStarBrightDef[0] == rSource) return;
  rStarBrightDef[0] = rSource;
  // Stars count from 1, so the fill never overwrites the mark in entry 0.
  for (int i = 1; i <= cStar; i++) {
    rStarDist[i] = rStarDistDef[i] = rStarDistDefault;
    rStarBright[i] = rStarBrightDef[i] = rStarBrightFormula[i];
  }
  if (fLibrary) SwissComputeStars(0.0, 1);
}
