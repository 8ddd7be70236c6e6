// Name tables: objects, aspects, signs, calendar, house systems, nakshatras, colours and Rays, with their aliases.
#include "core/model/tables.h"

// Objects 0..51: planets, minor bodies, points, house cusps, Uranian points and dwarf planets; 52..78 the
// planetary moons; 79..83 the centres of body; 84..130 the stars, by right ascension from Achernar, then the pole
// star and the Andromeda galaxy. The first four letters of every name (six for Titania and Alpheratz) are unique
// among the names before it, so that a name cut to that length reads back as the same object.
const std::array<const char*, cObj> szObjName = {
    "Earth",
    "Sun",
    "Moon",
    "Mercury",
    "Venus",
    "Mars",
    "Jupiter",
    "Saturn",
    "Uranus",
    "Neptune",
    "Pluto",
    "Chiron",
    "Ceres",
    "Pallas",
    "Juno",
    "Vesta",
    "North Node",
    "South Node",
    "Lilith",
    "Fortune",
    "Vertex",
    "East Point",
    "Ascendant",
    "2nd Cusp",
    "3rd Cusp",
    "Nadir",
    "5th Cusp",
    "6th Cusp",
    "Descendant",
    "8th Cusp",
    "9th Cusp",
    "Midheaven",
    "11th Cusp",
    "12th Cusp",
    "Vulcan",
    "Cupido",
    "Hades",
    "Zeus",
    "Kronos",
    "Apollon",
    "Admetos",
    "Vulkanus",
    "Poseidon",
    "Hygiea",
    "Pholus",
    "Eris",
    "Haumea",
    "Makemake",
    "Gonggong",
    "Quaoar",
    "Sedna",
    "Orcus",
    // Moons, in the order of the library's moon codes 401, 402, 503, 504, 501, 502, 606 ... 905.
    "Phobos",
    "Deimos",
    "Ganymede",
    "Callisto",
    "Io",
    "Europa",
    "Titan",
    "Rhea",
    "Iapetus",
    "Dione",
    "Tethys",
    "Enceladus",
    "Mimas",
    "Hyperion",
    "Titania",
    "Oberon",
    "Umbriel",
    "Ariel",
    "Miranda",
    "Triton",
    "Proteus",
    "Nereid",
    "Charon",
    "Hydra",
    "Nix",
    "Kerberos",
    "Styx",
    // Centres of body of Jupiter to Pluto.
    "JupCOB",
    "SatCOB",
    "UraCOB",
    "NepCOB",
    "PluCOB",
    // Stars.
    "Achernar",
    "Algol",
    "Zeta Reticuli",
    "Pleiades",
    "Aldebaran",
    "Rigel",
    "Capella",
    "Bellatrix",
    "Elnath",
    "Orion's Belt",
    "Betelgeuse",
    "Menkalinan",
    "Mirzam",
    "Canopus",
    "Alhena",
    "Sirius",
    "Adhara",
    "Wezen",
    "Castor",
    "Procyon",
    "Pollux",
    "Avior",
    "Alphard",
    "Regulus",
    "Algieba",
    "Dubhe",
    "Zosma",
    "Acrux",
    "Gacrux",
    "Becrux",
    "Vindemiatrix",
    "Spica",
    "Alkaid",
    "Hadar",
    "Arcturus",
    "Rigil Kent.",
    "Zuben Elgenubi",
    "Antares",
    "Shaula",
    "Kaus Austr.",
    "Vega",
    "Altair",
    "Deneb",
    "Fomalhaut",
    "Alpheratz",
    "Polaris",
    "Andromeda",
};

// Writable copy of the object names, kept apart from szObjName so that changing an entry here
// leaves the constant table intact. The lambda runs once, during start-up. szObjName is already
// set by then, but the start-up initialisers of other source files run in no fixed order relative
// to this one, so they must not read it.
std::array<std::string, cObj> szObjDisp = [] {
  std::array<std::string, cObj> r;
  // The position is the object number, so i = 1 stores "Sun" and i = 22 stores "Ascendant". A list
  // shorter than cObj would still compile and leave null pointers at its end, and building a
  // std::string from null is undefined behaviour. Adding an object number therefore means adding
  // its name too.
  for (int i = 0; i < cObj; i++) r[i] = szObjName[i];
  return r;
}();

