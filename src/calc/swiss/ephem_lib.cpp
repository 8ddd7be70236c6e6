#include "calc/swiss/ephem_lib.h"

#include <swephexp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "calc/houses.h"
#include "calc/swiss/library.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/messages.h"

namespace {

constexpr int bodyNone = -1;
constexpr int cchPathMax = 242;  // The library ignores a longer path.

// House system letters of the library, by house-system index. 'A' (Equal) only serves to obtain the angles of
// the systems that the program casts itself.
constexpr char rgchHouseLetter[] = "PKECXROMTBUAQLAVSHYFIJ";
constexpr int cHouseLetter = sizeof(rgchHouseLetter) - 1;

// The library body of one of the program's own objects, as a custom object of kind typProgram names it.
int BodyOfOwnObject(int v) {
  if (v <= objEarth) return SE_EARTH;
  if (v <= objPluto) return v - 1;
  if (v == objChiron) return SE_CHIRON;
  if (v >= objCeres && v <= objVesta) return v + 5;
  if (v == objVulcan) return SE_VULCAN;
  if (FUranian(v)) return v + 5;
  if (v == objPholus) return SE_PHOLUS;
  return bodyNone;
}

int BodyOfCustom(int obj) {
  const int i = obj - objFirstCustom;
  const int v = rgObjSwiss[i];
  switch (rgTypSwiss[i]) {
    case typFictitious: return SE_FICT_OFFSET_1 + v;
    case typAsteroid: return SE_AST_OFFSET + v;
    case typProgram: return BodyOfOwnObject(v);
    default: return SE_PLMOON_OFFSET + v;  // Moons, centres of body, and the form that -Yej stores.
  }
}

// The library body of an object; numbers past the objects (10000 + n for asteroid n) pass as they are.
int SwissBody(int obj) {
  if (obj >= cObj) return obj;
  if (obj < 0) return bodyNone;
  if (obj == objEarth) return SE_EARTH;
  if (obj <= objPluto) return obj - 1;
  if (obj == objChiron) return SE_CHIRON;
  if (obj <= objVesta) return obj + 5;
  if (obj == objNorthNode) return us.fTrueNodes ? SE_TRUE_NODE : SE_MEAN_NODE;
  if (obj == objLilith) return us.fTrueNodes ? SE_OSCU_APOG : SE_MEAN_APOG;
  if (obj >= objFirstCustom && obj <= objPlutoCob) return BodyOfCustom(obj);
  return bodyNone;  // The South Node is derived, angles and stars are not bodies.
}

bool FNodeLike(int obj) {
  return obj >= objNorthNode && obj <= objLilith;
}

// The settings that a custom object's flags turn around for its own call.
void ToggleCustomSettings(int flags) {
  if (flags & fcustSidereal) us.fSiderealZodiac = !us.fSiderealZodiac;
  if (flags & fcustBarycentric) us.fBarycentric = !us.fBarycentric;
  if (flags & fcustTrueNodes) us.fTrueNodes = !us.fTrueNodes;
  if (flags & fcustTruePos) us.fTruePositions = !us.fTruePositions;
  if (flags & fcustTopocentric) us.fTopocentric = !us.fTopocentric;
}

int32_t PlanetFlags(int obj, bool fFromEarth) {
  int32_t flags = SwissZodiacFlags();
  if (!fFromEarth && !FNodeLike(obj))
    flags |= us.fBarycentric ? SEFLG_BARYCTR : SEFLG_HELCTR;
  else if (fFromEarth && us.fBarycentric && (obj == objEarth || obj == objSun))
    flags |= SEFLG_BARYCTR;
  if (us.fNoNutation) flags |= SEFLG_NONUT;
  if (us.fTruePositions) flags |= SEFLG_TRUEPOS;
  if (fFromEarth && us.fTopocentric) {
    // Zone and longitude count west as positive, unlike the ephemeris library.
    swe_set_topo(-ciCore.rLongitude, ciCore.rLatitude, us.rDefElevation);
    flags |= SEFLG_TOPOCTR;
  }
  return flags;
}

// Bodies the library could not place, with its message, so that it is not asked again. A body whose file is
// missing is asked once a run, until the search path changes; an asteroid that failed otherwise (outside its
// file's years, say) once an action. An action starts by clearing is.fEphemerisErrorShown, which every failure
// sets, so a clear flag means that the failures of the last action are stale.
struct FailedBody {
  int body = 0;
  bool fFileMissing = false;
  std::string szMessage;
};
constexpr size_t cFailedMax = 64;
std::vector<FailedBody> rgFailed;

const FailedBody* PFailedBefore(int body) {
  if (!is.fEphemerisErrorShown) std::erase_if(rgFailed, [](const FailedBody& f) { return !f.fFileMissing; });
  for (const FailedBody& f : rgFailed)
    if (f.body == body) return &f;
  return nullptr;
}

void RememberFailed(int body, const std::string& szMessage) {
  const bool fFileMissing = szMessage.find(" not found") != std::string::npos;
  if ((fFileMissing || body >= SE_AST_OFFSET) && rgFailed.size() < cFailedMax)
    rgFailed.push_back({body, fFileMissing, szMessage});
}

// Moments further than this many days from the epoch lie millions of years beyond any ephemeris; the library is
// not asked about them, since some of its routines fail there by reading outside their tables.
constexpr double rMomentLimitDays = 1e9;

// One library call for a body; a negative result is a failure. The result holds longitude, latitude, distance and
// their speeds.
// The library fell back to another ephemeris than the one asked for: said once a run, apart from the message
// of a failed call, which has its own place once an action.
void ReportFallback(const std::string& szLibrary) {
  static bool fShown = false;
  if (fShown) return;
  fShown = true;
  PrintWarning(!szLibrary.empty() ? szLibrary
                                  : "The ephemeris files asked for are missing: another ephemeris is used.");
}

int32_t CallLibrary(int obj, int body, int centre, double moment, int32_t flags, double* xx, SwissText& text) {
  char* serr = text.Data();
  if (!(std::fabs(moment) <= rMomentLimitDays)) {
    std::snprintf(serr, text.rgch.size(), "The moment is outside the range of the ephemeris.");
    return -1;
  }
  const int point = (obj >= objFirstCustom && obj <= objPlutoCob) ? rgPntSwiss[obj - objFirstCustom] : pntBody;
  if (point >= pntAscNode && point <= pntAphelion) {
    std::array<std::array<double, 6>, 4> rgxx{};
    const int32_t method = us.fTrueNodes ? SE_NODBIT_OSCU : SE_NODBIT_MEAN;
    const int32_t ret =
        swe_nod_aps(moment, body, flags, method, rgxx[0].data(), rgxx[1].data(), rgxx[2].data(), rgxx[3].data(), serr);
    std::memcpy(xx, rgxx[point - pntAscNode].data(), 6 * sizeof(double));
    return ret;
  }
  const bool fPlainCentre = centre <= objSun || centre > objPlutoCob;
  if (fPlainCentre || FNodeLike(centre) || FNodeLike(obj)) return swe_calc(moment, body, flags, xx, serr);
  const int bodyCentre = SwissBody(centre);
  if (bodyCentre == bodyNone) return swe_calc(moment, body, flags, xx, serr);
  return swe_calc_pctr(moment, body, bodyCentre, flags & ~(SEFLG_HELCTR | SEFLG_BARYCTR), xx, serr);
}

int nEnginePathSet = -1;  // The engine in use when the path was last handed over.

// A leading "~" stands for the home directory; the library would take it literally.
std::string ExpandHome(const std::string& entry) {
  const char* home = std::getenv("HOME");
  if (home == nullptr || entry.empty() || entry[0] != '~' || (entry.size() > 1 && entry[1] != '/')) return entry;
  return std::string(home) + entry.substr(1);
}

void AppendPathEntry(std::string& path, const std::string& entryGiven, size_t cchBudget) {
  const std::string entry = ExpandHome(entryGiven);
  if (entry.empty()) return;
  const size_t cchNew = path.size() + (path.empty() ? 0 : 1) + entry.size();
  if (cchNew > cchBudget) return;  // A whole entry or none: the library would drop the whole path.
  if (!path.empty()) path += ':';
  path += entry;
}

}  // namespace

