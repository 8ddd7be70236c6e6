// Character codes of the installed astrological and text fonts, and the working copies of the glyph tables.
#include <algorithm>
#include <utility>

#include "graphics/glyphs/glyph_tables.h"
#include "graphics/records.h"

namespace {
// Turns a table of literals into strings that own their text, so an entry can later be replaced at
// run time. Each source entry has to point at a string, since building a std::string from a null
// pointer is undefined.
template <size_t N>
std::array<std::string, N> Copy(const std::array<const char*, N>& src) {
  std::array<std::string, N> dst;
  for (size_t i = 0; i < N; i++) dst[i] = src[i];
  return dst;
}
}  // namespace

// The defaults are constant data, so the working copies can be made before start-up runs.
std::array<std::string, cDrawObject> szDrawObject = Copy(szDrawObjectDef), szDrawObject2 = Copy(szDrawObjectDef2);
std::array<std::string, cDrawAspect> szDrawAspect = Copy(szDrawAspectDef), szDrawAspect2 = Copy(szDrawAspectDef2);

// The position in this list is the font number used throughout: the enum below, the font argument
// of the Ch...Font functions and the columns of rgszFontAllow all follow the same order. Entries 6
// to 8 are ordinary text fonts.
const std::array<const char*, cFont> rgszFontName = {
    "Kelvoran",     "Wingdings",   "Astro",    "EnigmaAstrology", "HamburgSymbols",
    "Astronomicon", "Courier New", "Consolas", "Arial",
};
// A digit stands at its own position, so a test of column font is enough. The object row
// "0-234567-", for example, rules out Wingdings (1) and Arial (8).
const std::array<const char*, 5> rgszFontAllow = {
    "0-----67-", "0123456--", "0----5678", "0-234567-", "0-2345678",
};

namespace {

// These values are positions in rgszFontName and must change together with it. Fonts after
// fontAstronomicon (6 to 8) are told apart by a comparison, not by name, so a new symbol font
// inserted there would get the text font codes.
enum { fontTurtle, fontWingdings, fontAstro, fontEnigma, fontHamburg, fontAstronomicon, fontCourier };

using Pair = std::pair<int, int>;  // Index and character.

// A linear search in which the first match wins. An index without a pair gives -1, so the sparse
// tables below list just what their font can draw.
int Lookup(std::initializer_list<Pair> table, int i) {
  for (const Pair& p : table)
    if (p.first == i) return p.second;
  return -1;
}

// Indexed by sign - 1. The thirteenth entry is the alternative Capricorn, which the fonts computed
// from a base code do not have.
constexpr int rgchSignEnigma[] = {49, 50, 51, 52, 53, 54, 55, 56, 57, 48, 45, 61, 43};
constexpr int rgchSignHamburg[] = {97, 115, 100, 102, 103, 104, 106, 107, 108, 122, 120, 99, 118};
// A dense table indexed by object number from 0, 52 entries long; its size is also the range limit
// in ChObjectFont, so an entry inserted in the middle shifts the objects after it.
constexpr int rgchObjAstronomicon[] = {62,  81,  82,  83,  84,  85,  86,  87,  88,  89,  90,  113, 108,
                                       109, 110, 111, 103, 105, 122, 63,  107, 106, 99,  50,  51,  101,
                                       53,  54,  102, 56,  57,  100, 59,  60,  98,  161, 162, 163, 164,
                                       165, 166, 167, 168, 112, 114, 115, 116, 117, 118, 119, 120, 121};
// Signs count from 1, so each base is one less than the code of the first sign: 93 gives 94 for
// sign 1, and 64 gives 65.
constexpr int kWingdingsSign = 93, kAstroSign = 64, kAstronomiconSign = 64, kAstronomiconCapricorn = 92;

}  // namespace

int ChSignFont(int font, int sign) {
  // Keeps sign - 1 inside the 13-entry tables. Sign 13 passes here, and the fonts with twelve
  // signs turn it down themselves.
  if (sign < 1 || sign > iAltCapricorn) return -1;
  switch (font) {
    case fontWingdings: return sign <= 12 ? sign + kWingdingsSign : -1;
    case fontAstro: return sign <= 12 ? sign + kAstroSign : -1;
    case fontEnigma: return rgchSignEnigma[sign - 1];
    case fontHamburg: return rgchSignHamburg[sign - 1];
    case fontAstronomicon:
      // The thousands digit of nGlyphVariants picks the form of Capricorn. With 2000 the digit is
      // 2 and sign 10 becomes 64 + 10 = 74; with another digit it becomes 92.
      if (sign == 10 && gs.nGlyphVariants / 1000 % 10 != 2) return kAstronomiconCapricorn;
      return sign <= 12 ? sign + kAstronomiconSign : -1;
    default: return -1;
  }
}