// Searched only when no object name matches.
const StrLook rgObjName[] = {
    {"Terra", objEarth},
    {"Sol", objSun},
    {"Luna", objMoon},
    {"Node", objNorthNode},
    {"Mean Node", objNorthNode},
    {"True Node", objNorthNode},
    {"Rahu", objNorthNode},
    {"Ketu", objSouthNode},
    {"Black Moon", objLilith},
    {"Dark Moon", objLilith},
    {"Part of Fortune", objFortune},
    {"POF", objFortune},
    {"Vx", objVertex},
    {"EP", objEastPoint},
    {"Equatorial Ascendant", objEastPoint},
    {"Asc", objAscendant},
    {"1st Cusp", objAscendant},
    {"4th Cusp", objNadir},
    {"IC", objNadir},
    {"Imum Coeli", objNadir},
    {"Dsc", objDescendant},
    {"7th Cusp", objDescendant},
    {"MC", objMidheaven},
    {"10th Cusp", objMidheaven},
    {"Medium Coeli", objMidheaven},
    {"Vulkan", objVulkanus},
    {"Jupiter COB", objJupiterCob},
    {"Saturn COB", objSaturnCob},
    {"Uranus COB", objUranusCob},
    {"Neptune COB", objNeptuneCob},
    {"Pluto COB", objPlutoCob},
    {"Alnilam", objOrionBelt},
    {"Pleione", objPleiades},
    {"Mimosa", objBecrux},
    {"Rigil Kentaurus", objRigilKent},
    {"Rigel Kentaurus", objRigilKent},
    {"Toliman", objRigilKent},
    {"Kaus Australis", objKausAustr},
    {"M31", objAndromeda},
    {"Andromeda Galaxy", objAndromeda},
    {"North Star", objPolaris},
    {"", -1},
};

// Indexed by aspect number from 1, with slot 0 as filler: 1 is Conjunct, 18 Quatronovile, 19
// Parallel and 20 Contraparallel. The two parallels come last, beyond the 0 to 18 range of
// nAspectCount. The abbreviation and glyph tables below share this order, so a change of order
// must be made in all three.
const std::array<const char*, cAspectAll + 1> szAspectName = {
    "",
    "Conjunct",
    "Opposite",
    "Square",
    "Trine",
    "Sextile",
    "Inconjunct",
    "Semisextile",
    "Semisquare",
    "Sesquiquadrate",
    "Quintile",
    "Biquintile",
    "Semiquintile",
    "Septile",
    "Novile",
    "Binovile",
    "Biseptile",
    "Triseptile",
    "Quatronovile",
    "Parallel",
    "Contraparallel",
};

// Not simply the first three letters of the names: Semisextile, Semisquare and Semiquintile would
// all become "Sem", and Trine and Triseptile both "Tri". The forms used, such as SSx, SSq and SQn,
// stay distinct even when case is ignored, and a new one should too.
const std::array<const char*, cAspectAll + 1> szAspectAbbrev = {
    "",    "Con", "Opp", "Squ", "Tri", "Sex", "Inc", "SSx", "SSq", "Ses", "Qui",
    "BQn", "SQn", "Sep", "Nov", "BNv", "BSp", "TSp", "QNv", "Par", "CPa",
};

// Descriptions in words of the aspect glyphs, not characters to draw. Entry 4, the upward
// triangle, belongs to Trine, and entry 9, the angle on a square, to Sesquiquadrate.
const std::array<const char*, cAspectAll + 1> szAspectGlyph = {
    "",
    "Circle with a stroke up-right",
    "Two circles joined by a line",
    "A square on one side",
    "A triangle pointing up",
    "A six-pointed asterisk",
    "A caret opening down, on a bar",
    "A caret opening up, on a bar",
    "An acute angle opening right",
    "An acute angle on a square",
    "The capital letter Q",
    "The digit 2, letters b and Q",
    "The letters S and Q",
    "The capital S with a bar",
    "The capital letter N",
    "The digit 2 and the letter N",
    "The digit 2 and the letter S",
    "The digit 3 and the letter S",
    "The digit 4 and the letter N",
    "Two parallel vertical strokes",
    "Parallels crossed by a slant",
};

namespace {

// Turns one constant aspect table into an array of strings that own their text, returned by value.
// The parameter type fixes the length at cAspectAll + 1, so a table of another size does not
// compile. Its entries must not be null.
std::array<std::string, cAspectAll + 1> CopyNames(const std::array<const char*, cAspectAll + 1>& rgsz) {
  std::array<std::string, cAspectAll + 1> r;
  // The bound is inclusive because slot 0 is filler and the last aspect sits at index cAspectAll.
  // With < the final entry, Contraparallel, would stay blank.
  for (int i = 0; i <= cAspectAll; i++) r[i] = rgsz[i];
  return r;
}

}  // namespace

// The three writable aspect tables keep the numbering of their constant sources, and editing one
// changes neither its source nor the other two. Like szObjDisp, they are filled during start-up.
std::array<std::string, cAspectAll + 1> szAspectDisp = CopyNames(szAspectName);
std::array<std::string, cAspectAll + 1> szAspectAbbrevDisp = CopyNames(szAspectAbbrev);
std::array<std::string, cAspectAll + 1> szAspectGlyphDisp = CopyNames(szAspectGlyph);

