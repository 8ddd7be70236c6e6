#include "core/switches/restrictions.h"

#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/switches/args.h"
#include "core/text/messages.h"
#include "core/text/parse.h"

namespace {

// A class of objects that a switch turns on and off as a whole, with the flag that says it is in use.
struct ObjClass {
  int objFirst;
  int objLast;
  int UserOptions::*pfInclude;  // Null for the stars, whose flag is nStarMode.
};

constexpr ObjClass clsCusps{objFirstCusp, objLastCusp, &UserOptions::fIncludeCusps};
constexpr ObjClass clsUranians{objFirstUranian, objLastUranian, &UserOptions::fIncludeUranians};
constexpr ObjClass clsDwarfs{objFirstDwarf, objLastDwarf, &UserOptions::fIncludeDwarfs};
constexpr ObjClass clsMoons{objFirstMoon, objLastMoon, &UserOptions::fIncludeMoons};
constexpr ObjClass clsBodyCenters{objFirstCob, objLastCob, &UserOptions::fIncludeBodyCenters};
constexpr ObjClass clsStars{objFirstStar, objLastStar, nullptr};
constexpr ObjClass rgclsWithFlag[] = {clsCusps, clsUranians, clsDwarfs, clsMoons, clsBodyCenters};

// The minor objects that -R alone toggles: Chiron to Vesta and the South Node to the East Point (not the North Node).
constexpr bool FMinorObj(int obj) {
  return obj >= objChiron && obj <= objEastPoint && obj != objNorthNode;
}

bool FClassRestrictedInBoth(const ObjClass& cls) {
  for (int obj = cls.objFirst; obj <= cls.objLast; obj++)
    if (!ignore[obj] || !ignore2[obj]) return false;
  return true;
}

void RestrictClassInBoth(const ObjClass& cls) {
  for (int obj = cls.objFirst; obj <= cls.objLast; obj++) {
    ignore[obj] = 1;
    ignore2[obj] = 1;
  }
}

// The class that a restriction sub-letter names, or null: C cusps, U stars, u0 dwarfs, u8 moons, ub centres of
// body, u (or uu) Uranians, uU stars.
const ObjClass* PclsFromSubLetters(char ch1, char ch2) {
  if (ch1 == 'C') return &clsCusps;
  if (ch1 == 'U') return &clsStars;
  if (ch1 != 'u') return nullptr;
  switch (ch2) {
    case '0': return &clsDwarfs;
    case '8': return &clsMoons;
    case 'b': return &clsBodyCenters;
    case 'U': return &clsStars;
    default: return &clsUranians;
  }
}

// An object named by a switch argument, or -1 when the word is no object.
int ObjFromWord(const char* sz) {
  return NParseSz(sz, kindObject);
}

// -R and -RT. iSub is the index in the switch word of the first restriction sub-letter.
template <typename Table>
int NRestrictObjects(const SwitchWord& sw, Table& rgf, int iSub) {
  const char* szSw = sw.argv[0];
  const char ch1 = szSw[iSub];
  const char ch2 = ch1 ? szSw[iSub + 1] : '\0';
  const ObjClass* pcls = PclsFromSubLetters(ch1, ch2);
  const bool fWordIsObj = sw.argc > 1 && ObjFromWord(sw.argv[1]) >= 0;
  if (ch1 == '0' || ch1 == '1') {
    for (auto& f : rgf) f = ch1 == '0';
  } else if (pcls != nullptr) {
    for (int obj = pcls->objFirst; obj <= pcls->objLast; obj++) rgf[obj] = FlagRule(NUserRestriction(rgf[obj]), sw);
  } else if (!fWordIsObj) {
    for (int obj = 0; obj < cObj; obj++)
      if (FMinorObj(obj)) rgf[obj] = FlagRule(NUserRestriction(rgf[obj]), sw);
  }
  int cUsed = 0;
  SwitchArgs arg(sw, "R", false);
  while (cUsed + 1 < sw.argc) {
    if (ObjFromWord(sw.argv[cUsed + 1]) < 0) break;
    const int obj = arg.N(cUsed + 1, kindObject);  // "12abc" starts like an object but is none.
    if (arg.FBad() || FErrorValN("R", obj >= cObj, obj, 0)) {
      AdjustRestrictions();
      return nSwitchFailed;
    }
    rgf[obj] = pcls != nullptr ? !NUserRestriction(rgf[obj]) : FlagRule(NUserRestriction(rgf[obj]), sw);
    cUsed++;
  }
  AdjustRestrictions();
  return cUsed;
}

// -RA, -RA0, -RA1: the aspects of the list take the flag rule.
int NRestrictAspects(const SwitchWord& sw) {
  const char ch = sw.Sub2();
  if (ch == '0' || ch == '1')
    for (int asp = 1; asp <= cAspect; asp++) ignorea[asp] = ch == '0';
  int cUsed = 0;
  SwitchArgs arg(sw, "RA", false);
  while (cUsed + 1 < sw.argc) {
    if (NParseSz(sw.argv[cUsed + 1], kindAspect) <= 0) break;
    const int asp = arg.N(cUsed + 1, kindAspect);
    if (arg.FBad() || FErrorValN("RA", asp > cAspect, asp, 0)) return nSwitchFailed;
    ignorea[asp] = FlagRule(ignorea[asp], sw);
    cUsed++;
  }
  us.nAspectCount = 0;
  for (int asp = cAspect; asp >= 1; asp--)
    if (!ignorea[asp]) {
      us.nAspectCount = asp;
      break;
    }
  return cUsed;
}

int NRequiredObject(const SwitchWord& sw) {
  if (FErrorArgc("RO", sw.argc, 1)) return nSwitchFailed;
  // A word that is no object turns the requirement off (-1).
  SwitchArgs arg(sw, "RO", false);
  const int obj = ObjFromWord(sw.argv[1]) < 0 ? -1 : arg.N(1, kindObject);
  if (arg.FBad() || FErrorValN("RO", obj < -1 || obj >= cObj, obj, 0)) return nSwitchFailed;
  us.objRequired = obj;
  return 1;
}

// The class switches: the flag rule on the class flag, and when it changed, the class's bytes of ignore follow.
void SwitchClass(const ObjClass& cls, const SwitchWord& sw) {
  int& fInclude = us.*cls.pfInclude;
  const int fOld = fInclude != 0;
  ApplyFlagRule(fInclude, sw);
  if (fInclude != fOld)
    for (int obj = cls.objFirst; obj <= cls.objLast; obj++) ignore[obj] = static_cast<char>(fOld);
  ComputeObjectMax();
}

// -U: a sort letter sets the star mode whatever the prefix; otherwise the flag rule. The stars' bytes of ignore
// follow when the stars were turned on or off.
void SwitchStars(const SwitchWord& sw) {
  const int fOld = us.nStarMode != 0;
  const char ch = sw.Sub1();
  switch (ch) {
    case 'b':
    case 'd':
    case 'l':
    case 'n':
    case 'v':
    case 'z': us.nStarMode = ch; break;
    default: us.nStarMode = FlagRule(us.nStarMode, sw);
  }
  if ((us.nStarMode != 0) != fOld)
    for (int obj = objFirstStar; obj <= objLastStar; obj++) ignore[obj] = static_cast<char>(fOld);
  ComputeObjectMax();
}

}  // namespace

