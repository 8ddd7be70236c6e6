// Index constants of the objects, aspects, signs, house systems, relationship modes, colours and
// display formats, and the few numbers that the whole program shares.
#pragma once

inline constexpr const char* szAppName = "Kelvoran";
inline constexpr const char* szVersionCore = "7.30";  // Shown to the user.
inline constexpr const char* szVersionFile = "730";   // Written after the file signatures.

// The real value that marks a missing setting or result.
inline constexpr double rLarge = 10000.0;        // What value parsers give for text that is no number.
inline constexpr double rUnset = 1.23456789e-9;  // "Not given", "not computed".

inline constexpr double rPi = 3.14159265358979323846;
inline constexpr double rPi2 = 2.0 * rPi;
inline constexpr double rDegRad = rPi / 180.0;  // Degrees to radians.
inline constexpr double rRadDeg = 180.0 / rPi;
inline constexpr double rJD1900 = 2415020.0;  // Julian day of the epoch of the time in centuries.
inline constexpr double rDaysCentury = 36525.0;
inline constexpr double rDegreesPerSign = 30.0;
inline constexpr int nSecondsPerDegree = 3600;     // Seconds of arc.
inline constexpr double rJ2000 = 2451545.0;        // Julian day of the standard epoch J2000.
inline constexpr double rEngineEpoch = 2433282.0;  // Julian day of day 0 of the built-in series engine.

// Astronomical numbers in AU and kilometres.
inline constexpr double rKmPerAU = 149597870.7;
inline constexpr double rTenParsecsAU = 2062648.062471;  // The distance of absolute magnitudes.
inline constexpr double rMoonDistAU = 0.0026;            // The Moon's mean distance from the Earth.
// The general precession in longitude, degrees a day: the yearly drift of the fixed stars.
inline constexpr double rPrecessionPerDay = 3.8255282712408855e-05;

// Objects.
enum {
  objEarth = 0,
  objSun,
  objMoon,
  objMercury,
  objVenus,
  objMars,
  objJupiter,
  objSaturn,
  objUranus,
  objNeptune,
  objPluto,
  objChiron,
  objCeres,
  objPallas,
  objJuno,
  objVesta,
  objNorthNode,
  objSouthNode,
  objLilith,
  objFortune,
  objVertex,
  objEastPoint,
  objAscendant,  // First cusp object: house 1 ...
  objCusp2,
  objCusp3,
  objNadir,
  objCusp5,
  objCusp6,
  objDescendant,
  objCusp8,
  objCusp9,
  objMidheaven,
  objCusp11,
  objCusp12,  // ... to house 12.
  objVulcan,
  objCupido,
  objHades,
  objZeus,
  objKronos,
  objApollon,
  objAdmetos,
  objVulkanus,
  objPoseidon,
  objHygiea,
  objPholus,
  objEris,
  objHaumea,
  objMakemake,
  objGonggong,
  objQuaoar,
  objSedna,
  objOrcus,
  objFirstMoon,  // 52: the planetary moons, 27 of them.
  objLastMoon = 78,
  objJupiterCob,  // 79: the centres of body of Jupiter to Pluto.
  objSaturnCob,
  objUranusCob,
  objNeptuneCob,
  objPlutoCob,
  objFirstStar,  // 84: Achernar, first of the 47 fixed stars.
  objLastStar = 130,
  objAndromeda = objLastStar,
};

inline constexpr int cObj = 131;       // Objects 0..130.
inline constexpr int cObjNoStar = 84;  // Objects 0..83: everything but the stars.
inline constexpr int cStar = 47;
inline constexpr int cMoon = objLastMoon - objFirstMoon + 1;
inline constexpr int objFirstCusp = objAscendant;
inline constexpr int objLastCusp = objCusp12;
inline constexpr int objFirstUranian = objVulcan;
inline constexpr int objLastUranian = objPoseidon;
inline constexpr int objFirstDwarf = objHygiea;
inline constexpr int objLastDwarf = objOrcus;
inline constexpr int objFirstCob = objJupiterCob;
inline constexpr int objLastCob = objPlutoCob;
inline constexpr int objFirstPlanet = objMoon;      // Used by tables that start their count at the Moon.
inline constexpr int objStarsEntry = objFirstStar;  // Tables of 85 entries keep one entry for every star.

inline constexpr bool FCusp(int obj) {
  return obj >= objFirstCusp && obj <= objLastCusp;
}
inline constexpr bool FStar(int obj) {
  return obj >= objFirstStar && obj <= objLastStar;
}
inline constexpr bool FMoonObj(int obj) {
  return obj >= objFirstMoon && obj <= objLastMoon;
}
inline constexpr bool FCob(int obj) {
  return obj >= objFirstCob && obj <= objLastCob;
}
inline constexpr bool FUranian(int obj) {
  return obj >= objFirstUranian && obj <= objLastUranian;
}
inline constexpr bool FDwarf(int obj) {
  return obj >= objFirstDwarf && obj <= objLastDwarf;
}
inline constexpr bool FValidObj(int obj) {
  return obj >= 0 && obj < cObj;
}