// Aspects are typed as abbreviations; the full names and other common names come through here.
const StrLook rgAspectName[] = {
    {"Conjunct", aspConjunct},
    {"Conjunction", aspConjunct},
    {"Opposite", aspOpposite},
    {"Opposition", aspOpposite},
    {"Square", aspSquare},
    {"Quartile", aspSquare},
    {"Trine", aspTrine},
    {"Sextile", aspSextile},
    {"Inconjunct", aspInconjunct},
    {"Quincunx", aspInconjunct},
    {"Semisextile", aspSemisextile},
    {"Semi-sextile", aspSemisextile},
    {"Semisquare", aspSemisquare},
    {"Semi-square", aspSemisquare},
    {"Octile", aspSemisquare},
    {"Sesquiquadrate", aspSesquiquadrate},
    {"Sesquisquare", aspSesquiquadrate},
    {"Trioctile", aspSesquiquadrate},
    {"Quintile", aspQuintile},
    {"Biquintile", aspBiquintile},
    {"Semiquintile", aspSemiquintile},
    {"Decile", aspSemiquintile},
    {"Septile", aspSeptile},
    {"Novile", aspNovile},
    {"Nonile", aspNovile},
    {"Binovile", aspBinovile},
    {"Binonile", aspBinovile},
    {"Biseptile", aspBiseptile},
    {"Triseptile", aspTriseptile},
    {"Quatronovile", aspQuatronovile},
    {"Quadnovile", aspQuatronovile},
    {"Parallel", aspParallel},
    {"Contraparallel", aspContraparallel},
    {"Contra-parallel", aspContraparallel},
    {"", -1},
};

// Signs count from 1, so Aries is 1 and Pisces 12. Code that derives a sign from a longitude has
// to add 1: 45 degrees / 30 gives 1, plus 1 is 2, Taurus.
const std::array<const char*, cSign + 1> szSignName = {
    "",      "Aries",   "Taurus",      "Gemini",    "Cancer",   "Leo",    "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces",
};

// Cancer and Capricorn both begin with "Ca", hence Cn and Cp.
const std::array<const char*, cSign + 1> szSignAbbrev = {
    "", "Ar", "Ta", "Ge", "Cn", "Le", "Vi", "Li", "Sc", "Sg", "Cp", "Aq", "Pi",
};

const std::array<const char*, cSign + 1> szSignEnglish = {
    "",       "Ram",      "Bull",   "Twins",    "Crab",         "Lion",   "Virgin",
    "Scales", "Scorpion", "Archer", "Sea Goat", "Water Bearer", "Fishes",
};

// Indexed by house number 1 to 12. The size comes from cSign because there are as many houses as
// signs.
const std::array<const char*, cSign + 1> szHouseTradition = {
    "",         "Personality", "Money",    "Communication", "Home",
    "Children", "Servants",    "Marriage", "Death",         "Long Journeys Over Water",
    "Career",   "Friends",     "Troubles",
};

// Ordinal endings for 1 to 12 only, with 11 and 12 taking "th". The table cannot serve days of the
// month: 21 lies past its end.
const std::array<const char*, cSign + 1> szSuffix = {
    "", "st", "nd", "rd", "th", "th", "th", "th", "th", "th", "th", "th", "th",
};

// Counted from 0, unlike the sign tables. The order follows the zodiac, so (sign - 1) % 4 gives
// the element: Scorpio is 8, 7 % 4 = 3, Water.
const std::array<const char*, cElem> szElem = {"Fire", "Earth", "Air", "Water"};
// Also counted from 0, with (sign - 1) % 3 giving the mode: for Scorpio 7 % 3 = 1, Fixed.
const std::array<const char*, 3> szMode = {"Cardinal", "Fixed", "Mutable"};

// Months count from 1, so a calendar month number is used as it is. cSign again supplies the
// twelve.
const std::array<const char*, cSign + 1> szMonth = {
    "",     "January", "February",  "March",   "April",    "May",      "June",
    "July", "August",  "September", "October", "November", "December",
};

// Weekdays count from 0 at Sunday. A weekday number that starts at Monday must be shifted before
// it is used here.
const std::array<const char*, 7> szDay = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The position is the house system number held in us.nHouseSysIndex, from 0 Placidus to 33 Vedic
// (Vertex). Inserting a name in the middle would shift the later ones away from their hsys
// constants.
const std::array<const char*, cSystem> szSystem = {
    "Placidus",
    "Koch",
    "Equal",
    "Campanus",
    "Meridian",
    "Regiomontanus",
    "Porphyry",
    "Morinus",
    "Topocentric",
    "Alcabitius",
    "Krusinski",
    "Equal (MC)",
    "Harnox (S.Ratio)",
    "Harnox (S.Delta)",
    "Whole",
    "Vedic",
    "Sripati",
    "Horizon",
    "APC",
    "Carter P.Equat.",
    "Sunshine",
    "Savard-A",
    "Null",
    "Whole (MC)",
    "Vedic (MC)",
    "Equal (Balanced)",
    "Whole (Balanced)",
    "Vedic (Balanced)",
    "Equal (EP)",
    "Whole (EP)",
    "Vedic (EP)",
    "Equal (Vertex)",
    "Whole (Vertex)",
    "Vedic (Vertex)",
};

