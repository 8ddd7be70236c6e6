// The built-in tables that several parts of the program read: names and aliases of objects, aspects, signs,
// house systems, months, weekdays, constellations and nakshatras; colours; orbs and aspect angles; influence
// weights; rulerships and Rays; restrictions; physical data of the bodies; star names and magnitudes; and the
// command lines that switches store. Tables the table switches change are mutable and start with their defaults.
// Index ranges follow the objects, aspects and signs of consts.h; entry 0 of a sign or aspect table is unused.
#pragma once

#include <array>
#include <string>

#include "core/model/consts.h"

// One entry of an alias table. A table ends at the first entry whose value is negative.
struct StrLook {
  const char* szName;
  int nValue;
};

inline constexpr int cCnstl = 88;                            // Constellations 1..88.
inline constexpr int cObjTable = cObjNoStar + 1;             // Tables over objects 0..83 plus entry 84 for all stars.
inline constexpr int cObjOrbTable = cObjTable + 1;           // Orb tables keep one spare entry after the stars' entry.
inline constexpr int objFirstCustom = objVulcan;             // Objects 34..83 can be redefined as library bodies.
inline constexpr int cCustom = cObjNoStar - objFirstCustom;  // 50 custom objects, tables indexed by object - 34.
inline constexpr int cMoonPlanet = 6;                        // Planets with moons in the moon map: Mars..Pluto.
inline constexpr int cMoonPerPlanet = 8;                     // Moons 1..8 per planet in the library's numbering.
inline constexpr int cRulerSystem = 5;                       // ignore7 entries.
inline constexpr int cRiseEvent = 4;                         // ignorez entries.
inline constexpr int cInfBonus = 5;  // Bonus entries after the objects (rObjInf) and houses (rHouseInf).

// Stars that the other tables name: those with a catalogue name of their own, and the pole star.
inline constexpr int objAchernar = objFirstStar;
inline constexpr int objZetaReticuli = objFirstStar + 2;
inline constexpr int objPleiades = objFirstStar + 3;
inline constexpr int objOrionBelt = objFirstStar + 9;  // Searched as Alnilam, its middle star.
inline constexpr int objBecrux = objFirstStar + 29;
inline constexpr int objRigilKent = objFirstStar + 35;
inline constexpr int objKausAustr = objFirstStar + 39;
inline constexpr int objAlpheratz = objFirstStar + 44;
inline constexpr int objPolaris = objFirstStar + 45;

// ignore7 entries: the rulership systems that can be turned off.
enum { rulerStandard = 0, rulerEsoteric, rulerHierarchical, rulerExaltation, rulerRay };
// Custom object types (rgTypSwiss).
enum { typFictitious = 0, typAsteroid, typProgram, typMoon, typLibraryBody };
// rObjInf entries after the objects, and rHouseInf entries after the houses.
inline constexpr int infRulingSign = cObjTable;   // 85..89 in rObjInf: ruling, exalted, esoteric, hierarchical, Ray.
inline constexpr int infRulingHouse = cSign + 1;  // 13..17 in rHouseInf.

// Names. szObjName, szAspectName, szAspectAbbrev and szAspectGlyph are the built-in texts; the Disp copies are
// what displays show and what -YD and -YAD change (filled from the built-in texts at start-up).
extern const std::array<const char*, cObj> szObjName;
extern std::array<std::string, cObj> szObjDisp;
extern const StrLook rgObjName[];                                     // Object aliases ("Asc", "MC", "EP", ...).
extern const std::array<const char*, cAspectAll + 1> szAspectName;    // "Conjunct" .. "Contraparallel".
extern const std::array<const char*, cAspectAll + 1> szAspectAbbrev;  // Three letters: "Con" .. "QNv", "Par", "CPa".
extern const std::array<const char*, cAspectAll + 1> szAspectGlyph;   // Description of each aspect's glyph.
extern std::array<std::string, cAspectAll + 1> szAspectDisp;
extern std::array<std::string, cAspectAll + 1> szAspectAbbrevDisp;
extern std::array<std::string, cAspectAll + 1> szAspectGlyphDisp;
extern const StrLook rgAspectName[];  // Aspect aliases (full names and common other names).

