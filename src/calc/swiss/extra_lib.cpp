/*
 * Delivers catalogue stars and numbered asteroids one per call. A call with a null record rewinds
 * the walk; each later call fills the record with the next entry that passes the filters, or
 * returns 0 when the walk ends or the library fails. For a star, FReadStar computes it,
 * FAcceptStar filters, names and colours it, and LinkStar copies it to the places that ask for it.
 * The position of each walk is kept in file-level variables, so two walks of the same kind cannot
 * be interleaved.
 */
#include "calc/swiss/extra_lib.h"

#include <swephexp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "calc/subdivisions.h"
#include "calc/swiss/ephem_lib.h"
#include "calc/swiss/library.h"
#include "core/base/angles.h"
#include "core/base/strings.h"
#include "core/expression/hooks.h"
#include "core/expression/variables.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/text/parse.h"
#include "graphics/records.h"

namespace {

// Bits: AsteroidLabel tests number and name separately, and 3 sets both.
enum { markNumber = 1, markName = 2, markBoth = 3 };

// The star enumerator's place in the catalogue, and the last star it delivered.
struct StarWalk {
  // Number of the next entry to read, counted from 1.
  int istar = 1;
  double lonPrev = rUnset, latPrev = rUnset;
};
StarWalk walk;
int iast = 1;  // The next asteroid.

// Each step works on the result of the one before, so their order matters. Only the longitude
// changes; latitude and ptSpace keep the real position.
void ApplyPositionOptions(ExtraStar* star) {
  double& lon = star->rLongitude;
  if (us.rHarmonicFactor != 1.0) lon = Mod(lon * us.rHarmonicFactor);
  if (us.fDecanPositions) lon = Decan(lon);
  for (int i = 0; i < us.nDwadNest; i++) lon = Dwad(lon);
  if (us.fNavamsaPositions) lon = Navamsa(lon);
}

PT3R VectorOf(double lon, double lat, double dist) {
  const double l = lon * rDegRad, b = lat * rDegRad;
  return {dist * std::cos(b) * std::cos(l), dist * std::cos(b) * std::sin(l), dist * std::sin(b)};
}

// The value that a colour list gives a name: the entry after the name's own, when not empty.
int ColorFromList(const std::string& list, const std::string& name) {
  if (list.empty() || name.empty()) return -1;
  int index = -1;
  const char* value = SzInList(name.c_str(), list.c_str(), &index);
  if (value == nullptr) return -1;
  const size_t cch = std::strcspn(value, ",;");
  // An empty value means no colour of its own, reported as -1 like a name that is not listed.
  if (cch == 0) return -1;
  return NParseSz(std::string(value, cch).c_str(), kindColor);
}

void SplitNames(ExtraStar* star) {
  // "Sirius,alCMa" gives the name "Sirius" and the designation "alCMa"; with nothing before the
  // comma, the designation is displayed.
  const size_t comma = star->szRecord.find(',');
  if (comma == std::string::npos) {
    star->szName = star->szRecord;
    star->szDesignation.clear();
  } else {
    star->szName = star->szRecord.substr(0, comma);
    star->szDesignation = star->szRecord.substr(comma + 1);
  }
  star->szDisplay = star->szName.empty() ? star->szDesignation : star->szName;
}

bool FListed(const ExtraStar& star) {
  int index = -1;
  const char* list = us.szStarRestrictList.c_str();
  if (!star.szDesignation.empty() && SzInList(star.szDesignation.c_str(), list, &index) != nullptr) return true;
  return !star.szName.empty() && SzInList(star.szName.c_str(), list, &index) != nullptr;
}

// The stars of the link list as the catalogue knows them: the library's own record text for each name in the
// list (any spelling it accepts), empty for a name it does not know. Made again at the start of every walk.
std::vector<std::string> rgszLinkRecord;

// The designation that a record text "name,designation" ends with, or the name when it has none.
std::string_view StarKey(std::string_view record) {
  // The result points into the caller's text and is valid only as long as that text is.
  const size_t comma = record.find(',');
  return comma == std::string_view::npos ? record : record.substr(comma + 1);
}

void ResolveLinkList() {
  rgszLinkRecord.clear();
  const std::string& list = gs.szExtraStarList;
  // Entry k must match place k of gi.rgLinkedStars, so empty and unknown names still take a place:
  // "Sirius,,Vega" makes three entries, the middle one empty.
  for (size_t i = 0; i <= list.size() && rgszLinkRecord.size() < gi.rgLinkedStars.size();) {
    const size_t end = std::min(list.find_first_of(",;", i), list.size());
    SwissText name, serr;
    list.copy(name.Data(), std::min(end - i, static_cast<size_t>(SwissText::cchMessage) - 1), i);
    std::array<double, 6> xx{};
    // On success swe_fixstar2 replaces the name in the buffer with the catalogue's own text, which
    // is what gets stored.
    const bool fKnown = end > i && swe_fixstar2(name.Data(), rJ2000, SEFLG_SWIEPH, xx.data(), serr.Data()) >= 0;
    rgszLinkRecord.emplace_back(fKnown ? name.Text() : std::string());
    i = end + 1;
  }
}

// A delivered star fills every place of the link list that names it, under any spelling of the catalogue.
void LinkStar(const ExtraStar& star) {
  if (gs.szExtraStarList.empty() || gi.rgLinkedStars.empty()) return;
  std::vector<ExtraStar>& linked = gi.rgLinkedStars;
  const std::string_view key = StarKey(star.szRecord);
  // The loop does not stop at a match, since the list may name one star twice.
  for (int k = 0; k < static_cast<int>(linked.size()) && k < static_cast<int>(rgszLinkRecord.size()); k++) {
    // A place already filled keeps its first star until the next rewind.
    if (!linked[k].szRecord.empty() || rgszLinkRecord[k].empty()) continue;
    if (rgszLinkRecord[k] == star.szRecord || StarKey(rgszLinkRecord[k]) == key) linked[k] = star;
  }
}

// One catalogue entry into the record; false at the end of the catalogue or on an error.
bool FReadStar(double moment, int32_t flags, ExtraStar* star) {
  SwissText name;
  // The library takes a plain number as the entry's place in the catalogue, then writes the star's
  // record text over it.
  std::snprintf(name.Data(), name.rgch.size(), "%d", walk.istar);
  std::array<double, 6> xx{};
  SwissText text;
  char* serr = text.Data();
  double d0 = 0.0;
  // The distance from the Sun at J2000 is the reference against which the magnitude is rescaled
  // below.
  if (us.fStarMagByDist) {
    if (swe_fixstar2(name.Data(), rJ2000, SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_HELCTR, xx.data(), serr) < 0) return false;
    d0 = xx[2];
  }
  if (swe_fixstar2(name.Data(), moment, flags, xx.data(), serr) < 0) return false;
  star->rLongitude = Mod(xx[0] + us.rZodiacShift);
  star->rLatitude = xx[1];
  star->rSpeed = xx[3];
  double d = xx[2];
  star->ptSpace = VectorOf(star->rLongitude, star->rLatitude, d);
  if (us.objCentral > objSun) {
    // Computed from the Sun: move it to the chart's centre.
    star->ptSpace.x += space[objSun].x;
    star->ptSpace.y += space[objSun].y;
    star->ptSpace.z += space[objSun].z;
    const PT3R& v = star->ptSpace;
    RecToSph3(v.x, v.y, v.z, &star->rLongitude, &star->rLatitude);
    d = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  }
  double mag = 0.0;
  if (swe_fixstar2_mag(name.Data(), &mag, serr) < 0) return false;
  // A magnitude of exactly 0 counts as unknown. Rescaling adds 5 for each tenfold distance: a star
  // of magnitude 1 seen from ten times as far becomes 6.
  if (mag == 0.0)
    mag = rNoMagnitude;
  else if (mag != rNoMagnitude && us.fStarMagByDist && d0 != 0.0)
    mag += 5.0 * std::log10((us.fStarMagAbsolute ? rTenParsecsAU : d) / d0);
  star->rMagnitude = mag;
  star->szRecord = name.Text();
  ApplyPositionOptions(star);
  // Advanced only after a full read, so a failed entry is not passed over.
  walk.istar++;
  return true;
}

// Whether a star just read is delivered: not a repeat, bright enough, and passed by the hook and the list.
bool FAcceptStar(ExtraStar* star) {
  // Catches only repeats that directly follow each other, compared after the position options have
  // been applied.
  if (star->rLongitude == walk.lonPrev && star->rLatitude == walk.latPrev) return false;
  if (star->rMagnitude == rNoMagnitude && !us.fGraphAllObjects) return false;
  // Stored before the hook and the list decide, so a repeat of a star they reject is dropped too.
  walk.lonPrev = star->rLongitude;
  walk.latPrev = star->rLatitude;
  if (FHookOn(us.szHookExtraStar)) {
    ExpSetN(varV, walk.istar);
    ExpSetR(varW, star->rLongitude);
    ExpSetR(varX, star->rLatitude);
    ExpSetR(varY, star->rSpeed);
    ExpSetR(varZ, star->rMagnitude);
    if (!FHookKeep(us.szHookExtraStar)) return false;
  }
  // The list and colour lookups below need the split names.
  SplitNames(star);
  // With fStarListFocus set only listed stars pass; without it the listed ones are left out.
  if (!us.szStarRestrictList.empty() && FListed(*star) != (us.fStarListFocus != 0)) return false;
  star->kiColor = ColorFromList(us.szStarColors, star->szDisplay);
  return true;
}

bool FAsteroidInBounds(int n) {
  // Tested on both ends, so the same check stops a walk in either direction; numbers below 1 are
  // refused even when the low bound is smaller.
  return n <= gs.nAsteroidHigh && n >= std::max(1, gs.nAsteroidLow);
}

std::string AsteroidLabel(int n) {
  std::string label;
  if (gs.nAsteroidMarks & markNumber) label = std::to_string(n);
  if (gs.nAsteroidMarks >= markBoth) label += ' ';
  if (gs.nAsteroidMarks & markName) {
    SwissText name;
    swe_get_planet_name(SE_AST_OFFSET + n, name.Data());
    const std::string sz = name.Text();
    // A leading "? " in the library's name is cut off.
    label += sz.compare(0, 2, "? ") == 0 ? sz.substr(2) : sz;
  }
  return label;
}

}  // namespace