void ComputeObjectMax() {
  is.nObjectMax = 0;
  for (int obj = objLastStar; obj >= 0; obj--)
    if (!ignore[obj] || !ignore2[obj]) {
      is.nObjectMax = obj;
      return;
    }
}

void RestrictSwitchedOffClasses() {
  for (const ObjClass& cls : rgclsWithFlag)
    if (!(us.*cls.pfInclude)) RestrictClassInBoth(cls);
  if (us.nStarMode == 0) RestrictClassInBoth(clsStars);
}

void AdjustRestrictions() {
  for (const ObjClass& cls : rgclsWithFlag) us.*cls.pfInclude = !FClassRestrictedInBoth(cls);
  if (FClassRestrictedInBoth(clsStars))
    us.nStarMode = 0;
  else if (us.nStarMode == 0)
    us.nStarMode = 1;
  ComputeObjectMax();
}

int NProcessSwitchesRestrict(const SwitchWord& sw) {
  switch (sw.Sub1()) {
    case 'A': return NRestrictAspects(sw);
    case 'O': return NRequiredObject(sw);
    case 'T': return NRestrictObjects(sw, ignore2, sw.iAfterLetter + 1);
    default: return NRestrictObjects(sw, ignore, sw.iAfterLetter);
  }
}

int NProcessSwitchesClass(const SwitchWord& sw) {
  const char chLetter = sw.argv[0][sw.iAfterLetter - 1];
  if (chLetter == 'C') {
    SwitchClass(clsCusps, sw);
  } else if (chLetter == 'U') {
    SwitchStars(sw);
  } else {
    switch (sw.Sub1()) {
      case '0': SwitchClass(clsDwarfs, sw); break;
      case '8': SwitchClass(clsMoons, sw); break;
      case 'b': SwitchClass(clsBodyCenters, sw); break;
      default: SwitchClass(clsUranians, sw);
    }
  }
  return 0;
}
