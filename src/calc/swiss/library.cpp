/*
 * Supplies the ephemeris adapters with engine flags, Delta T, the sidereal mode and error reports,
 * mostly derived from the settings in us. Flags build up in layers: the star flags extend the
 * zodiac flags, which extend the engine flag. The sidereal mode and Delta T are remembered between
 * calls, so code that makes the library lose its mode must also drop the remembered one.
 */
#include "calc/swiss/library.h"

#include <swephexp.h>

#include <cstring>

#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/text/messages.h"

namespace {

constexpr int32_t sidModeNone = -1;
int32_t sidModeHeld = sidModeNone;
int nEngineOfDeltaT = -1;

}  // namespace

int32_t SwissEngineFlag() {
  switch (us.nEphemEngine) {
    case 0: return SEFLG_SWIEPH;
    case 1: return SEFLG_MOSEPH;
    default: return SEFLG_JPLEPH;
  }
}

double SwissDeltaT(double jdUT) {
  // The engine belongs to the cache key, since the same date can have another Delta T under
  // another engine.
  if (jdUT != is.rDeltaTForJD || us.nEphemEngine != nEngineOfDeltaT) {
    is.rDeltaTForJD = jdUT;
    nEngineOfDeltaT = us.nEphemEngine;
    // The tidal acceleration of the engine in use, as the library's own universal-time calls take it.
    SwissText serr;
    is.rDeltaT = swe_deltat_ex(jdUT, SwissEngineFlag(), serr.Data());
  }
  return us.rDeltaTSec != rUnset ? us.rDeltaTSec / 86400.0 : is.rDeltaT;
}

void SwissSetSiderealMode(int32_t mode) {
  if (mode == sidModeHeld) return;
  swe_set_sid_mode(mode, 0.0, 0.0);
  sidModeHeld = mode;
}

int32_t SwissSiderealModeWanted() {
  return SE_SIDM_FAGAN_BRADLEY | (us.fSiderealEclPlane ? SE_SIDBIT_SSY_PLANE : 0);
}

void SwissForgetSiderealMode() {
  // No real mode equals this marker, so the next SwissSetSiderealMode reaches the library again.
  sidModeHeld = sidModeNone;
}

std::string SwissText::Text() const {
  std::string sz(rgch.data(), strnlen(rgch.data(), rgch.size()));
  if (sz.size() >= cchMessage) sz.resize(cchMessage - 1);
  return sz;
}

void SwissReportError(const std::string& szMessage) {
  if (is.fEphemerisErrorShown) return;
  is.fEphemerisErrorShown = 1;
  PrintWarning(szMessage.c_str());
}

int32_t SwissZodiacFlags() {
  int32_t flags = SwissEngineFlag() | SEFLG_SPEED;
  if (us.fSiderealZodiac) {
    // The flag only asks for sidereal output; the zero point comes from the mode, so both are set
    // together.
    SwissSetSiderealMode(SwissSiderealModeWanted());
    flags |= SEFLG_SIDEREAL;
  }
  return flags;
}

int32_t SwissStarFlags() {
  int32_t flags = SwissZodiacFlags();
  if (us.objCentral != objEarth) flags |= us.fBarycentric ? SEFLG_BARYCTR : SEFLG_HELCTR;
  if (us.fTruePositions) flags |= SEFLG_TRUEPOS;
  if (us.fNoNutation) flags |= SEFLG_NONUT;
  return flags;
}