extern const std::array<const char*, cSign + 1> szSignName;        // "Aries" .. "Pisces".
extern const std::array<const char*, cSign + 1> szSignAbbrev;      // Two letters: "Ar" .. "Pi".
extern const std::array<const char*, cSign + 1> szSignEnglish;     // "Ram" .. "Fishes".
extern const std::array<const char*, cSign + 1> szHouseTradition;  // "Personality" .. "Troubles".
extern const std::array<const char*, cSign + 1> szSuffix;          // Ordinal endings "st", "nd", "rd", "th" ...
extern const std::array<const char*, cElem> szElem;                // "Fire", "Earth", "Air", "Water".
extern const std::array<const char*, 3> szMode;                    // "Cardinal", "Fixed", "Mutable".
extern const std::array<const char*, cSign + 1> szMonth;           // "January" .. "December".
extern const std::array<const char*, 7> szDay;                     // "Sunday" .. "Saturday".
extern const std::array<const char*, cSystem> szSystem;            // House systems 0..33.
extern const StrLook rgSystem[];                                   // House-system aliases.
extern const std::array<const char*, cNakshatra + 1> szNakshatra;  // Four letters: "Ashv" .. "Reva".
extern const std::array<const char*, cColorCode> szColor;  // The 16 palette colours and Element, Ray, Star, Planet.
extern const std::array<const char*, 6> szEclipse;         // "No", "Penumbral", ... "Total".
extern const std::array<const char*, 4> szDir;             // "North", "East", "South", "West".
extern const std::array<const char*, cRay + 1> szRayName;  // Rays 1..7.
extern const std::array<const char*, cRay + 1> szRayWill;  // "Will to" of each Ray.

// Constellations 1..88 in alphabetical order with IAU abbreviations, English meanings (a leading blank means the
// meaning is printed without "the") and the rules that build the genitive form.
extern const std::array<const char*, cCnstl + 1> szCnstlName;
extern const std::array<const char*, cCnstl + 1> szCnstlAbbrev;
extern const std::array<const char*, cCnstl + 1> szCnstlMeaning;
extern const std::array<const char*, cCnstl + 1> szCnstlGenitive;

// Colours. kObjU holds a colour code per object 0..83 and entry 84 for every star: a palette index 0..15, or
// kElement, kRay, kStar, kPlanet. kObjA is the palette index each object 0..130 resolves to for the current run.
extern std::array<int, cObjTable> kObjU;
extern std::array<int, cObj> kObjA;
extern std::array<int, 9> kMainA;              // 0..8: black, white, light, dim and the five accent colours.
extern std::array<int, cRay + 1> kRainbowA;    // 1..7: red to purple.
extern std::array<int, cElem> kElemA;          // Fire, earth, air, water.
extern std::array<int, cAspectAll + 1> kAspA;  // Aspects 1..20.
extern std::array<int, cRay + 1> kRayA;        // Rays 1..7.

// Aspect angles and orbs in degrees; object orbs for objects 0..84 (84 for every star).
extern std::array<double, cAspectAll + 1> rAspAngle;
extern std::array<double, cAspectAll + 1> rAspOrb;
extern std::array<double, cObjOrbTable> rObjOrb;  // Largest orb an object allows.
extern std::array<double, cObjOrbTable> rObjAdd;  // Degrees an object adds to every orb.

// Influence weights.
extern std::array<double, cObjTable + cInfBonus> rObjInf;    // Objects 0..84, then the five sign bonuses 85..89.
extern std::array<double, cSign + 1 + cInfBonus> rHouseInf;  // Houses 1..12, then the five house bonuses 13..17.
extern std::array<double, cAspectAll + 1> rAspInf;           // Aspects 1..18.
extern std::array<double, cObjTable> rTransitInf;            // Transiting objects 0..84.

// Rulerships: per object 0..83 a sign 1..12 or 0 for none; per sign 1..12 an object (0 means none, so the Earth
// as esoteric ruler of Sagittarius appears only in the object tables).
extern std::array<int, cObjNoStar> ruler1, ruler2, exalt;
extern std::array<int, cObjNoStar> rgObjEso1, rgObjEso2, rgObjHie1, rgObjHie2;
extern std::array<int, cSign + 1> rules, rgSignEso1, rgSignEso2, rgSignHie1, rgSignHie2;