void SwissEnsurePath() {
  if (is.fEphemerisPathSet) return;
  // The system's folders always come last and always fit; the working folder is never searched, so that a file
  // lying there cannot stand in for the installed ephemeris.
  std::string szSystemDirs;
  std::string szDefault = SE_EPHE_PATH;
  for (size_t pos = 0; pos <= szDefault.size();) {
    const size_t end = std::min(szDefault.find_first_of(":;", pos), szDefault.size());
    const std::string entry = szDefault.substr(pos, end - pos);
    if (entry != "." && entry != "./") AppendPathEntry(szSystemDirs, entry, cchPathMax);
    pos = end + 1;
  }
  std::string path;
  // With file input locked, only the installed files are read.
  if (!us.fLockFileIn) {
    const size_t cchBudget = cchPathMax - szSystemDirs.size() - 1;
    for (const std::string& dir : us.rgszSearchDir) AppendPathEntry(path, dir, cchBudget);
    const std::string szVersionVar = std::string("KLVR") + szVersionFile;
    for (const char* var : {szVersionVar.c_str(), "KELVORAN", "KLVR"}) {
      const char* value = std::getenv(var);
      if (value != nullptr) AppendPathEntry(path, value, cchBudget);
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home) AppendPathEntry(path, std::string(home) + "/kelvoran", cchBudget);
  }
  AppendPathEntry(path, szSystemDirs, cchPathMax);
  swe_set_ephe_path(path.c_str());
  rgFailed.clear();  // A file missing from the old path may lie on the new one.
  SwissForgetSiderealMode();
  is.fEphemerisPathSet = 1;
  nEnginePathSet = us.nEphemEngine;
}

