// The planetary moons chart: where the moons of Mars to Pluto stand from the chart's centre and from their planets,
// which of them cross their planet's disk or one another, and the aspects they make.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "calc/aspects.h"
#include "calc/cast.h"
#include "calc/cast_results.h"
#include "calc/eclipse.h"
#include "core/base/angles.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/format.h"
#include "core/text/output.h"
#include "textcharts/charts.h"
#include "textcharts/relation.h"
#include "textcharts/searches/common.h"

namespace {

constexpr int objFirstMoonPlanet = objMars;
constexpr int objLastMoonPlanet = objPluto;
// Per-planet records are indexed by p - objFirstMoonPlanet, so Mars is entry 0 and Pluto the last.
constexpr int cMoonPlanets = objLastMoonPlanet - objFirstMoonPlanet + 1;
constexpr double rQuarter = 90.0;
constexpr double rPercent = 100.0;
constexpr double rStrongPercent = 75.0;  // Lead and close values this far from 0 take the colour of their angle.
// Seconds of arc, so one band of orb is 2.5 degrees wide.
constexpr int nSecondsPerBand = 9000;
constexpr int nLastBand = 2;
constexpr int nPlainAspectLimit = 3;  // Without -B0 only the strongest aspects count.
constexpr int nCentricTitleSeconds = 22;
constexpr int nCentricTitle = 15;
constexpr char chBoxVertical = static_cast<char>(0xB3);

// One cast kept for the chart: positions and the vectors they came from.
struct MoonRecord {
  ChartPoints cp;
  std::array<PT3R, cObj> space{};
};

// The settings and results the chart changes, as they were on entry.
struct Entry {
  int objCentral, fShowInterpretation, fMoonsAroundCenter, fProgressed;
  std::array<unsigned char, cObj> ignore;
  CastResults cast;
};

bool FPlanetOn(int p) {
  return !ignore[p];
}

// The body at a planet's centre: its centre of body when that is in use, else the planet.
int CentreOf(int p) {
  // Only Jupiter to Pluto have a centre of body here, in the same order as the planets, so one
  // offset maps both. Mars, and a planet whose centre of body is restricted, stands for itself.
  if (p >= objJupiter && p <= objPluto) {
    const int cob = p - objJupiter + objFirstCob;
    if (!ignore[cob]) return cob;
  }
  return p;
}

bool FMoonOf(int m, int p) {
  return !ignore[m] && ObjOrbit(m) == p;
}

// The object loops stop at is.nObjectMax, so this has to run after each change to the ignore
// table. An object counts when either restriction table lets it through; with none left the
// maximum is -1 and those loops do nothing.
void RecomputeObjectMax() {
  is.nObjectMax = -1;
  for (int i = cObj - 1; i >= 0; i--) {
    if (!ignore[i] || !ignore2[i]) {
      is.nObjectMax = i;
      break;
    }
  }
}

// Puts back only positions and vectors, not the other results of a cast. The grid still belongs to
// the earlier chart until FCreateGrid is called again.
void Load(const MoonRecord& rec) {
  cp0 = rec.cp;
  space = rec.space;
}

MoonRecord Keep() {
  return MoonRecord{cp0, space};
}

// The angle, in degrees, that half the body's diameter fills as seen from the centre of the chart
// now in space. The vector is in AU and the diameter in km, hence rKmPerAU. A body ten times its
// radius away gives atan(0.1), about 5.7 degrees.
double RApparentRadius(int obj) {
  const PT3R& v = space[obj];
  const double d = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  const double r = RObjDiam(obj) / 2.0;
  // Written as negated comparisons so that NaN is turned away along with zero. A body without a
  // distance or a diameter then adds nothing to a sum of radii.
  if (!(d > 0.0) || !(r > 0.0)) return 0.0;
  return std::atan(r / (d * rKmPerAU)) * rRadDeg;
}

// Measures from the point 90 degrees ahead of c: a moon there gives -100, one level with c gives
// 0, and one 90 degrees behind gives +100. With c = 350 and lon = 260 the distance to 80 is 180,
// so the result is (180 / 90 - 1) * 100 = 100.
double RLead(double lon, double c) {
  return (MinDistance(lon, Mod(c + rQuarter)) / rQuarter - 1.0) * rPercent;
}

// The same scale measured from the point opposite c: +100 when the moon lies in the direction of
// c, 0 at a right angle and -100 on the far side.
double RClose(double lon, double c) {
  return (MinDistance(lon, Mod(c + 2.0 * rQuarter)) / rQuarter - 1.0) * rPercent;
}

int ValueColor(double v, int objHigh, int objLow) {
  if (v >= rStrongPercent) return kObjA[objHigh];
  if (v <= -rStrongPercent) return kObjA[objLow];
  return kNormal;
}

// Both values use the same reference longitude c, which must be seen from the same centre as lon.
void PrintLeadClose(double lon, double c, bool fLineEnd) {
  const bool fSec = us.fShowSeconds != 0;
  AnsiColor(ValueColor(RLead(lon, c), objAscendant, objDescendant));
  PrintCh(' ');
  PrintF(fSec ? "%7.2f" : "%4.0f", RLead(lon, c));
  PrintSz("% ");
  AnsiColor(ValueColor(RClose(lon, c), objMidheaven, objNadir));
  PrintF(fSec ? "%6.2f" : "%4.0f", RClose(lon, c));
  PrintSz(fLineEnd ? "%\n" : "% ");
}

char ChBar() {
  return us.nCharMode ? chBoxVertical : '|';
}

std::string SzCentricTitle(int central) {
  const bool fSec = us.fShowSeconds != 0;
  if (central == objEarth) return fSec ? "Geocentric position   " : "Geocentric pos.";
  if (central == objSun) return fSec ? "Heliocentric position " : "Heliocentr pos.";
  // The suffix alone is 22 characters long, so the cut always has enough text and the columns line
  // up for a name of any length. A long name pushes the end of the wording out instead of widening
  // the column.
  const std::string sz = szObjDisp[central] + "centric pos.          ";
  return sz.substr(0, fSec ? nCentricTitleSeconds : nCentricTitle);
}

void PrintPlanetHeading(int p, int central, int firstMoon) {
  const bool fSec = us.fShowSeconds != 0;
  const std::string& name = szObjDisp[p];
  AnsiColor(kObjA[p]);
  PrintF("%s'%s moons:\n", name.c_str(), !name.empty() && name.back() == 's' ? "" : "s");
  AnsiColor(kNormal);
  PrintSz("     Name: ");
  PrintSz(SzCentricTitle(central));
  // The first pass puts Lead and Close after the title of the chart's own centre, the second after
  // the planet-centred title. The widths have to follow those of PrintLeadClose.
  for (int pass = 0; pass < 2; pass++) {
    if (pass == 1) {
      AnsiColor(kObjA[firstMoon]);
      PrintF(" %c ", ChBar());
      AnsiColor(kNormal);
      PrintF("Planetcent%s pos%s", fSec ? "ric" : "", fSec ? "ition" : ".");
    }
    AnsiColor(kObjA[objAscendant]);
    PrintSz(fSec ? "     Lead" : "  Lead");
    AnsiColor(kObjA[objMidheaven]);
    PrintSz(fSec ? "   Close" : " Close");
  }
  PrintCh('\n');
  AnsiColor(kNormal);
}

void PrintMoonRow(int m, const MoonRecord& own, const MoonRecord& planet) {
  // Both Lead and Close pairs use the moon's longitude from its planet: the left pair compares it
  // with the Earth's direction from there, the right pair with the Sun's. Only the left position
  // and latitude come from the chart's own centre.
  const double lon = planet.cp.rgObjLon[m];
  AnsiColor(kObjA[m]);
  PrintF("%9.9s: ", szObjDisp[m].c_str());
  PrintZodiac(own.cp.rgObjLon[m]);
  PrintCh(' ');
  PrintSz(SzAltitude(own.cp.rgObjLat[m]));
  PrintLeadClose(lon, planet.cp.rgObjLon[objEarth], false);
  AnsiColor(kObjA[m]);
  PrintCh(ChBar());
  PrintCh(' ');
  PrintZodiac(lon);
  PrintCh(' ');
  PrintSz(SzAltitude(planet.cp.rgObjLat[m]));
  PrintLeadClose(lon, planet.cp.rgObjLon[objSun], true);
}

void SectionPositions(const std::array<MoonRecord, cMoonPlanets>& rec, const MoonRecord& own, int central) {
  for (int p = objFirstMoonPlanet; p <= objLastMoonPlanet; p++) {
    if (!FPlanetOn(p)) continue;
    bool fAny = false;
    for (int m = objFirstMoon; m <= objLastMoon; m++) {
      if (!FMoonOf(m, p)) continue;
      // The heading waits for the first moon that is shown, so a planet whose moons are all
      // restricted prints nothing at all.
      if (!fAny) PrintPlanetHeading(p, central, m);
      fAny = true;
      PrintMoonRow(m, own, rec[p - objFirstMoonPlanet]);
    }
    if (fAny) PrintCh('\n');
  }
}

int Motion(int obj) {
  return static_cast<int>(RSgn(cp0.rgObjDir[obj]));
}

// One precise conjunction candidate: body b (named q) and moon m. True when it printed a line.
bool FPrintConjunction(int q, int b, int m, double factor) {
  // The sum of the two apparent radii: the disks touch or overlap when the distance d is no more
  // than s. The factor stretches that limit for near misses.
  const double s = RApparentRadius(m) + RApparentRadius(b);
  const double d = us.fAspects3D ? SphDistance(cp0.rgObjLon[b], cp0.rgObjLat[b], cp0.rgObjLon[m], cp0.rgObjLat[m])
                                 : MinDistance(cp0.rgObjLon[b], cp0.rgObjLon[m]);
  // A sum of zero has to leave here, because the alignment below divides by s.
  if (!(s > 0.0) || d > factor * s) return false;
  // The line names q but shows the position and motion of b, which differ when a centre of body
  // stands in for the planet.
  PrintAspect(q, cp0.rgObjLon[b], Motion(b), aspConjunct, m, cp0.rgObjLon[m], Motion(m), 'a');
  if (us.fShowSeconds) {
    AnsiColor(d > s ? colorGray : kNormal);
    // 100% means the centres coincide and 0% that the edges just touch; beyond that it turns
    // negative and grey. With s = 0.05, a distance of 0.02 gives 60% and 0.1 gives -100%.
    PrintF(" - alignment: %.0f%%", (1.0 - d / s) * rPercent);
  }
  int kind = 0;
  if (us.fEclipseInfo) {
    double percent = 0.0;
    kind = NCheckEclipse(m, b, &percent);
    // The range test comes before the table lookup; kind 0 prints no note.
    if (kind > 0 && kind < static_cast<int>(szEclipse.size())) {
      AnsiColor(kMainA[1]);
      PrintF(" (%s Occultation", szEclipse[kind]);
      if (us.fShowSeconds) PrintF(" %.0f%%", percent);
      PrintCh(')');
    }
  }
  AnsiColor(kNormal);
  PrintCh('\n');
  // The last argument grades the closeness: 0 for an eclipse kind found above, 1 for touching
  // disks, 2 for a near miss. With eclipse information off, kind stays 0 and only 1 or 2 can
  // occur.
  if (us.fShowInterpretation) InterpretAspectCore(q, aspConjunct, m, kind > 0 ? 0 : (d <= s ? 1 : 2));
  return true;
}

void PrintNoneIf(bool fAny) {
  AnsiColor(kNormal);
  if (!fAny) PrintSz("  None.\n");
}

// Works on cp0 and space as they stand, so it must run while the chart from the central body is
// loaded, before the planet views replace it.
void SectionConjunctions(int central) {
  AnsiColor(kNormal);
  PrintF("Precise Conjunctions between planet disks and their moons, seen from %s:\n", szObjDisp[central].c_str());
  bool fAny = false;
  for (int m = objFirstMoon; m <= objLastMoon; m++) {
    const int p = ObjOrbit(m);
    if (ignore[m] || p < objFirstMoonPlanet || p > objLastMoonPlanet || !FPlanetOn(p)) continue;
    // The call stands to the left of the ||, since the other way round the first printed line
    // would stop all later ones.
    fAny = FPrintConjunction(p, CentreOf(p), m, 1.0) || fAny;
  }
  PrintNoneIf(fAny);
  PrintF("\nPrecise Conjunctions between moons of the same planet, seen from %s:\n", szObjDisp[central].c_str());
  fAny = false;
  for (int m = objFirstMoon; m <= objLastMoon; m++) {
    if (ignore[m]) continue;
    // Starting below m takes each pair once. The conjunction orb serves as a multiplier here: an
    // orb of 7 would admit distances up to 8 times the sum of the radii.
    for (int b = objFirstMoon; b < m; b++)
      if (!ignore[b] && ObjOrbit(b) == ObjOrbit(m))
        fAny = FPrintConjunction(b, b, m, rAspOrb[aspConjunct] + 1.0) || fAny;
  }
  PrintNoneIf(fAny);
}

int GridAspect(int a, int b, int* orb) {
  // The entry is read with the lower object index first, so callers may pass the pair in either
  // order.
  const int lo = std::min(a, b), hi = std::max(a, b);
  *orb = grid->rgGridVal[lo][hi];
  return grid->rgGridNam[lo][hi];
}

int BandOf(int v) {
  // The sign of the orb is dropped: -12000 gives band 1, and everything from 18000 up stays in
  // band 2.
  return std::min(std::abs(v) / nSecondsPerBand, nLastBand);
}

// One aspect line of sections 3 and 4, with the notes of the in-day search and the interpretation, which take the
// pair in the order (eventFirst, eventSecond).
void PrintMoonAspect(int first, int asp, int second, int v, int eventFirst, int eventSecond) {
  PrintAspect(first, RShownPosition(cp0, first), Motion(first), asp, second, RShownPosition(cp0, second),
              Motion(second), 'a');
  PrintOrbText(" - orb: ", v);
  // Interpretation is switched off around the in-day search and then put back, so the text for
  // this pair comes from the single call below.
  const int fInterpret = us.fShowInterpretation;
  us.fShowInterpretation = 0;
  PrintInDayEvent(eventFirst, asp, eventSecond, -1);
  us.fShowInterpretation = fInterpret;
  if (fInterpret) InterpretAspectCore(eventFirst, asp, eventSecond, BandOf(v));
}

int AspectLimit(bool fAllAspects) {
  return fAllAspects ? us.nAspectCount : std::min(us.nAspectCount, nPlainAspectLimit);
}

const char* SzAspectWord(int limit) {
  return limit == 1 ? "Conjunction" : "Aspect";
}

bool FSkipInPlanetView(int o, int p) {
  // The planet itself is the centre of this view, and other moons are left to the overlay section.
  return o == objMoon || (o >= objNorthNode && o <= objLilith) || (o >= objFortune && o <= objLastCusp) || o == p ||
         FMoonObj(o);
}

bool FSectionPlanetView(const std::array<MoonRecord, cMoonPlanets>& rec, int central) {
  const int limit = AspectLimit(us.fGraphAllObjects != 0);
  PrintF("\n%ss between moons and other planets, seen from planet the moon orbits:\n", SzAspectWord(limit));
  bool fAny = false;
  for (int p = objFirstMoonPlanet; p <= objLastMoonPlanet; p++) {
    if (!FPlanetOn(p)) continue;
    // The centre has to match the loaded record before the grid is made. If the grid fails, the
    // function returns with this centre still set, and RestoreEntry puts the old one back.
    us.objCentral = CentreOf(p);
    Load(rec[p - objFirstMoonPlanet]);
    if (!FCreateGrid(0)) return false;
    for (int l = objFirstMoon; l <= objLastMoon; l++) {
      if (!FMoonOf(l, p)) continue;
      for (int o = 0; o <= is.nObjectMax && o < cObj; o++) {
        if (ignore[o] || FSkipInPlanetView(o, p)) continue;
        int v = 0;
        const int a = GridAspect(l, o, &v);
        // Without all aspects asked for, conjunctions count with any body, but other aspects only
        // with the Sun.
        if (a < 1 || a > limit || !(a == aspConjunct || o == objSun || us.fGraphAllObjects)) continue;
        // The line shows the moon first, while the event search and the interpretation take the
        // other body first.
        PrintMoonAspect(l, a, o, v, o, l);
        fAny = true;
      }
    }
  }
  us.objCentral = central;
  PrintNoneIf(fAny);
  return true;
}

std::string SzCentricWord(int central) {
  if (central == objEarth) return "geo";
  if (central == objSun) return "helio";
  return szObjDisp[central];
}

void OverlayPart(int part, int limit, int central) {
  AnsiColor(kNormal);
  PrintCh('\n');
  if (part == 1)
    PrintF("%ss between moons of the same planet, seen from that planet:\n", SzAspectWord(limit));
  else if (part == 2)
    PrintF("%ss between moons of different planets, seen from those planets:\n", SzAspectWord(limit));
  else
    PrintF("%ss between %scentric planets and planet-centric moons, overlayed:\n", SzAspectWord(limit),
           SzCentricWord(central).c_str());
  bool fAny = false;
  for (int l = 0; l <= is.nObjectMax && l < cObj; l++) {
    // Parts 1 and 2 want a moon as first object, part 3 anything but a moon.
    if (ignore[l] || (part < 3) != FMoonObj(l)) continue;
    // Moon pairs start above l so that each is met once; part 3 pairs its non-moon with every
    // shown moon.
    for (int m = part < 3 ? l + 1 : objFirstMoon; m <= objLastMoon && m <= is.nObjectMax; m++) {
      if (ignore[m]) continue;
      if (part == 1 && ObjOrbit(l) != ObjOrbit(m)) continue;
      if (part == 2 && ObjOrbit(l) == ObjOrbit(m)) continue;
      int v = 0;
      const int a = GridAspect(l, m, &v);
      if (a < 1 || a > limit) continue;
      PrintMoonAspect(l, a, m, v, l, m);
      fAny = true;
    }
  }
  PrintNoneIf(fAny);
}

bool FSectionOverlay(int central) {
  // Needs us.objCentral back at the chart's own centre, which the planet view section has done by
  // the time it succeeds. The new cast replaces cp0, so the grid is made afresh.
  us.fMoonsAroundCenter = 1;
  CastChart(0);
  if (!FCreateGrid(0)) return false;
  const int limitOther = us.fGraphAllObjects ? us.nAspectCount : 1;
  OverlayPart(1, us.nAspectCount, central);
  OverlayPart(2, limitOther, central);
  OverlayPart(3, limitOther, central);
  return true;
}

Entry SaveEntry() {
  // The values follow the field order of Entry; a field added or moved there must be matched here.
  return Entry{us.objCentral, us.fShowInterpretation, us.fMoonsAroundCenter, us.fProgressed, ignore, SaveCastResults()};
}

// Puts back every setting, and the chart of the display's caller: the main chart is cast again, then cp0, space
// and the cast results are as on entry, so that a composite or progressed chart shown after this one stays itself.
void RestoreEntry(const Entry& e) {
  // The restrictions and settings go back before the cast, which depends on them, and the saved
  // results go in last because the cast overwrites them.
  ignore = e.ignore;
  RecomputeObjectMax();
  us.fMoonsAroundCenter = e.fMoonsAroundCenter;
  us.objCentral = e.objCentral;
  us.fShowInterpretation = e.fShowInterpretation;
  CastChart(1);
  us.fProgressed = e.fProgressed;
  RestoreCastResults(e.cast);
}

}  // namespace

