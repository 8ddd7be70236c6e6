/*
 * Maintains the live 16-colour palette and derives the working colours of a chart from the user's
 * tables. InitColorsX has to run before the B tables are read, because they start as zeros and
 * depend on the ink chosen there. Map colours for cities come from those tables too, and time zone
 * colouring by date also needs a preparing call, KiCity(-1), whose results are kept between calls.
 */
#include "graphics/palette.h"

#include <cmath>
#include <vector>

#include "calc/atlas/atlas.h"
#include "calc/atlas/regions.h"
#include "calc/atlas/timezones.h"
#include "calc/atlas/zonenames.h"
#include "core/base/angles.h"
#include "core/model/records.h"
#include "core/text/output.h"
#include "graphics/records.h"

const std::array<int, cPalette> rgbbmpDef = {
    0x000000, 0x00007f, 0x007f00, 0x007f7f, 0x7f0000, 0x7f007f, 0x7f7f00, 0xbfbfbf,
    0x7f7f7f, 0x0000ff, 0x00ff00, 0x00ffff, 0xff0000, 0xff00ff, 0xffff00, 0xffffff,
};
// Lighter maroon and purple, darker green, yellow and cyan (every changed channel at 0x9f), which read better on
// white paper.
const std::array<int, cPalette> rgbbmpDef2 = {
    0x000000, 0x00009f, 0x007f00, 0x007f7f, 0x7f0000, 0x9f009f, 0x7f7f00, 0xbfbfbf,
    0x7f7f7f, 0x0000ff, 0x009f00, 0x009f9f, 0xff0000, 0xff00ff, 0x9f9f00, 0xffffff,
};
// The live palette starts as the normal one, so that drawing works before start-up has run.
std::array<int, cPalette> rgbbmp = rgbbmpDef;
std::array<unsigned long, cPalette> rgbind{};

std::array<int, 9> kMainB{};
std::array<int, cRay + 1> kRainbowB{};
std::array<int, cElem> kElemB{};
std::array<int, cAspectAll + 1> kAspB{};
std::array<int, cObj> kObjB{};
std::array<int, cRay + 1> kRayB{};

namespace {

constexpr int kvMissingZone = 24;  // Offset of local mean time.
constexpr int cCityRainbow = 7;    // Rainbow entries 1..7 cycled through by country, region or row.

std::vector<double> rgrZoneOffset;  // Mode 4: offset in force at the chart's date, per zone; empty until prepared.

// Gives a colour only for an entry that differs from the normal palette; -1 means out of range or
// unchanged.
int LivePaletteColor(int k) {
  if (k < 0 || k >= cPalette) return -1;
  return rgbbmp[k] == rgbbmpDef[k] ? -1 : rgbbmp[k];
}

// In monochrome each entry becomes gi.kInk, so the ink must be set before this is called.
template <size_t N>
void CopyWorking(std::array<int, N>& dst, const std::array<int, N>& src, bool fColor) {
  for (size_t i = 0; i < N; i++) dst[i] = fColor ? src[i] : gi.kInk;
}

int KiByOffset(double rOffset) {
  if (rOffset == kvMissingZone) return kMainB[3];
  if (rOffset != std::floor(rOffset)) return kMainB[8];
  // Adding 360 keeps the remainder positive for negative offsets: -8 gives 352 mod 6 = 4 and entry
  // 6, while 6 gives 0 and entry 1. Entry 2 is skipped.
  int c = static_cast<int>(std::fmod(rOffset + 360.0, 6.0));
  return c == 0 ? kRainbowB[1] : kRainbowB[c + 2];
}

bool FPrepareZoneOffsets() {
  if (!FEnsureTimezoneChanges()) return false;
  rgrZoneOffset.assign(cZone, 0.0);
  for (int zone = 0; zone < cZone; zone++) {
    // A fresh copy for each zone keeps one result out of the next and leaves ciMain untouched.
    ChartInfo ci = ciMain;
    DisplayTimezoneChanges(zone, 0, &ci);
    rgrZoneOffset[zone] = ci.rZone - ci.rDaylight;
  }
  return true;
}

// Installs the hook during static initialisation, ahead of any call to InitColorPalette.
const bool fLiveHookSet = (pfnLivePaletteColor = LivePaletteColor, true);

}  // namespace

void InitColorPalette(int mode) {
  pfnLivePaletteColor = LivePaletteColor;
  if (mode < 0) {
    rgbbmp = rgbbmpDef;
    return;
  }
  bool fToWhite = mode > 0 && gs.fReverseColors && gs.fWhitePalette;
  const auto& from = fToWhite ? rgbbmpDef : rgbbmpDef2;
  const auto& to = fToWhite ? rgbbmpDef2 : rgbbmpDef;
  // An entry changed by the user matches no default and stays as it is. Entry 1 goes from 0x00007f
  // to 0x00009f and back.
  for (int k = 0; k < cPalette; k++)
    if (rgbbmp[k] == from[k]) rgbbmp[k] = to[k];
}

void InitColorsX() {
  if (!gi.fToFile && pfnAllocateWindowColors != nullptr) pfnAllocateWindowColors();
  bool fRev = gs.fReverseColors != 0;
  gi.kInk = kMainA[fRev ? 0 : 1];
  gi.kPaper = kMainA[fRev ? 1 : 0];
  if (gs.fColorGraphics) {
    gi.kLight = kMainA[fRev ? 3 : 2];
    gi.kDim = kMainA[fRev ? 2 : 3];
  } else {
    gi.kLight = gi.kDim = gi.kInk;
  }
  bool fColor = gs.fColorGraphics != 0;
  CopyWorking(kMainB, kMainA, fColor);
  CopyWorking(kRainbowB, kRainbowA, fColor);
  CopyWorking(kElemB, kElemA, fColor);
  CopyWorking(kAspB, kAspA, fColor);
  CopyWorking(kObjB, kObjA, fColor);
  CopyWorking(kRayB, kRayA, fColor);
}

int KiCity(int i) {
  if (!FEnsureAtlas()) return 0;
  if (i < 0) {
    // Cleared first, so that offsets from an earlier chart cannot survive a change of mode or a
    // failed preparation; an empty table makes mode 4 use the zone's default offset.
    rgrZoneOffset.clear();
    if (gs.nCityColorMode == 4) FPrepareZoneOffsets();
    return kRainbowB[2];
  }
  if (i >= static_cast<int>(rgAtlas.size())) return 0;
  const AtlasCity& city = rgAtlas[i];
  int mode = gs.nCityColorMode;
  if (mode <= 2) {
    const char* code = city.iCountry >= 0 && city.iCountry < cCountry ? rgcnew[city.iCountry].szCode : "";
    std::string_view sv(code);
    if (sv == "FR") return kRainbowB[5];
    if (sv == "US" && mode < 2) return kRainbowB[6];
    if (mode == 2 && (sv == "US" || sv == "CA") && city.iRegion >= 0) return kRainbowB[1 + city.iRegion % cCityRainbow];
    return kRainbowB[1 + city.iCountry % cCityRainbow];
  }
  if (mode <= 4 && FEnsureTimezoneChanges() && city.iZone >= 0 && city.iZone < cZone) {
    bool fNow = mode == 4 && static_cast<int>(rgrZoneOffset.size()) == cZone;
    return KiByOffset(fNow ? rgrZoneOffset[city.iZone] : ZondefFromIzn(city.iZone));
  }
  // Also reached in the zone modes when the zone data or a valid zone index is lacking.
  return kRainbowB[1 + i % cCityRainbow];
}

int KSignB(int n) {
  return kObjB[objFirstCusp + Mod12(n) - 1];
}