int FSwissPlanet(int obj, double jd, int centre, double* lon, double* lat, double* lonSpeed, double* dist,
                 double* latSpeed, double* distSpeed) {
  // A change of engine hands the path over again; the first body after the houses is no change.
  if (us.nEphemEngine != nEnginePathSet) is.fEphemerisPathSet = 0;
  SwissEnsurePath();

  const int body = SwissBody(obj);
  if (body == bodyNone) return 0;
  if (const FailedBody* failed = PFailedBefore(body)) {
    SwissReportError(failed->szMessage);
    return 0;
  }
  const bool fCustom = obj >= objFirstCustom && obj <= objPlutoCob;
  const int custFlags = fCustom ? rgFlgSwiss[obj - objFirstCustom] : 0;
  const int toggled = custFlags > 0 ? custFlags : 0;
  bool fFromEarth = centre == objEarth;
  if (toggled & fcustHelio) fFromEarth = !fFromEarth;
  ToggleCustomSettings(toggled);

  const int32_t flags = PlanetFlags(obj, fFromEarth);
  const double moment = jd + SwissDeltaT(jd);
  std::array<double, 6> xx{};
  SwissText serr;
  const int32_t ret = CallLibrary(obj, body, centre, moment, flags, xx.data(), serr);
  ToggleCustomSettings(toggled);
  if (ret < 0) {
    RememberFailed(body, serr.Text());
    SwissReportError(serr.Text());
    return 0;
  }
  // A missing file makes the library fall back to another ephemeris with a result that is no failure: only its
  // text says so.
  constexpr int32_t fEphemerisBits = SEFLG_JPLEPH | SEFLG_SWIEPH | SEFLG_MOSEPH;
  if ((ret & fEphemerisBits) != (flags & fEphemerisBits)) ReportFallback(serr.Text());
  *lon = xx[0] - is.rZodiacShiftUsed + us.rZodiacShift;
  *lat = xx[1];
  *dist = xx[2];
  *lonSpeed = xx[3];
  *latSpeed = xx[4];
  *distSpeed = xx[5];
  if (us.fParallels) {
    // Speed in declination: the position turned to the equator, from the longitude without the sidereal offset.
    std::array<double, 6> xxEcl = xx;
    std::array<double, 6> xxEqu{};
    xxEcl[0] = *lon;
    swe_cotrans_sp(xxEcl.data(), xxEqu.data(), -is.rObliquity);
    *latSpeed = xxEqu[4];
  }
  return 1;
}

