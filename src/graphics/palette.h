// The 16-colour palette of every graphics device, its two built-in variants, and the working colours of one
// chart: the B copies of the colour tables (all ink in monochrome) and the ink, paper, highlight and dim colours.
#pragma once

#include <array>

#include "core/model/consts.h"
#include "core/model/tables.h"

inline constexpr int cPalette = 16;  // Palette indices colorBlack 0 .. colorWhite 15.

// Colour values 0x00BBGGRR (red in the low byte).
extern std::array<int, cPalette> rgbbmp;            // The live palette.
extern const std::array<int, cPalette> rgbbmpDef;   // Normal palette.
extern const std::array<int, cPalette> rgbbmpDef2;  // Alternate palette for a white background.
extern std::array<unsigned long, cPalette> rgbind;  // X pixel value allocated for each entry (window only).

// Working copies of the colour tables for the chart being drawn.
extern std::array<int, 9> kMainB;
extern std::array<int, cRay + 1> kRainbowB;
extern std::array<int, cElem> kElemB;
extern std::array<int, cAspectAll + 1> kAspB;
extern std::array<int, cObj> kObjB;
extern std::array<int, cRay + 1> kRayB;

// The drawing colour of sign or house n, wrapped into 1..12: the colour of its cusp object.
int KSignB(int n);

// Mode -1 loads the normal palette whole (start-up). Other modes switch the entries still at a default value:
// toward the alternate palette when mode > 0, white-background mode and the white palette are on, else back.
void InitColorPalette(int mode);

// Sets up the colours of one chart: ink, paper, light and dim, and the working tables. On the window the
// palette is allocated first through the window's own hook.
void InitColorsX();

// The colour index of atlas row i on a map by gs.nCityColorMode; KiCity(-1) prepares the zone offsets of
// mode 4 and returns kRainbowB[2]; 0 when the atlas is not there.
int KiCity(int i);

// The window's palette allocation (set by the window device; null while there is none).
inline void (*pfnAllocateWindowColors)() = nullptr;