// Aspects.
enum {
  aspNone = 0,
  aspConjunct,
  aspOpposite,
  aspSquare,
  aspTrine,
  aspSextile,
  aspInconjunct,
  aspSemisextile,
  aspSemisquare,
  aspSesquiquadrate,
  aspQuintile,
  aspBiquintile,
  aspSemiquintile,
  aspSeptile,
  aspNovile,
  aspBinovile,
  aspBiseptile,
  aspTriseptile,
  aspQuatronovile,
  aspParallel,
  aspContraparallel,
};
inline constexpr int cAspect = 18;     // Aspects 1..18.
inline constexpr int cAspectAll = 20;  // With the parallels.
inline constexpr int cAspectDefault = 5;

// Signs and elements.
enum {
  signAries = 1,
  signTaurus,
  signGemini,
  signCancer,
  signLeo,
  signVirgo,
  signLibra,
  signScorpio,
  signSagittarius,
  signCapricorn,
  signAquarius,
  signPisces,
};
inline constexpr int cSign = 12;
enum { elemFire = 0, elemEarth, elemAir, elemWater };
inline constexpr int cElem = 4;
inline constexpr int cRay = 7;
inline constexpr int cNakshatra = 27;

// House systems.
enum {
  hsysPlacidus = 0,
  hsysKoch,
  hsysEqual,
  hsysCampanus,
  hsysMeridian,
  hsysRegiomontanus,
  hsysPorphyry,
  hsysMorinus,
  hsysTopocentric,
  hsysAlcabitius,
  hsysKrusinski,
  hsysEqualMC,
  hsysSinusoidalRatio,
  hsysSinusoidalDelta,
  hsysWhole,
  hsysVedic,
  hsysSripati,
  hsysHorizon,
  hsysAPC,
  hsysCarter,
  hsysSunshine,
  hsysSavardA,
  hsysNull,
  hsysWholeMC,
  hsysVedicMC,
  hsysEqualBalanced,
  hsysWholeBalanced,
  hsysVedicBalanced,
  hsysEqualEP,
  hsysWholeEP,
  hsysVedicEP,
  hsysEqualVertex,
  hsysWholeVertex,
  hsysVedicVertex,
};
inline constexpr int cSystem = 34;

// Relationship modes.
enum {
  relProgressed = -7,
  relTransit = -6,
  relWheel6 = -5,
  relWheel5 = -4,
  relWheel4 = -3,
  relWheel3 = -2,
  relComparison = -1,
  relSingle = 0,
  relSynastry = 1,
  relComposite = 2,
  relTimeSpaceMidpoint = 3,
  relDateDifference = 4,
  relBiorhythm = 5,
};

// Palette colours, and the colour codes above 15 that stand for a colour worked out per object.
enum {
  colorBlack = 0,
  colorMaroon,
  colorDkGreen,
  colorOrange,
  colorDkBlue,
  colorPurple,
  colorDkCyan,
  colorLtGray,
  colorGray,
  colorRed,
  colorGreen,
  colorYellow,
  colorBlue,
  colorMagenta,
  colorCyan,
  colorWhite,
  kElement = 16,
  kRay = 17,
  kStar = 18,
  kPlanet = 19,
};
inline constexpr int cColor = 16;
inline constexpr int cColorCode = 20;

// Position display formats.
enum { dispZodiac = 0, dispHoursMinutes, dispDecimal, dispNakshatra };

// Event codes: what stands in the aspect position of an event found by a search.
enum {
  evtDistanceTurn = -6,
  evtLatitudeTurn = -5,
  evtHouseChange = -4,
  evtDegreeStep = -3,
  evtStation = -2,
  evtSignChange = -1,
  evtPair = 0,
};

// Graphics output devices and chart modes.
enum { gdevWindow = 0, gdevBitmap, gdevPostScript, gdevMetafile, gdevWireframe };
enum {
  gmodeNone = 0,  // Not chosen yet.
  gmodeWheel,
  gmodeHouseWheel,
  gmodeGrid,
  gmodeHorizon,
  gmodeOrbit,
  gmodeSectors,
  gmodeCalendar,
  gmodeDispositor,
  gmodeEsoteric,
  gmodeAstroGraph,
  gmodeEphemeris,
  gmodeRising,
  gmodeLocalMap,
  gmodeAspectGraph,
  gmodeTransitGraph,
  gmodeSphere,
  gmodeWorldMap,
  gmodeGlobe,
  gmodePolarGlobe,
  gmodeTelescope,
  gmodeBiorhythm,
};
inline constexpr int cGraphMode = 21;

// Numbers of entries in the command-line tables.
inline constexpr int cMacro = 48;        // -M switch macros.
inline constexpr int cWheelLine = 8;     // Command lines run around the chart slots.
inline constexpr int cExpMacro = 27;     // -~M expression macros.
inline constexpr int cRunLine = 10;      // -Yq0..-Yq9 stored run lines.
inline constexpr int cSearchDir = 10;    // -Yi0..-Yi9 search directories.
inline constexpr int cChartSlot = 6;     // Chart slots 1..6.
inline constexpr int cArgMax = 100;      // Word list of a command line: name, 98 words, end.
inline constexpr int cchLineMax = 1019;  // Longest switch-file line kept.