HouseFrame SwissHouseFrame(double T) {
  SwissEnsurePath();
  HouseFrame f;
  f.jd = T * rDaysCentury + rJD1900;
  const double moment = f.jd + SwissDeltaT(f.jd);
  // Mean obliquity and nutation in longitude and obliquity, degrees.
  std::array<double, 6> xxNut{};
  SwissText text;
  char* serr = text.Data();
  // Every call names the engine: a call without one, between two to a missing JPL file, leaves the library
  // refusing the next as a damaged file.
  swe_calc(moment, SE_ECL_NUT, SwissEngineFlag(), xxNut.data(), serr);
  f.eps0 = xxNut[1];
  f.nutLon = xxNut[2];
  f.obliquity = xxNut[1] + xxNut[3];
  if (!us.fGeographicHouses) {
    // A fixed Delta T also moves the sidereal time.
    const double g = us.rDeltaTSec != rUnset ? us.rDeltaTSec / 86400.0 - is.rDeltaT : 0.0;
    f.armcGreenwich = swe_degnorm(swe_sidtime0(f.jd + g, f.obliquity, f.nutLon) * 15.0);
  }
  SwissSetSiderealMode(SwissSiderealModeWanted());
  f.ayanamsa = swe_get_ayanamsa(moment);
  // The library's sidereal places are its apparent ones less the ayanamsa and the nutation in longitude; the
  // houses take off the same, so that cusps and bodies share one zodiac.
  const double apparent = us.fNoNutation ? 0.0 : f.nutLon;
  f.shift = (us.fSiderealZodiac ? -f.ayanamsa - apparent : 0.0) + us.rZodiacShift;
  return f;
}

void SwissCuspsAt(const HouseFrame& f, double longitude, double latitude, int hsys, double* rgCusp) {
  const char chLetter = (hsys >= 0 && hsys < cHouseLetter) ? rgchHouseLetter[hsys] : 'A';
  std::array<double, 13> cusps{};
  std::array<double, 10> ascmc{};
  SwissText text;
  char* serr = text.Data();
  if (chLetter == 'I') {
    std::array<double, 6> xxSun{};
    swe_calc_ut(f.jd, SE_SUN, SwissEngineFlag() | SEFLG_EQUATORIAL, xxSun.data(), serr);
    ascmc[9] = xxSun[1];
  }
  const double armc = swe_degnorm(f.armcGreenwich - longitude);
  const int ret = swe_houses_armc(armc, latitude, f.obliquity, chLetter, cusps.data(), ascmc.data());
  if (chLetter != 'A' || ret < 0) {
    for (int i = 1; i <= cSign; i++) rgCusp[i] = swe_degnorm(cusps[i] + f.shift);
    return;
  }
  // A system of the program's own, cast from the library's angles of the place; the chart is left as it was.
  const RunState isSaved = is;
  const std::array<double, cSign + 1> rgSaved = cp0.rgCusp;
  const double latSaved = ciCore.rLatitude;
  ciCore.rLatitude = latitude;
  is.rAscendant = swe_degnorm(ascmc[SE_ASC] + f.shift);
  is.rMidheaven = swe_degnorm(ascmc[SE_MC] + f.shift);
  is.rVertex = swe_degnorm(ascmc[SE_VERTEX] + f.shift);
  is.rEastPoint = swe_degnorm(ascmc[SE_EQUASC] + f.shift);
  is.rRAMC = ascmc[SE_ARMC];
  is.rObliquity = us.fNoNutation ? f.eps0 : f.obliquity;  // As SwissHouse gives it to the chart.
  is.rObliquityMean = f.eps0;
  is.rZodiacShiftUsed = f.shift;
  ComputeHouses(hsys);
  for (int i = 1; i <= cSign; i++) rgCusp[i] = cp0.rgCusp[i];
  cp0.rgCusp = rgSaved;
  ciCore.rLatitude = latSaved;
  is = isSaved;
}