// Returns 0 only when a grid could not be made; a chart given by positions prints nothing and
// still returns 1.
int ChartMoons() {
  if (FNoTimeOrSpace()) return 1;  // Given positions have no moment to cast the moons for.
  const Entry entry = SaveEntry();
  const int central = entry.objCentral;
  bool fAllRestricted = true;
  for (int m = objFirstMoon; m <= objLastMoon; m++) fAllRestricted = fAllRestricted && ignore[m];
  // With every moon restricted the chart would be empty, so all of them are let in for its
  // duration.
  if (fAllRestricted)
    for (int m = objFirstMoon; m <= objLastMoon; m++) ignore[m] = 0;
  RecomputeObjectMax();

  // Off while the records are cast; the overlay section turns it on for its own cast.
  us.fMoonsAroundCenter = 0;
  std::array<MoonRecord, cMoonPlanets> rec{};
  for (int p = objLastMoonPlanet; p >= objFirstMoonPlanet; p--) {
    if (!FPlanetOn(p)) continue;
    us.objCentral = CentreOf(p);
    CastChart(-1);
    rec[p - objFirstMoonPlanet] = Keep();
  }
  us.objCentral = central;
  // Cast after the planets, so that cp0 and space hold the central body's view when
  // SectionConjunctions reads them.
  CastChart(-1);
  const MoonRecord own = Keep();

  SectionPositions(rec, own, central);
  SectionConjunctions(central);
  const bool fOk = FSectionPlanetView(rec, central) && FSectionOverlay(central);
  AnsiColor(kNormal);
  // Runs after a failed section too, since the settings are changed by then.
  RestoreEntry(entry);
  return fOk ? 1 : 0;
}