// Rays: per object 0..83 a Ray 1..7 or 0; per sign its Rays as decimal digits (17 = Rays 1 and 7); rgSignRay2
// the weight of each Ray 1..7 in each sign in 420ths, built from rgSignRay by EnsureRay.
extern std::array<int, cObjNoStar> rgObjRay;
extern std::array<int, cSign + 1> rgSignRay;
extern std::array<std::array<int, cRay + 1>, cSign + 1> rgSignRay2;

// Restrictions: nonzero means not used. ignore serves charts in general, ignore2 the transiting or second chart.
extern std::array<unsigned char, cObj> ignore, ignore2;
// A byte of ignore or ignore2 is fRestrictUser when the user restricted the object, and fRestrictFailed when the
// ephemeris could not place it in the charts now cast (set by the cast, cleared before a new chart is cast).
// Displays skip both alike; the settings and the restriction switches know only the user's.
inline constexpr unsigned char fRestrictUser = 1, fRestrictFailed = 2;
inline int NUserRestriction(unsigned char f) {
  return (f & fRestrictUser) != 0;
}
extern std::array<unsigned char, cAspectAll + 1> ignorea;  // Aspects 1..18.
extern std::array<unsigned char, cRulerSystem> ignore7;    // Rulership systems, by the ruler* indexes.
extern std::array<unsigned char, cRiseEvent> ignorez;      // Rising, zenith, setting and nadir events.

// Gauquelin sectors 1..36: 1 marks a plus zone (entry 0 unused); -Yl changes single sectors.
inline constexpr int cSector = 36;
inline std::array<unsigned char, cSector + 1> pluszone = {0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1,
                                                          1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1};

// Physical data of objects 0..83. Objects without a body (nodes, points, cusps, Uranian points) hold 0, except
// that every computed point has a period.
extern std::array<double, cObjNoStar> rObjDist;     // Mean distance from the body orbited, millions of km.
extern std::array<double, cObjNoStar> rObjYear;     // Orbital period, years.
extern std::array<double, cObjNoStar> rObjDiam;     // Diameter, km.
extern std::array<double, cObjNoStar> rObjDay;      // Rotation period, hours.
extern std::array<double, cObjNoStar> rObjMass;     // Mass, Earth masses.
extern std::array<double, cObjNoStar> rObjAxis;     // Axial tilt, degrees.
extern std::array<int, cObjNoStar> cSatellite;      // Number of known moons.
inline constexpr double rEarthDistMkm = 149.59787;  // rObjDist of the Earth: the astronomical unit of the table.

// Custom objects 34..83, indexed by object - objFirstCustom: library body number, type (typ*), point (0 the body,
// 1 ascending node, 2 descending node, 3 perihelion, 4 aphelion) and flag bits of each.
extern std::array<int, cCustom> rgObjSwiss, rgTypSwiss, rgPntSwiss, rgFlgSwiss;
// Offset from objFirstMoon of moon n (1..8) of Mars..Pluto, -1 where the program has no such moon.
extern const std::array<std::array<int, cMoonPerPlanet>, cMoonPlanet> nMooMap;

// Stars, indexed 1..47 for objects 84..130. szStarSearch holds the catalogue name of the few stars whose
// catalogue name differs from szObjName (empty otherwise); szStarCustom a name the user gave (-YU), cleared at
// start-up. Magnitudes and distances (AU): the Def tables hold the values of the star source in use (entry 0 of
// rStarBrightDef marks that source: -1 none yet), the plain tables the current values.
extern const std::array<const char*, cStar + 1> szStarSearch;
extern std::array<std::string, cStar + 1> szStarCustom;
extern std::array<double, cStar + 1> rStarBright, rStarBrightDef, rStarDist, rStarDistDef;
extern const std::array<double, cStar + 1> rStarBrightFormula;  // Built-in magnitudes.
inline constexpr double rStarDistDefault = 6324107.708427;      // AU: 100 light years.

// Command lines stored by switches: -M macros 1..48 at index 0..47, the chart-slot lines (entries 1..6 before
// each slot is cast, entry 0 after all) for text and for graphic rings, and the expression macros 0..26.
extern std::array<std::string, cMacro> szMacro;
extern std::array<std::string, cWheelLine> szWheel;
extern std::array<std::string, cWheelLine> szWheelX;
extern std::array<std::string, cExpMacro> rgszExpMacro;