void SwissHouse(double T, double longitude, double latitude, int hsys, double* asc, double* mc, double* ramc,
                double* vertex, double* eastPoint, double* obliquity, double* siderealDiff, double* nutation) {
  const HouseFrame f = SwissHouseFrame(T);
  const char chLetter = (hsys >= 0 && hsys < cHouseLetter) ? rgchHouseLetter[hsys] : 'A';
  const double jd = f.jd;
  const double eps0 = f.eps0, nutLon = f.nutLon;
  SwissText text;
  char* serr = text.Data();
  const double armc = swe_degnorm(f.armcGreenwich - longitude);

  std::array<double, 13> cusps{}, cuspSpeed{};
  std::array<double, 10> ascmc{}, ascmcSpeed{};
  if (chLetter == 'I') {
    std::array<double, 6> xxSun{};
    swe_calc_ut(jd, SE_SUN, SwissEngineFlag() | SEFLG_SPEED | SEFLG_EQUATORIAL, xxSun.data(), serr);
    ascmc[9] = xxSun[1];
  }
  const int ret = swe_houses_armc_ex2(armc, latitude, f.obliquity, chLetter, cusps.data(), ascmc.data(),
                                      cuspSpeed.data(), ascmcSpeed.data(), serr);

  *siderealDiff = -f.ayanamsa;
  const double shift = f.shift;
  is.rZodiacShiftUsed = shift;
  *asc = swe_degnorm(ascmc[SE_ASC] + shift);
  *mc = swe_degnorm(ascmc[SE_MC] + shift);
  *vertex = swe_degnorm(ascmc[SE_VERTEX] + shift);
  *eastPoint = swe_degnorm(ascmc[SE_EQUASC] + shift);
  *ramc = ascmc[SE_ARMC];
  // The library's longitudes are apparent unless nutation is off: their equator is the true one.
  *obliquity = us.fNoNutation ? eps0 : f.obliquity;
  is.rObliquityMean = eps0;
  *nutation = nutLon;

  for (int i = 1; i <= cSign; i++) {
    cp0.rgCusp[i] = swe_degnorm(cusps[i] + shift);
    cp0.rgObjDir[objFirstCusp + i - 1] = cuspSpeed[i];
  }
  cp0.rgObjDir[objFortune] = ascmcSpeed[SE_ASC];
  cp0.rgObjDir[objVertex] = ascmcSpeed[SE_VERTEX];
  cp0.rgObjDir[objEastPoint] = ascmcSpeed[SE_EQUASC];
  if (!us.fAnglesAsCusps) {
    cp0.rgObjDir[objAscendant] = cp0.rgObjDir[objDescendant] = ascmcSpeed[SE_ASC];
    cp0.rgObjDir[objMidheaven] = cp0.rgObjDir[objNadir] = ascmcSpeed[SE_MC];
  }

  const int system = ret < 0 ? hsysPorphyry : hsys;
  switch (system) {
    case hsysCampanus:
    case hsysRegiomontanus:
    case hsysTopocentric:
    case hsysAPC:
    case hsysSunshine:
    case hsysSavardA:
      if (swe_difdeg2n(*asc, *mc) < 0.0) *mc = swe_degnorm(*mc + 180.0);
      break;
    default: break;
  }
  // On failure the library has cast Porphyry cusps itself. The systems it does not know are cast from its angles.
  if (chLetter == 'A' && ret >= 0)
    ComputeHouses(system);
  else
    is.nHouseSystemUsed = system;
}

int FSwissPlanetData(double T, int obj, double* phase, double* diameter, double* magnitude) {
  int body = bodyNone;
  if (obj == objEarth) body = SE_EARTH;
  if (obj >= objSun && obj <= objPluto) body = obj - 1;
  if (obj == objChiron) body = SE_CHIRON;
  if (obj >= objCeres && obj <= objVesta) body = obj + 5;
  if (obj == objPholus) body = SE_PHOLUS;
  if (body == bodyNone) return 0;
  SwissEnsurePath();
  int32_t flags = SwissEngineFlag();
  if (us.fSiderealZodiac) {
    SwissSetSiderealMode(SwissSiderealModeWanted());
    flags |= SEFLG_SIDEREAL;
  }
  if (us.fBarycentric && (obj == objEarth || obj == objSun)) flags |= SEFLG_BARYCTR;
  if (us.fNoNutation) flags |= SEFLG_NONUT;
  if (us.fTruePositions) flags |= SEFLG_TRUEPOS;
  if (us.fTopocentric) {
    swe_set_topo(-ciCore.rLongitude, ciCore.rLatitude, us.rDefElevation);
    flags |= SEFLG_TOPOCTR;
  }
  std::array<double, 20> attr{};
  SwissText serr;
  swe_pheno_ut(T * rDaysCentury + rJD1900, body, flags, attr.data(), serr.Data());
  *phase = attr[1];
  *diameter = attr[3];
  *magnitude = attr[4];
  return 1;
}

std::string SwissGetObjName(int n) {
  SwissEnsurePath();
  SwissText name;
  swe_get_planet_name(n >= 0 ? SE_AST_OFFSET + n : SE_FICT_OFFSET_1 - n, name.Data());
  std::string sz = name.Text();
  if (sz.find(" not found") != std::string::npos) return "???";
  return sz;
}
