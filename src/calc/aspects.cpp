/*
 * Finds the aspect or parallel between two objects and fills the grid with one chart's pairs, or
 * with those of two charts. Both fill functions first make sure the shared grid exists and clear
 * it, then write it cell by cell. Each pair of different objects goes through a search that takes
 * aspects in code order, drops those outside their orb or refused by FAcceptAspect, may sign the
 * orb, and lets the hook change orb and limit before the final test. The first aspect to pass
 * wins, even if a later one would be closer. Angles are degrees until a cell is written.
 */
#include "calc/aspects.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "calc/houses.h"
#include "core/base/angles.h"
#include "core/expression/hooks.h"
#include "core/expression/variables.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/alloc.h"

AspectGrid* grid = nullptr;

namespace {

enum { parParallel = 1, parContraparallel = 2 };

// A negative orb switches an aspect off just as the ignore flag does.
bool FAspectEnabled(int asp) {
  return !ignorea[asp] && rAspOrb[asp] >= 0.0;
}

// An aspect of 180 degrees less an aspect in use: opposition, sextile, semisextile and sesquiquadrate.
bool FComplement(int asp) {
  switch (asp) {
    case aspOpposite: return FAspectEnabled(aspConjunct);
    case aspSextile: return FAspectEnabled(aspTrine);
    case aspSemisextile: return FAspectEnabled(aspInconjunct);
    case aspSesquiquadrate: return FAspectEnabled(aspSemisquare);
    default: return false;
  }
}

bool FIntermediateCusp(int obj) {
  return FCusp(obj) && obj != objAscendant && obj != objNadir && obj != objDescendant && obj != objMidheaven;
}

// Of two opposite points both in use, the first does not take complements, the second neither complements nor
// squares: each such aspect would repeat one to the other point.
bool FRefusedByOpposites(int o1, int asp, int o2, int first, int second) {
  // With either point ignored there is no second aspect to repeat, so nothing is refused.
  if (ignore[first] || ignore[second]) return false;
  const bool fFirst = o1 == first || o2 == first, fSecond = o1 == second || o2 == second;
  if (fFirst && FComplement(asp)) return true;
  // For example, a sextile to one point (60 degrees) is a trine to the other (120), so the sextile
  // goes while trines are in use. A square is a square to both, so only the second point gives it
  // up.
  return fSecond && (FComplement(asp) || asp == aspSquare);
}

bool FSmartCuspRefuses(int o1, int asp, int o2, int centre) {
  if (asp >= aspOpposite && (FIntermediateCusp(o1) || FIntermediateCusp(o2))) return true;
  if (FRefusedByOpposites(o1, asp, o2, objMidheaven, objNadir)) return true;
  if (FRefusedByOpposites(o1, asp, o2, objAscendant, objDescendant)) return true;
  if (us.objCentral == objEarth && FRefusedByOpposites(o1, asp, o2, objNorthNode, objSouthNode)) return true;
  return FRefusedByOpposites(o1, asp, o2, objSun, centre);
}

// A real that is to become a grid value: NaN and values out of range become 0.
int32_t NGridValue(double r) {
  // The comparison is negated so that NaN, which fails every comparison, also ends up here. The
  // bound lies below the int32_t maximum of 2147483647, which keeps the cast defined.
  if (!(std::fabs(r) < 2.0e9)) return 0;
  return static_cast<int32_t>(std::trunc(r));
}

// Runs the ~A hook on an orb and its limit.
void AdjustOrbByHook(int b, int aspCode, int a, double* orb, double* max) {
  ExpSetN(varV, b);
  ExpSetN(varW, aspCode);
  ExpSetN(varX, a);
  ExpSetR(varY, *orb);
  ExpSetR(varZ, *max);
  RunHook(us.szHookAspOrb);
  *orb = RHookGet(varY, *orb);
  *max = RHookGet(varZ, *max);
}

}  // namespace

double DeclinationOf(double lon, double lat) {
  if (us.fParallelEcliptic != 0 && us.fShowDeclination != 0) {
    // A stored declination turned back into ecliptic latitude.
    double l = lon - is.rZodiacShiftUsed, b = lat;
    // CoorXform works in place, so it gets copies. The zodiac shift is taken off the longitude
    // first, and the converted longitude is dropped.
    CoorXform(&l, &b, -is.rObliquity);
    return b;
  }
  if (us.fParallelEcliptic != 0 || us.fShowDeclination != 0) return lat;
  double ra, decl;
  EclipticToEquatorial(lon, lat, &ra, &decl);
  return decl;
}

