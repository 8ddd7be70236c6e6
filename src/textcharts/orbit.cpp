// The positions of the objects in space around the chart's central body.
#include <cmath>

#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/format.h"
#include "core/text/output.h"
#include "textcharts/charts.h"

namespace {

constexpr double rAuPerLightYear = 63241.07708427;

// Objects without a place in space of their own: Fortune, Vertex, East Point and the cusps; with the built-in
// formulas also the Moon and the nodes, whose vectors those formulas do not give.
bool FSkipped(int obj) {
  if (obj >= objFortune && obj <= objLastCusp) return true;
  return !us.fUseEphemFiles && (obj == objMoon || obj == objNorthNode || obj == objSouthNode);
}

// The note after an object's numbers: its place in its family of objects.
void PrintFamilyNote(int obj) {
  if (FUranian(obj) && obj >= objCupido)
    PrintF("  Uranian #%d", obj - objCupido + 1);
  else if (obj >= objEris && obj <= objLastDwarf)
    PrintF("  Dwarf #%d", obj - objEris + 1);
  else if (FMoonObj(obj))
    PrintF("  Moon #%d", obj - objFirstMoon + 1);
  else if (FCob(obj))
    PrintF("  COB #%d", obj - objFirstCob + 1);
}

void PrintCoordinates(int obj, double rScale, bool fMetric) {
  const PT3R& pt = space[obj];
  double x = pt.x / rScale, y = pt.y / rScale, z = pt.z / rScale;
  double len = std::sqrt(x * x + y * y + z * z);
  if (fMetric) len *= rKmPerAU;
  if (is.fShowSeconds)
    PrintF(" %12.7f %12.7f %12.7f %12.7f", x, y, z, len);
  else
    PrintF(" %8.3f %8.3f %8.3f %8.3f", x, y, z, len);
}

void PrintNamePosition(int obj) {
  AnsiColor(kObjA[obj]);
  PrintF("%-4.4s:  ", szObjDisp[obj].c_str());
  PrintZodiac(cp0.rgObjLon[obj]);
  AnsiColor(kObjA[obj]);
}

}  // namespace

void ChartOrbit() {
  const char* b = is.fShowSeconds ? " " : "";
  PrintF("Body   %s%sAzimuth%s%s   ", b, b, b, b);
  PrintF("%s%sX axis%s%s   %s%sY axis%s%s   %s%sZ axis%s%s   %s%sLength\n", b, b, b, b, b, b, b, b, b, b, b, b, b, b);
  for (int k = 0; k < cObjNoStar; k++) {
    int obj = rgobjList[k];
    if (!FValidObj(obj) || ignore[obj] || FSkipped(obj)) continue;
    PrintNamePosition(obj);
    PrintCoordinates(obj, 1.0, us.fMetricUnits != 0);
    if (!is.fShowSeconds) PrintFamilyNote(obj);
    PrintSz("\n");
  }
  if (us.nStarMode != 0) {
    for (int k = objFirstStar; k <= objLastStar; k++) {
      int obj = rgobjList[k];
      if (!FStar(obj) || ignore[obj]) continue;
      PrintNamePosition(obj);
      PrintCoordinates(obj, rAuPerLightYear, false);
      if (!is.fShowSeconds) PrintF("  Star #%2d", k - objFirstStar + 1);
      PrintF(" %5.2f\n", rStarBright[obj - objFirstStar + 1]);
    }
  }
  AnsiColor(kNormal);
}
