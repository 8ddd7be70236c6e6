// The glyph tables: the built-in text font and the sign, house, object and aspect glyphs as turtle strings, with
// the working copies that -YXD and -YXA change, and the character codes of the installed fonts.
#pragma once

#include <array>
#include <string>

inline constexpr int cDrawCh = 224;      // Character codes 32..255.
inline constexpr int cDrawSign = 14;     // Signs (houses) 1..12 and the alternative Capricorn 13.
inline constexpr int cDrawObject = 140;  // Objects 0..130 and the alternates 131..138.
inline constexpr int cDrawAspect = 22;   // Aspects 1..20.
inline constexpr int iAltCapricorn = 13;
inline constexpr int iAltUranus = 131;
inline constexpr int iAltPluto2 = 132;
inline constexpr int iAltLilith = 133;
inline constexpr int iAltPluto3 = 134;
inline constexpr int iAltAngleCusp = 135;  // 135..138: cusps 1, 4, 7 and 10 shown as house cusps.

extern const std::array<const char*, cDrawCh> szDrawCh;
extern const std::array<const char*, cDrawSign> szDrawSign, szDrawSign2, szDrawSign3;
extern const std::array<const char*, cDrawSign> szDrawHouse, szDrawHouse2, szDrawHouse3;
extern const std::array<const char*, cDrawObject> szDrawObjectDef, szDrawObjectDef2;
extern const std::array<const char*, cDrawAspect> szDrawAspectDef, szDrawAspectDef2;
extern std::array<std::string, cDrawObject> szDrawObject, szDrawObject2;
// An object glyph that starts with this letter is drawn as the first three letters of the object's name.
inline constexpr const char* szGlyphAsName = "t";
extern std::array<std::string, cDrawAspect> szDrawAspect, szDrawAspect2;

// Installed fonts: rgszFontName[0..8], and per glyph class (text, signs, houses, objects, aspects) the nine
// characters of rgszFontAllow: the font's digit where allowed, '-' where not.
inline constexpr int cFont = 9;
extern const std::array<const char*, cFont> rgszFontName;
extern const std::array<const char*, 5> rgszFontAllow;

// Character codes of the installed fonts; -1 where a font has no character.
int ChSignFont(int font, int sign);
int ChObjectFont(int font, int obj);
int ChAspectFont(int font, int asp);

// Copies the default object and aspect glyphs into the working tables (start-up).
void InitGlyphTables();
