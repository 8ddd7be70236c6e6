// Rows 249..336: the current value of one setting each, named after its switch with a leading underscore.
#include <array>

#include "core/expression/functions.h"
#include "core/model/settings.h"
#include "core/text/output.h"
#include "graphics/records.h"

namespace {

// The member pointer is a template argument, so every instantiation is a plain function of
// ExpCall, the same shape as the hand-written handlers, and an ordinary setting needs a row but no
// code of its own. The field is read when the expression calls the function, not when the table is
// built, so a setting changed between two calls shows its new value. Only an int member fits;
// naming a double field here does not compile.
template <int UserOptions::*field>
void FnUsN(ExpCall& c) {
  // The int is passed on as stored: a flag is not reduced to 0 or 1.
  c.SetN(us.*field);
}

// Real settings have their own template because an int result would lose the fraction: 1.5 would
// arrive as 1.
template <double UserOptions::*field>
void FnUsR(ExpCall& c) {
  c.SetR(us.*field);
}

// A member pointer belongs to one class, so a field of GraphicOptions cannot be read through
// FnUsN; this is the same reader for gs.
template <int GraphicOptions::*field>
void FnGsN(ExpCall& c) {
  c.SetN(gs.*field);
}

// The counterpart for real fields of gs, used by the rows _XI1, _XGx and _XGy.
template <double GraphicOptions::*field>
void FnGsR(ExpCall& c) {
  c.SetR(gs.*field);
}

// -Xm selects monochrome: 1 when colour graphics are off.
void FnMonochrome(ExpCall& c) {
  // The stored flag has the opposite sense, so the plain reader would not do: fColorGraphics 1
  // gives 0 here, and 0 gives 1.
  c.SetB(gs.fColorGraphics == 0);
}

// The default palette, 0x00BBGGRR, for entries the live palette has not changed.
constexpr std::array<int, cColor> rgkvPaletteDefault = {0x000000, 0x00007f, 0x007f00, 0x007f7f, 0x7f0000, 0x7f007f,
                                                        0x7f7f00, 0xbfbfbf, 0x7f7f7f, 0x0000ff, 0x00ff00, 0x00ffff,
                                                        0xff0000, 0xff00ff, 0xffff00, 0xffffff};

// The colour value (0x00BBGGRR) of palette entry x of the live palette.
void FnPaletteEntry(ExpCall& c) {
  int k = c.N(1);
  // Must come before the default table is indexed below, which has no check of its own. An index
  // outside 0..cColor - 1 returns without setting a result.
  if (k < 0 || k >= cColor) return;
  // The function pointer may be null; -1 then stands for no live colour, the same as a negative
  // answer from the function.
  int kv = pfnLivePaletteColor != nullptr ? pfnLivePaletteColor(k) : -1;
  // Zero is a real colour, black, so the test is for negative values and not for 0. Without a live
  // value entry 9 gives 0x0000ff, which is 255 and means red, since red is the low byte.
  c.SetN(kv >= 0 ? kv : rgkvPaletteDefault[k]);
}

// Each row gives the name, the handler, the result type and then the parameter types; only _YXK
// has a parameter. The result type has to agree with the handler: typInt with the N readers,
// typReal with the R readers. Order counts as well, since _w1 is row 249 and _YXK row 336: a row
// put in the middle moves the numbers of those after it.
constexpr std::array rgfunSettings = {
    ExpRow("_w1", FnUsN<&UserOptions::nWheelRows>, typInt),
    ExpRow("_aj", FnUsN<&UserOptions::nAspSortKey>, typInt),
    ExpRow("_L1", FnUsN<&UserOptions::nAstroStep>, typInt),
    ExpRow("_L2", FnUsN<&UserOptions::nAstroCrossDist>, typInt),
    ExpRow("_d1", FnUsN<&UserOptions::nSearchDivisions>, typInt),
    ExpRow("_EY", FnUsN<&UserOptions::nSpanYears>, typInt),
    ExpRow("_E01", FnUsN<&UserOptions::nEphemStepUnit>, typInt),
    ExpRow("_E02", FnUsN<&UserOptions::nEphemStepSize>, typInt),
    ExpRow("_P1", FnUsN<&UserOptions::nArabicCount>, typInt),
    ExpRow("_N1", FnUsN<&UserOptions::nAtlasRows>, typInt),
    ExpRow("_I1", FnUsN<&UserOptions::nTextColumns>, typInt),
    ExpRow("_A3", FnUsN<&UserOptions::fAspects3D>, typInt),
    ExpRow("_Ap", FnUsN<&UserOptions::fOrbLatitude>, typInt),
    ExpRow("_APP", FnUsN<&UserOptions::fParallelEcliptic>, typInt),
    ExpRow("_b", FnUsN<&UserOptions::fUseEphemFiles>, typInt),
    ExpRow("_b0", FnUsN<&UserOptions::fShowSeconds>, typInt),
    ExpRow("_c", FnUsN<&UserOptions::nHouseSysIndex>, typInt),
    ExpRow("_c3", FnUsN<&UserOptions::fHouses3D>, typInt),
    ExpRow("_c31", FnUsN<&UserOptions::nHouse3DMode>, typInt),
    ExpRow("_s", FnUsN<&UserOptions::fSiderealZodiac>, typInt),
    ExpRow("_s0", FnUsN<&UserOptions::nPosFormat>, typInt),
    ExpRow("_s1", FnUsR<&UserOptions::rZodiacShift>, typReal),
    ExpRow("_sr", FnUsN<&UserOptions::fEquatorialRA>, typInt),
    ExpRow("_sr0", FnUsN<&UserOptions::fShowDeclination>, typInt),
    ExpRow("_h", FnUsN<&UserOptions::objCentral>, typInt),
    ExpRow("_p", FnUsN<&UserOptions::fProgressed>, typInt),
    ExpRow("_p0", FnUsN<&UserOptions::nProgressKind>, typInt),
    ExpRow("_pd", FnUsR<&UserOptions::rProgressDayLen>, typReal),
    ExpRow("_pC", FnUsR<&UserOptions::rProgressCuspRate>, typReal),
    ExpRow("_x", FnUsR<&UserOptions::rHarmonicFactor>, typReal),
    ExpRow("_1", FnUsN<&UserOptions::nAngleObject>, typInt),
    ExpRow("_3", FnUsN<&UserOptions::fDecanPositions>, typInt),
    ExpRow("_4", FnUsN<&UserOptions::nDwadNest>, typInt),
    ExpRow("_f", FnUsN<&UserOptions::fHousesAsSigns>, typInt),
    ExpRow("_G", FnUsN<&UserOptions::fGeographicHouses>, typInt),
    ExpRow("_J", FnUsN<&UserOptions::fVedicWheel>, typInt),
    ExpRow("_9", FnUsN<&UserOptions::fNavamsaPositions>, typInt),
    ExpRow("_YT", FnUsN<&UserOptions::fTruePositions>, typInt),
    ExpRow("_YV", FnUsN<&UserOptions::fTopocentric>, typInt),
    ExpRow("_Yh", FnUsN<&UserOptions::fBarycentric>, typInt),
    ExpRow("_Ym", FnUsN<&UserOptions::fMoonsAroundCenter>, typInt),
    ExpRow("_Ys", FnUsN<&UserOptions::fSiderealEclPlane>, typInt),
    ExpRow("_Yn", FnUsN<&UserOptions::fTrueNodes>, typInt),
    ExpRow("_Yn0", FnUsN<&UserOptions::fNoNutation>, typInt),
    ExpRow("_Yz0", FnUsR<&UserOptions::rDeltaTSec>, typReal),
    ExpRow("_Yu", FnUsN<&UserOptions::fEclipseInfo>, typInt),
    ExpRow("_Yu0", FnUsN<&UserOptions::fEclipseAnywhere>, typInt),
    ExpRow("_Yr", FnUsN<&UserOptions::fRoundPositions>, typInt),
    ExpRow("_YC", FnUsN<&UserOptions::fSmartCusps>, typInt),
    ExpRow("_YO", FnUsN<&UserOptions::fSmartExport>, typInt),
    ExpRow("_Ycc", FnUsN<&UserOptions::fAnglesAsCusps>, typInt),
    ExpRow("_Yp", FnUsN<&UserOptions::fPolarKeepAsc>, typInt),
    ExpRow("_XI1", FnGsR<&GraphicOptions::rBackdropTransPct>, typReal),
    ExpRow("_XI2", FnGsN<&GraphicOptions::nBackdropFit>, typInt),
    ExpRow("_Xr", FnGsN<&GraphicOptions::fReverseColors>, typInt),
    ExpRow("_Xm", FnMonochrome, typInt),
    ExpRow("_XT", FnGsN<&GraphicOptions::fShowChartInfo>, typInt),
    ExpRow("_Xi", FnGsN<&GraphicOptions::fModifiedForm>, typInt),
    ExpRow("_Xuu", FnGsN<&GraphicOptions::fDrawBorder>, typInt),
    ExpRow("_Xx", FnGsN<&GraphicOptions::fHeavyLines>, typInt),
    ExpRow("_Xll", FnGsN<&GraphicOptions::fObjectLabels>, typInt),
    ExpRow("_XA", FnGsN<&GraphicOptions::fAspectGlyphs>, typInt),
    ExpRow("_XL", FnGsN<&GraphicOptions::fPlotCities>, typInt),
    ExpRow("_Xj", FnGsN<&GraphicOptions::fKeepTrails>, typInt),
    ExpRow("_XF", FnGsN<&GraphicOptions::fConstellationMap>, typInt),
    ExpRow("_XW0", FnGsN<&GraphicOptions::fOvalProjection>, typInt),
    ExpRow("_Xee", FnGsN<&GraphicOptions::fDrawEquator>, typInt),
    ExpRow("_XU", FnGsN<&GraphicOptions::fDrawAllStars>, typInt),
    ExpRow("_XC", FnGsN<&GraphicOptions::fHouseBoundaries>, typInt),
    ExpRow("_XQ", FnGsN<&GraphicOptions::fSquareCharts>, typInt),
    ExpRow("_XN", FnGsN<&GraphicOptions::fMapAnimatesTime>, typInt),
    ExpRow("_YXe", FnGsN<&GraphicOptions::fAlignEcliptic>, typInt),
    ExpRow("_Xwx", FnGsN<&GraphicOptions::nPixelsX>, typInt),
    ExpRow("_Xwy", FnGsN<&GraphicOptions::nPixelsY>, typInt),
    ExpRow("_Xnn", FnGsN<&GraphicOptions::nAnimation>, typInt),
    ExpRow("_Xs", FnGsN<&GraphicOptions::nGlyphScalePct>, typInt),
    ExpRow("_XSS", FnGsN<&GraphicOptions::nTextScalePct>, typInt),
    ExpRow("_XU0", FnGsN<&GraphicOptions::nStarMarks>, typInt),
    ExpRow("_XE1", FnGsN<&GraphicOptions::nAsteroidLow>, typInt),
    ExpRow("_XE2", FnGsN<&GraphicOptions::nAsteroidHigh>, typInt),
    ExpRow("_XE", FnGsN<&GraphicOptions::nAsteroidMarks>, typInt),
    ExpRow("_XL0", FnGsN<&GraphicOptions::nCityColorMode>, typInt),
    ExpRow("_X1", FnGsN<&GraphicOptions::nRotateObject>, typInt),
    ExpRow("_Xv", FnGsN<&GraphicOptions::nWedgeFill>, typInt),
    ExpRow("_XGx", FnGsR<&GraphicOptions::rViewRotation>, typReal),
    ExpRow("_XGy", FnGsR<&GraphicOptions::rViewTilt>, typReal),
    ExpRow("_XZ", FnGsN<&GraphicOptions::nTelescopeObject>, typInt),
    ExpRow("_YXK", FnPaletteEntry, typInt, typInt),
};
// 336 - 249 + 1 = 88; the control functions begin at 337, directly after this table.
static_assert(rgfunSettings.size() == 88);

}  // namespace

// The span owns nothing; it stays valid after the return because the array has static storage.
std::span<const ExpFunction> ExpFunctionsSettings() {
  return rgfunSettings;
}