int SwissComputeStar(double T, ExtraStar* star) {
  if (star == nullptr) {
    walk.istar = 1;
    if (!gi.rgLinkedStars.empty()) {
      // Emptied first, because LinkStar fills only places whose record is empty.
      for (ExtraStar& linked : gi.rgLinkedStars) linked = ExtraStar{};
      // The path must be set before ResolveLinkList looks names up in the catalogue.
      SwissEnsurePath();
      ResolveLinkList();
    }
    return 1;
  }
  SwissEnsurePath();
  const int32_t flags = SwissStarFlags();
  const double jd = T * rDaysCentury + rJD1900;
  // swe_fixstar2 expects ephemeris time, hence the added Delta T.
  const double moment = jd + SwissDeltaT(jd);
  for (;;) {
    if (!FReadStar(moment, flags, star)) return 0;
    // FReadStar has already moved on, so a rejected star is not read again.
    if (!FAcceptStar(star)) continue;
    LinkStar(*star);
    return 1;
  }
}

int SwissComputeAsteroid(double T, ExtraStar* star, int backwards) {
  // The library holds one sidereal mode for all its calls, so it is set again here.
  if (us.fSiderealZodiac) SwissSetSiderealMode(SwissSiderealModeWanted());
  if (star == nullptr) {
    iast = backwards ? gs.nAsteroidHigh : std::max(1, gs.nAsteroidLow);  // Numbering starts at 1.
    return 1;
  }
  const int step = backwards ? -1 : 1;
  for (;;) {
    if (!FAsteroidInBounds(iast)) return 0;
    double lon, lat, speed, dist, latSpeed, distSpeed;
    // A number past the program's own objects goes to the library unchanged. On failure iast stays
    // where it is, so the walk does not get past this asteroid without a rewind.
    if (!FSwissPlanet(SE_AST_OFFSET + iast, T * rDaysCentury + rJD1900, us.objCentral, &lon, &lat, &speed, &dist,
                      &latSpeed, &distSpeed))
      return 0;
    // FSwissPlanet takes this shift off its longitude; adding it back returns to the chart's
    // zodiac.
    star->rLongitude = Mod(lon + is.rZodiacShiftUsed);
    star->rLatitude = lat;
    star->rSpeed = speed;
    star->ptSpace = VectorOf(star->rLongitude, lat, dist);
    ApplyPositionOptions(star);
    if (FHookOn(us.szHookExtraAsteroid)) {
      ExpSetN(varW, iast);
      ExpSetR(varX, star->rLongitude);
      ExpSetR(varY, star->rLatitude);
      ExpSetR(varZ, star->rSpeed);
      if (!FHookKeep(us.szHookExtraAsteroid)) {
        // Without this step the rejected asteroid would be computed again for ever.
        iast += step;
        continue;
      }
    }
    break;
  }
  star->szRecord = AsteroidLabel(iast);
  star->szName = star->szDisplay = star->szRecord;
  star->szDesignation.clear();
  const int low = gs.nAsteroidLow, high = gs.nAsteroidHigh;
  // Not a measured brightness but a spread over the number range, from -1.46 at the low end to
  // 5.54 at the high end: with bounds 1 and 101, asteroid 51 gets 3.5 - 1.46 = 2.04. Equal bounds
  // divide by 1 instead of 0.
  star->rMagnitude = 7.0 * (iast - low) / (low >= high ? 1.0 : static_cast<double>(high - low)) - 1.46;
  star->kiColor = ColorFromList(us.szAsteroidColors, star->szDisplay);
  // A colour listed under the displayed label wins; the bare number is tried next.
  if (star->kiColor < 0) star->kiColor = ColorFromList(us.szAsteroidColors, std::to_string(iast));
  iast += step;
  return 1;
}