namespace {

// The parallel between two declinations already computed.
int ParallelOfDeclinations(double declA, double declB, double speedA, double speedB, int b, int a, double* orb) {
  const bool fHook = FHookOn(us.szHookAspOrb);
  const bool fLatSpeeds = us.fUseEphemFiles && !us.fUseSeries;
  // Below relTransit object a counts as standing still, so only the speed of b decides the sign of
  // the orb.
  const double vA = us.nRelationMode < relTransit ? 0.0 : speedA;
  for (int asp = parParallel; asp <= parContraparallel && asp <= us.nAspectCount; asp++) {
    // Declinations 20 and 19.5 give a parallel with orb 0.5; 20 and -19.5 give a contraparallel
    // with orb 0.5. Near the equator both can fit, and the parallel is tried first.
    double o = asp == parParallel ? declA - declB : declA + declB;
    double max = GetOrb(b, a, asp);
    if (!fHook && std::fabs(o) >= max) continue;
    if (!FAcceptAspect(b, asp, a)) continue;
    if (us.fAppSepOrbs) {
      // The rate at which the orb changes: the difference of the speeds, or for the contraparallel their sum.
      const double rate = asp == parParallel ? vA - speedB : vA + speedB;
      // An orb of 0.5 with a rate of -0.1 is shrinking and becomes -0.5; an orb of -0.5 with the
      // same rate is widening and becomes 0.5. Without usable latitude speeds the orb stays
      // unsigned.
      o = fLatSpeeds ? (rate < 0.0 ? -o : o) : std::fabs(o);
    }
    if (fHook) AdjustOrbByHook(b, asp == parParallel ? aspParallel : aspContraparallel, a, &o, &max);
    if (max > std::fabs(o)) {
      if (orb != nullptr) *orb = o;
      return asp;
    }
  }
  return 0;
}

// Borrowed pointers into the two charts: A is cp1, B is cp2. The speeds are those of latitude when
// parallels are sought.
struct PairArrays {
  const double *lonA, *lonB, *latA, *latB, *speedA, *speedB;
};

// SetAspectCell leaves a cell alone when there is no aspect, so this clearing is what makes such
// cells read as empty. The grid must already be allocated.
void ClearRows() {
  const size_t cCol = static_cast<size_t>(is.nObjectMax) + 1;
  for (int r = 0; r <= is.nObjectMax && r < cObj; r++) {
    std::memset(grid->rgGridNam[r].data(), 0, cCol * sizeof(uint8_t));
    std::memset(grid->rgGridVal[r].data(), 0, cCol * sizeof(int32_t));
  }
}

void SetMidpointCell(int r, int c, double lon1, double lat1, double lon2, double lat2) {
  double mid;
  if (us.fHouses3D) {
    double lat;
    SphRatio(lon1, lat1, lon2, lat2, 0.5, &mid, &lat);
  } else {
    mid = Midpoint(lon1, lon2);
  }
  grid->rgGridNam[r][c] = static_cast<uint8_t>(SignOfLon(mid));
  // 108000 is 30 degrees in seconds of arc: a midpoint at 45.5 gives 163800, which leaves 55800,
  // or 15 degrees 30 minutes into the sign.
  grid->rgGridVal[r][c] = NGridValue(Mod(mid) * 3600.0) % 108000;
}

void SetAspectCell(int r, int c, int asp, double orb) {
  if (asp == 0) return;
  grid->rgGridNam[r][c] = static_cast<uint8_t>(asp);
  grid->rgGridVal[r][c] = NGridValue(orb * 3600.0);
}

}  // namespace

bool FAcceptAspect(int o1, int asp, int o2) {
  const int a = std::abs(asp);
  if (a < 1 || a > cAspectAll) return false;
  if (ignorea[a] || rAspOrb[a] < 0.0) return false;
  // A negative objRequired means no object is required.
  if (us.objRequired >= 0 && us.objRequired != o1 && us.objRequired != o2) return false;
  const int centre = us.objCentral == objSun ? objEarth : us.objCentral;
  if (!us.fSmartCusps) {
    // Without smart cusps the sign of asp matters: only the negative form refuses the pair of
    // nodes and the pair of Sun and centre.
    if (asp >= 0) return true;
    const bool fNodes = (o1 == objNorthNode && o2 == objSouthNode) || (o1 == objSouthNode && o2 == objNorthNode);
    if (us.objCentral == objEarth && fNodes) return false;
    return !((o1 == objSun && o2 == centre) || (o1 == centre && o2 == objSun));
  }
  return !FSmartCuspRefuses(o1, a, o2, centre);
}

int GetAspect(const double* lonA, const double* lonB, const double* latA, const double* latB, const double* speedA,
              const double* speedB, int b, int a, double* orb) {
  const double d = MinDistance(lonB[b], lonA[a]);
  double s = d;
  if (us.fAspects3D || us.fOrbLatitude) s = SphDistance(lonB[b], latB[b], lonA[a], latA[a]);
  // m is the distance that gives the orb, and other is the one fOrbLatitude checks as well. With
  // neither setting on, both are the longitude distance.
  const double m = us.fAspects3D ? s : d, other = us.fAspects3D ? d : s;
  const bool fHook = FHookOn(us.szHookAspOrb);
  for (int asp = 1; asp <= us.nAspectCount && asp <= cAspect; asp++) {
    double o = m - rAspAngle[asp];
    double max = GetOrb(b, a, asp);
    // Without a hook the orb cannot change: test it first, it costs least.
    if (!fHook && std::fabs(o) >= max) continue;
    if (!FAcceptAspect(b, asp, a)) continue;
    if (us.fAppSepOrbs) {
      const double vA = us.nRelationMode < relTransit ? 0.0 : speedA[a];
      const double sign1 = vA - speedB[b] < 0.0 ? -1.0 : 1.0;
      const double sign2 = MinDifference(lonB[b], lonA[a]) < 0.0 ? -1.0 : 1.0;
      // The orb flips when exactly one of the two signs is negative; two negatives leave it as it
      // was.
      o *= sign1 * sign2;
    }
    if (fHook) AdjustOrbByHook(b, asp, a, &o, &max);
    // Negated so that a NaN coming back from the hook is rejected too. An orb equal to its limit
    // does not count.
    if (!(max > std::fabs(o))) continue;
    if (us.fOrbLatitude && !(max > std::fabs(other - rAspAngle[asp]))) continue;
    if (orb != nullptr) *orb = o;
    return asp;
  }
  return 0;
}