// Other spellings of the house systems; several may lead to one, as Ratio, S-Ratio and H-SR do.
// The prefixes E, W and V stand for equal, whole and Vedic, followed by the reference point. The
// row with -1 closes the list, so new aliases go above it.
const StrLook rgSystem[] = {
    {"E-Asc", hsysEqual},
    {"E-MC", hsysEqualMC},
    {"H-SR", hsysSinusoidalRatio},
    {"H-SD", hsysSinusoidalDelta},
    {"Ratio", hsysSinusoidalRatio},
    {"Delta", hsysSinusoidalDelta},
    {"S-Ratio", hsysSinusoidalRatio},
    {"S-Delta", hsysSinusoidalDelta},
    {"Albategnius", hsysSavardA},
    {"Albategnus", hsysSavardA},
    {"W-Asc", hsysWhole},
    {"V-Asc", hsysVedic},
    {"W-MC", hsysWholeMC},
    {"V-MC", hsysVedicMC},
    {"E-Bal", hsysEqualBalanced},
    {"W-Bal", hsysWholeBalanced},
    {"V-Bal", hsysVedicBalanced},
    {"E-EP", hsysEqualEP},
    {"W-EP", hsysWholeEP},
    {"V-EP", hsysVedicEP},
    {"E-Ver", hsysEqualVertex},
    {"W-Ver", hsysWholeVertex},
    {"V-Ver", hsysVedicVertex},
    {"", -1},
};

// Numbered 1 to 27, each spanning 360 / 27 = 13 1/3 degrees: 45 degrees falls in the fourth, Rohi.
// In the pairs PPha/UPha, PAsh/UAsh and PBha/UBha only the first letter differs, so a name must
// not be matched by its ending.
const std::array<const char*, cNakshatra + 1> szNakshatra = {
    "",     "Ashv", "Bhar", "Krit", "Rohi", "Mrig", "Ardr", "Puna", "Push", "Ashl", "Magh", "PPha", "UPha", "Hast",
    "Chit", "Swat", "Vish", "Anur", "Jyes", "Mula", "PAsh", "UAsh", "Shra", "Dhan", "Shat", "PBha", "UBha", "Reva",
};

// Codes 0 to 15 name plain colours. Codes 16 to 19, Element to Planet, name no single colour, so
// they cannot be used directly as an index into a sixteen-colour palette.
const std::array<const char*, cColorCode> szColor = {
    "Black", "Maroon", "DkGreen", "Orange",  "DkBlue", "Purple", "DkCyan",  "LtGray", "Gray", "Red",
    "Green", "Yellow", "Blue",    "Magenta", "Cyan",   "White",  "Element", "Ray",    "Star", "Planet",
};

// Index 0 means no eclipse, so a type number can also be tested as a yes or no. Lunar and solar
// kinds share the list: the penumbral ones occur only for the Moon, Annular only for the Sun.
const std::array<const char*, 6> szEclipse = {"No", "Penumbral", "Total Penumbral", "Partial", "Annular", "Total"};
// Clockwise from north in quarter turns: an azimuth of 90 degrees is index 1, East, and the
// opposite direction is (index + 2) % 4.
const std::array<const char*, 4> szDir = {"North", "East", "South", "West"};

// Rays count from 1 to 7, with slot 0 as filler. szRayWill uses the same numbers, so Ray 2 pairs
// "Love & Wisdom" with "Unify".
const std::array<const char*, cRay + 1> szRayName = {
    "",
    "Will & Power",
    "Love & Wisdom",
    "Active Creative Intelligence",
    "Harmony Through Conflict",
    "Concrete Science",
    "Idealism & Devotion",
    "Order & Ceremonial Magic",
};

const std::array<const char*, cRay + 1> szRayWill = {
    "", "Initiate", "Unify", "Evolve", "Harmonize", "Act", "Cause", "Express",
};

// This table and the three after it start with every string empty. Their sizes are fixed, and
// std::array does not check an index given in brackets, so a number must be checked against
// cMacro, cWheelLine or cExpMacro before it is used.
std::array<std::string, cMacro> szMacro;
std::array<std::string, cWheelLine> szWheel;
std::array<std::string, cWheelLine> szWheelX;
std::array<std::string, cExpMacro> rgszExpMacro;