int ChObjectFont(int font, int obj) {
  switch (font) {
    case fontAstro:
      return Lookup({{0, 59},
                     {1, 81},
                     {2, 82},
                     {3, 83},
                     {4, 84},
                     {5, 85},
                     {6, 86},
                     {7, 87},
                     {8, 88},
                     {9, 89},
                     {10, 90},
                     {16, 60},
                     {17, 62},
                     {19, 63},
                     {22, 97},
                     {25, 99},
                     {31, 98}},
                    obj);
    case fontEnigma:
      return Lookup(
          {{0, 101},  {1, 97},   {2, 98},   {3, 99},   {4, 100},  {5, 102},  {6, 103},  {7, 104},  {8, 105}, {9, 106},
           {10, 107}, {11, 119}, {12, 95},  {13, 251}, {14, 252}, {15, 192}, {16, 123}, {17, 125}, {18, 44}, {22, 65},
           {31, 77},  {34, 201}, {35, 121}, {36, 122}, {37, 33},  {38, 64},  {39, 35},  {40, 36},  {41, 37}, {42, 38},
           {43, 194}, {44, 41},  {45, 233}, {46, 237}, {47, 238}, {49, 244}, {50, 246}},
          obj);
    case fontHamburg:
      return Lookup({{0, 137},  {1, 81},  {2, 87},   {3, 69},  {4, 82},  {5, 84},   {6, 89},   {7, 85},   {8, 73},
                     {9, 79},   {10, 80}, {11, 77},  {12, 67}, {13, 86}, {14, 66},  {15, 78},  {16, 139}, {17, 140},
                     {18, 248}, {19, 60}, {20, 109}, {21, 98}, {22, 90}, {25, 147}, {28, 146}, {31, 88},  {35, 83},
                     {36, 68},  {37, 70}, {38, 71},  {39, 72}, {40, 74}, {41, 75},  {42, 76}},
                    obj);
    case fontAstronomicon:
      return obj >= 0 && obj < static_cast<int>(std::size(rgchObjAstronomicon)) ? rgchObjAstronomicon[obj] : -1;
    default:
      // Fonts 6 to 8 share one set of Unicode code points, such as 9737 (U+2609) for object 1.
      // They are far above 255, so a caller must not narrow the result to a byte. Fonts 0 and 1
      // have no object characters and end at -1.
      if (font > fontAstronomicon)
        return Lookup({{1, 9737},
                       {2, 9789},
                       {3, 9791},
                       {4, 9792},
                       {5, 9794},
                       {6, 9795},
                       {7, 9796},
                       {8, 9797},
                       {9, 9798},
                       {10, 9799},
                       {16, 9738},
                       {17, 9739}},
                      obj);
      return -1;
  }
}

int ChAspectFont(int font, int asp) {
  switch (font) {
    case fontAstro:
      return Lookup(
          {{1, 33}, {2, 34}, {3, 35}, {4, 36}, {5, 39}, {6, 38}, {7, 37}, {8, 40}, {9, 41}, {10, 43}, {11, 42}}, asp);
    case fontEnigma:
      return Lookup(
          {{1, 66},   {2, 67},   {3, 69},  {4, 68},   {5, 70},   {6, 72},   {7, 71},   {8, 73},   {9, 74},  {10, 75},
           {11, 206}, {12, 213}, {13, 78}, {14, 220}, {15, 209}, {16, 218}, {17, 219}, {18, 124}, {19, 79}, {20, 80}},
          asp);
    case fontHamburg:
      return Lookup({{1, 113},
                     {2, 119},
                     {3, 114},
                     {4, 101},
                     {5, 116},
                     {6, 111},
                     {7, 105},
                     {8, 121},
                     {9, 117},
                     {10, 152},
                     {11, 154},
                     {19, 155},
                     {20, 156}},
                    asp);
    case fontAstronomicon:
      // Aspects 1 to 12 lie in one unbroken run, 33 to 44; the later ones are scattered and need
      // the pairs.
      if (asp >= 1 && asp <= 12) return 32 + asp;
      return Lookup({{13, 170}, {14, 174}, {15, 175}, {16, 171}, {17, 172}, {18, 176}, {19, 47}, {20, 45}}, asp);
    default:
      if (font > fontAstronomicon)
        return Lookup({{1, 9740}, {2, 9741}, {3, 9633}, {4, 9651}, {5, 1279}, {10, 81}, {11, 177}}, asp);
      return -1;
  }
}

// Restores both sets of working glyphs by assigning over the existing strings. A later call
// therefore discards every change made to these tables since start-up.
void InitGlyphTables() {
  std::copy(szDrawObjectDef.begin(), szDrawObjectDef.end(), szDrawObject.begin());
  std::copy(szDrawObjectDef2.begin(), szDrawObjectDef2.end(), szDrawObject2.begin());
  std::copy(szDrawAspectDef.begin(), szDrawAspectDef.end(), szDrawAspect.begin());
  std::copy(szDrawAspectDef2.begin(), szDrawAspectDef2.end(), szDrawAspect2.begin());
}