int GetParallel(const double* lonA, const double* lonB, const double* latA, const double* latB, const double* speedA,
                const double* speedB, int b, int a, double* orb) {
  const double declA = DeclinationOf(lonA[a], latA[a]), declB = DeclinationOf(lonB[b], latB[b]);
  return ParallelOfDeclinations(declA, declB, speedA[a], speedB[b], b, a, orb);
}

bool FEnsureGrid() {
  if (grid == nullptr) grid = static_cast<AspectGrid*>(PAllocate(sizeof(AspectGrid), "grid"));
  return grid != nullptr;
}

bool FCreateGrid(int lowerAspects) {
  if (!FEnsureGrid()) return false;
  ClearRows();
  const int last = std::min(is.nObjectMax, cObj - 1);
  std::array<double, cObj> rgDecl{};
  // Declinations are worked out once per object here, where GetParallel would convert both again
  // for each pair.
  if (us.fParallels)
    for (int obj = 0; obj <= last; obj++)
      if (!ignore[obj]) rgDecl[obj] = DeclinationOf(cp0.rgObjLon[obj], cp0.rgObjLat[obj]);
  const double *lon = cp0.rgObjLon.data(), *lat = cp0.rgObjLat.data(), *speed = cp0.rgObjDir.data();
  const double* latSpeed = cp0.rgObjDirY.data();
  for (int r = 0; r <= last; r++) {
    if (ignore[r]) continue;
    for (int c = 0; c <= last; c++) {
      if (ignore[c]) continue;
      if (r == c) {
        grid->rgGridNam[r][c] = static_cast<uint8_t>(SignOfLon(lon[c]));
        // The diagonal holds minutes, not seconds: 45.5 degrees is 2730 minutes, less 1800 for a
        // whole sign leaves 930.
        grid->rgGridVal[r][c] = NGridValue(lon[c] * 60.0) % 1800;
      } else if (lowerAspects ? r > c : r < c) {
        double orb = 0.0;
        // The row object is passed as b and the column object as a, the same order as in the grid
        // of two charts.
        const int asp = us.fParallels
                            ? ParallelOfDeclinations(rgDecl[c], rgDecl[r], latSpeed[c], latSpeed[r], r, c, &orb)
                            : GetAspect(lon, lon, lat, lat, speed, speed, r, c, &orb);
        SetAspectCell(r, c, asp, orb);
      } else {
        SetMidpointCell(r, c, lon[r], lat[r], lon[c], lat[c]);
      }
    }
  }
  return true;
}

bool FCreateGridRelation(int midpoints) {
  if (!FEnsureGrid()) return false;
  ClearRows();
  const int last = std::min(is.nObjectMax, cObj - 1);
  const bool fPar = us.fParallels != 0;
  const PairArrays p = {cp1.rgObjLon.data(),
                        cp2.rgObjLon.data(),
                        cp1.rgObjLat.data(),
                        cp2.rgObjLat.data(),
                        fPar ? cp1.rgObjDirY.data() : cp1.rgObjDir.data(),
                        fPar ? cp2.rgObjDirY.data() : cp2.rgObjDir.data()};
  for (int i = 0; i <= last; i++) {
    // An object is left out only when both ignore lists drop it; being in use in one is enough to
    // keep it.
    if (ignore[i] && ignore2[i]) continue;
    for (int j = 0; j <= last; j++) {
      if (ignore[j] && ignore2[j]) continue;
      if (midpoints) {
        // Rows belong to cp2 and columns to cp1. The diagonal gets no special treatment, since the
        // same object in two charts is a pair like the others.
        SetMidpointCell(j, i, cp2.rgObjLon[j], cp2.rgObjLat[j], cp1.rgObjLon[i], cp1.rgObjLat[i]);
        continue;
      }
      double orb = 0.0;
      const int asp = fPar ? GetParallel(p.lonA, p.lonB, p.latA, p.latB, p.speedA, p.speedB, j, i, &orb)
                           : GetAspect(p.lonA, p.lonB, p.latA, p.latB, p.speedA, p.speedB, j, i, &orb);
      SetAspectCell(j, i, asp, orb);
    }
  }
  return true;
}
