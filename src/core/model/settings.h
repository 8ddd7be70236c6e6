// The user settings: one field per switch or switch argument, holding the built-in defaults at start-up.
// Written by the switch interpreter, read everywhere. Flags are 0 or 1 and follow the flag rule of the switch
// prefixes; strings are empty where no value was given.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/model/consts.h"

// The chart-type, variant and help flags, which the driver clears as one block between prompt passes.
struct ChartTypeFlags {
  int fShowPosList = 0;         // -v: positions listing (the text chart shown when no other is chosen)
  int fShowHouseWheel = 0;      // -w: text house wheel
  int fShowAspGrid = 0;         // -g: aspect and midpoint grid
  int fShowAspList = 0;         // -a: aspect list
  int fShowMidList = 0;         // -m: midpoint list
  int fShowLocalHorizon = 0;    // -Z: positions relative to the local horizon
  int fShowSpaceXYZ = 0;        // -S: x, y, z positions in space
  int fShowGauqSectors = 0;     // -l: Gauquelin sectors
  int fShowInfluenceTable = 0;  // -j: influence table
  int fShowRaySummary = 0;      // -7: esoteric and Ray summary
  int fShowAstroLines = 0;      // -L: astro-graph
  int fShowCalendar = 0;        // -K: month calendar
  int fShowDayEvents = 0;       // -d: events within a day (or month, year, years)
  int fShowDayByPower = 0;      // -D: the same events ordered by influence
  int fShowEphemTable = 0;      // -E: ephemeris table
  int fShowRiseSet = 0;         // -Zd: rising, setting, zenith and nadir times; graphic chart mode 12
  int fShowTransitList = 0;     // -t: transits to the chart
  int fShowTransitByPower = 0;  // -T: transits of one moment ordered by influence
  int fShowDayGraph = 0;        // -B: graph of the aspects within a day or period; graphic chart mode 14
  int fShowTransitGraph = 0;    // -V: graph of transits over a period; graphic chart mode 15
  int fShowAtlasLookup = 0;     // -N: atlas lookup of the chart place
  int fShowAtlasNearby = 0;     // -Nl: nearest atlas cities
  int fShowZoneHistory = 0;     // -Nz: time changes of the chart city's zone
  int fShowMoonsChart = 0;      // -8: planetary moons chart
  int fRelativeSpeed =
      0;  // -v0: speeds relative to average speed in the listing; wheel charts without sidebar in graphics
  int fShowDecanColumn =
      0;  // -v3: listing with decan information; the local horizon listing also gets the Sun and Moon direction columns
  int fWheelHouseOrderAlt = 0;  // -w0: text wheel with the other object order in houses 4 to 9
  int fGridConfigs = 1;         // -g0: grid also flags aspect configurations
  int fGridMidpoints = 0;       // -gm: comparison grid shows midpoints
  int fAppSepOrbs = 0;          // -ga, -aa: orbs shown as applying or separating
  int fParallels = 0;           // -gp, -ap: parallel and contraparallel aspects instead of zodiac aspects
  int fAspSummary = 1;          // -a0: aspect list adds a summary
  int fMidSummary = 1;          // -m0: midpoint list adds a summary
  int fMidAspects = 0;          // -ma: aspects from midpoints to objects
  int fHorizonPolar = 0;        // -Z0: horizon coordinates relative to the polar centre
  int fSectorPlacidus = 0;      // -l0: sectors approximated from Placidus cusps
  int fInfluenceSigns = 1;      // -j0: influence table includes the signs
  int fAstroCrossings = 1;      // -L0: astro-graph lists latitude crossings
  int fCalendarYear = 0;        // -Ky: calendar for the whole year
  int fSpanMonth =
      0;  // span letters of -d, -Zd, -B, -V, -t and -dp: search or graph covers a month (or more with fSpanYear)
  int fSpanYear = 0;  // span letters of -d, -Zd, -B, -V, -t and -dp: search or graph covers a year, or nSpanYears years
  int fGraphAllObjects = 0;     // -B0, and -V forms ending in 0: graphs keep the fast-moving objects
  int fArabicReversed = 0;      // -P0: Arabic part formulas shown with the terms reversed
  int fHelpCredits = 0;         // -Hc: print the credits
  int fHelpSwitches = 0;        // -H, -?: print the switch help
  int fHelpRare = 0;            // -Y alone, -HY: print the help of the rarely used switches
  int fHelpKeys = 0;            // -HX: print the graphics key help
  int fHelpSigns = 0;           // -HC: print the signs and houses table
  int fHelpObjects = 0;         // -HO: print the objects table
  int fHelpAspects = 0;         // -HA: print the aspects table
  int fHelpConstellations = 0;  // -HF: print the constellations table
  int fHelpSolarSystem = 0;     // -HS: print the planet data table
  int fHelpRays = 0;            // -H7: print the Rays table
  int fHelpMeanings = 0;        // -HI: print the meanings of signs, houses, objects and aspects
};

struct UserOptions : ChartTypeFlags {
  int fPromptLoop = 0;          // -Q: prompt for more switches after each display
  int fSiderealZodiac = 0;      // -s: sidereal zodiac
  int fIncludeCusps = 0;        // -C: house cusp objects 22 to 33 in use
  int fIncludeUranians = 0;     // -u: Vulcan and the Uranian objects 34 to 42 in use
  int fIncludeDwarfs = 0;       // -u0: objects 43 to 51 in use
  int fIncludeMoons = 0;        // -u8: planetary moons 52 to 78 in use
  int fIncludeBodyCenters = 0;  // -ub: centre-of-body objects 79 to 83 in use
  int fProgressed = 0;          // -p: progressed chart; cleared by the driver between prompt passes
  int fShowInterpretation = 0;  // -I: interpretation texts; cleared by the driver between prompt passes
  int fHouses3D = 0;            // -c3: houses placed by latitude as well
  int fAspects3D = 0;           // -A3: aspects by latitude and longitude together
  int fOrbLatitude = 0;         // -Ap: orb limits also apply to latitude
  int fParallelEcliptic = 0;    // -AP: parallels from ecliptic positions
  int fDecanPositions = 0;      // -3: objects shown in decan positions
  int fHousesAsSigns = 0;       // -f: houses shown as sign positions
  int fGeographicHouses = 0;    // -G: houses from the geographic location only
  int fVedicWheel = 0;          // -J: wheels in Vedic format
  int fNavamsaPositions = 0;    // -9: objects shown in navamsa positions
  int fUseEphemFiles =
      1;  // -b and its letter forms except -b0: use the ephemeris library; 0 gives the built-in formulas
  int fSaveChartFile = 0;    // -o, -o0, -oa, -od: write a file at the end of the action
  int nAnsiColor = 0;        // -k, -k1: coloured text: 0 off, 1 on, 2 on with the second level
  int fGraphicsOut = 0;      // -X: graphic chart instead of text
  int fPromptRounds = 0;     // later passes read their switches at the prompt
  int fPromptFirst = 0;      // -Q0: prompt for switches before the first display
  int fShowSeconds = 0;      // -b0: positions and times to the second (copied into is.fShowSeconds)
  int fAsteroidsNoLib = 0;   // -ba: objects 12 to 15 are not taken from the ephemeris library
  int fUseSeries = 0;        // -bp: Series routines instead of the ephemeris library
  int fFormulaFallback = 0;  // -bm: built-in formulas when the ephemeris is unavailable
  int fFormulaStars = 0;     // -bU: built-in formulas for the fixed stars
  int fEquatorialRA = 0;     // -sr: right ascension instead of zodiac longitude
  int fShowDeclination = 0;  // -sr, -sr0: declination shown instead of latitude
  int fSavePositions = 0;    // -o0: file output writes the positions file
  int fSaveSettings = 0;     // -od: file output writes the settings file
  int fSaveAAF = 0;          // -oa: file output writes an AAF file
  int nCharMode = 0;  // -k, -k0, -k1: character set: 0 plain ASCII, 1 box and degree characters of code page 437; the
                      // file writers set 2 (Latin-1 degree sign), 3 (settings-file form) and 4 (AAF form) while they
                      // write and restore the old value
  int fHtmlText = 0;  // -kh: text written to a file as HTML
  int fAngleSignStart = 0;      // -10, -20: the start of the object's sign, not the object, goes on the angle
  int fTruePositions = 0;       // -YT: true instead of apparent positions
  int fTopocentric = 0;         // -YV: topocentric positions (uses rDefElevation)
  int fBarycentric = 0;         // -Yh: solar-system barycentre instead of the Sun
  int fMoonsAroundCenter = 0;   // -Ym: planetary moons around the central object
  int fSiderealEclPlane = 0;    // -Ys: sidereal positions in the plane of the solar system
  int fTrueNodes = 0;           // -Yn: true instead of mean nodes and Lilith
  int fNoNutation = 0;          // -Yn0: no nutation in tropical positions
  int fDateDMY = 0;             // -Yd: dates as day/month/year
  int fTime24h = 0;             // -Yt: 24-hour times
  int fMetricUnits = 0;         // -Yv: metric lengths
  int fRoundPositions = 0;      // -Yr: positions rounded to the last unit shown instead of cut off
  int fSmartCusps = 0;          // -YC: ignore insignificant cusp aspects
  int fSmartExport = 0;         // -YO: adjust settings when exporting or printing
  int fClipColumns = 0;         // -Y8: clip text at the screen width
  int fOldStyleFiles = 0;       // -Yo: chart-info and positions files in the old style
  int fAnglesAsCusps = 0;       // -Yc: angular cusp objects are house positions, not angles
  int fPolarKeepAsc = 0;        // -Yp: polar houses keep the Ascendant instead of the Midheaven
  int fEclipseInfo = 1;         // -Yu: eclipse and occultation information
  int fEclipseAnywhere = 0;     // -Yu0: maximum eclipse anywhere on Earth
  int fRotateToSignStart = 0;   // -Y10: the rotation of -Y1 targets the start of the second object's sign
  int fSkipSignChange = 0;      // -YR0 first value: sign-change events restricted
  int fSkipDirChange = 0;       // -YR0 second value: direction-change events restricted
  int fSkipLatDirChange = 1;    // -YR1 first value: latitude direction changes restricted
  int fSkipDistDirChange = 1;   // -YR1 second value: distance direction changes restricted
  int fKeepCenterRestrict = 0;  // -YRh: no automatic restriction change of the central object when it changes
  int fStarListFocus = 0;       // -YRU0: the extra-star list focuses instead of restricting
  int fStarMagByDist = 0;       // -YUb: star brightness adjusted to the apparent magnitude by distance
  int fStarMagAbsolute = 0;     // -YUb0: distance-independent absolute magnitude
  int fLockFileOut = 0;         // -0o: permanent lock: no file output
  int fLockFileIn = 0;          // -0i: permanent lock: no file input
  int fLockExit = 0;  // -0q: permanent lock: the program does not exit (errors do not end it; the driver keeps looping)
  int fLockGraphics = 0;     // -0X: permanent lock: no graphics
  int fLockInternet = 0;     // -0n: permanent lock on internet queries; stored and saved only
  int fLockExpressions = 0;  // -0~: permanent lock: no expressions
  int fExprHooksOff = 0;     // -~0: automatic expression hooks off; an expression warning also sets it

  // Numbers, angles and strings.
  int nAspSortKey = 0;  // -a with a sort letter: aspect list order: 0 power, 1 orb, 2 orb difference, 3 first object, 4
                        // second object, 5 aspect, 6 first position, 7 second position, 8 midpoint
  int nSpanYears = 0;  // -dY, -EY, -tY, -ZdY with a count; the y forms give 1, -BY and -VY give 5, -Ey the new value of
                       // the ephemeris flag: years searched, graphed or listed
  int nEphemStepUnit = 0;  // the step word of the -E forms with 0: ephemeris step unit: 0 days, 1 months, 2 years
  int nEphemStepSize = 1;  // the step word of the -E forms with 0: ephemeris step count, at least 1
  int nArabicMode =
      0;  // -P, -Pz, -Pn, -Pf: Arabic parts list: 0 off, 1 on, or the character code of the sort letter 'z', 'n' or 'f'
  int nRelationMode =
      0;  // -r family, -y family: relationship mode: relSingle 0, relSynastry 1, relComposite 2, relTimeSpaceMidpoint
          // 3, relDateDifference 4, relBiorhythm 5, relComparison -1, relWheel3 to relWheel6 -2 to -5, relTransit -6,
          // relProgressed -7; the driver resets it to 0 between prompt passes
  int nEphemEngine = 0;    // -bs, -bj, -bJ: engine inside the ephemeris library: 0 its data files, 1 its analytic
                           // formulas, 2 a JPL file; 3 (set by -bJ) also selects the JPL file
  int nHouseSysIndex = 0;  // -c: house system hsysPlacidus 0 to hsysVedicVertex 33
  int nHouse3DMode = 1;    // -c3 with a number: method 1 to 3 of three-dimensional house placement
  int nAspectCount = 5;    // -A, -RA: number of aspects in use, 0 to 18
  int objCentral = 0;      // -h: central object (0 the Earth); never 19 to 33
  int nDwadNest = 0;       // -4: dwad nesting 1 to 12, 0 off
  int nStarMode = 0;  // -U, restriction switches: fixed stars: 0 off, 1 on, or the character code of the sort letter
                      // 'z', 'l', 'n', 'b', 'd' or 'v'
  double rHarmonicFactor = 1.0;  // -x: harmonic factor, -10000000 to 10000000
  int nAngleObject =
      0;  // -1, -2: object put on an angle: 0 none, object + 1 for the Ascendant, -(object + 1) for the Midheaven
  int objRequired = -1;  // -RO: object that must take part in an aspect; -1 none
  int nDayOffset = 0;    // -+, --: days added to the chart date; the action applies it and sets it back to 0
  int nPosFormat =
      0;  // -sz, -sh, -sd, -sn: position display: dispZodiac 0, dispHoursMinutes 1, dispDecimal 2, dispNakshatra 3
  int nProgressKind = 0;  // -p0, -p1 and the digit after -rp, -yp, -tp, -dp: progression: 0 secondary, 1 solar arc, 2
                          // solar arc for the cusps only
  int nSearchDivisions = 48;  // -d with a number: search divisions, 1 to 2880: the sampling steps of the searches over
                              // time and the spreading passes of wheel glyphs
  int nTextColumns = 80;      // -I with a number: text screen width, 20 to 200
  double rDefDaylight = 0.0;  // -z0: default daylight-saving offset in hours; 24.0 = looked up automatically
  double rDefZone = 8.0;      // -z: default time zone in hours, west positive
  double rDefLongitude = 122.33333333333333;  // -zl, -zL, -zN: default longitude in degrees, west positive
  double rDefLatitude = 47.6;                 // -zl, -zL, -zN: default latitude in degrees, north positive
  double rDefElevation = 0.0;                 // -zv: default elevation in metres
  std::string szDefName;                      // -zj: default chart name
  std::string szDefPlace;                     // -zj: default place name
  std::array<std::string, 10> rgszSearchDir;  // -Yi0 to -Yi9: ten directories searched for files
  std::string szAsteroidColors;               // -YkE: colour list of the extra asteroids
  std::string szStarColors;                   // -YkU: colour list of the extra stars
  std::string szStarRestrictList;             // -YRU, -YRU0: extra-star restriction or focus list
  int nWheelRows = 0;                  // -w with a number: text wheel rows per house, 1 to 11; 0 chooses automatically
  int nAstroStep = 5;                  // -L with a step: astro-graph step, 1 to 89
  int nAstroCrossDist = 200;           // -L with a second number: astro-graph crossing distance, 0 to 40000
  int nArabicCount = 177;              // -P with a number: number of Arabic parts listed, 1 to 177
  int nAtlasRows = 22;                 // -N, -Nl, -Nz with a number: rows of the atlas lists
  double rZodiacShift = 0.0;           // -s with an offset: degrees added to the zodiac positions, -360 to 360
  double rProgressDayLen = 365.24219;  // -pd: days progressed per day; never 0
  double rProgressCuspRate = 1.0;      // -pC: cusp progression factor; never 0
  int nRatioFirst = 1;                 // -rc0, -rm0: weight of the first chart; both weights become 1 when equal
  int nRatioSecond = 1;                // -rc0, -rm0: weight of the second chart
  int nScrollRows = 24;                // -YQ: text rows before a scroll pause; 0 none
  int nRunLines = 0;                   // -Yq0 to -Yq9: number of stored command lines run one after another; 0 one run
  int64_t lNowOffsetMin = 0;           // -Yz: minutes added to the clock for charts of the current moment
  double rDeltaTSec = rUnset;          // -Yz0: fixed Delta T in seconds; the default value means "not set"
  double rObjShiftHours = 0.0;         // -YzO: object positions moved forward by this many hours
  double rCuspShiftHours = 0.0;        // -YzC: cusp positions moved forward by this many hours
  int objRotateFrom = 0;               // -Y1: object rotated onto objRotateTo's position
  int objRotateTo = 0;                 // -Y1: target object of the rotation
  int nArabicNight = 0;                // -YP: night-chart rule for Arabic parts, -1 to 1
  int nBioDays = 14;                   // -Yb: days spanned by the biorhythm chart, 1 to 199
  int nSignDivisions = 1;              // -YRd: divisions per sign for degree-change events

  // Expression hooks, in the order of the hook list.
  std::string szHookAspConfig;      // -~g: filter for aspect configurations
  std::string szHookAspPower;       // -~a: adjustment of aspect list powers
  std::string szHookAspSummary;     // -~a0: notification for the aspect summary
  std::string szHookMidpoint;       // -~m: filter for midpoints
  std::string szHookMidAspect;      // -~ma: filter for aspects to midpoints
  std::string szHookObjInfluence;   // -~j: adjustment of object influence
  std::string szHookSignInfluence;  // -~j0: adjustment of sign influence
  std::string szHookAstroCross;     // -~L: filter for astro-graph latitude crossings
  std::string szHookEphemLine;      // -~E: filter for ephemeris lines
  std::string szHookDayEvent;       // -~d: filter for events within a day
  std::string szHookVoidCourse;     // -~dv: adjustment of void-of-course results
  std::string szHookTransit;        // -~t: filter for transit events
  std::string szHookArabicPart;     // -~P: filter for Arabic parts
  std::string szHookObjCalc;        // -~O: adjustment of object calculation
  std::string szHookCuspCalc;       // -~C: adjustment of cusp calculation
  std::string szHookAspOrb;         // -~A: adjustment of aspect orbs
  std::string szHookProgress;       // -~p: adjustment of the progression offset
  std::string szHookProgressArc;    // -~p0: adjustment of the solar-arc offset
  std::string szHookObjColor;       // -~kO: adjustment of object colours
  std::string szHookAspColor;       // -~kA: adjustment of aspect colours
  std::string szHookWheelFill;      // -~kv: adjustment of wheel fill colours
  std::string szHookSignFont;       // -~F: adjustment of sign glyph fonts
  std::string szHookHouseFont;      // -~FC: adjustment of house glyph fonts
  std::string szHookObjFont;        // -~FO: adjustment of object glyph fonts
  std::string szHookAspFont;        // -~FA: adjustment of aspect glyph fonts
  std::string szHookObjOrder;       // -~v: adjustment of the object display order
  std::string szHookDecanMark;      // -~v3: adjustment of wheel decan marks
  std::string szHookSidebar;        // -~Xt: notification before the sidebar is drawn
  std::string szHookExtraStar;      // -~U: filter for extra stars
  std::string szHookExtraAsteroid;  // -~U0: filter for extra asteroids
  std::string szHookBeforeCast;     // -~q1: notification before a chart is cast
  std::string szHookAfterCast;      // -~q2: notification after a chart is cast
  std::string szHookBeforeShow;     // -~Q1: notification before a chart is shown
  std::string szHookAfterShow;      // -~Q2: notification after a chart is shown
};

extern UserOptions us;

// Every flag of the chart-type block to 0, also those whose default is 1.
void ClearChartTypeFlags();
static_assert(sizeof(ChartTypeFlags) == 54 * sizeof(int), "the chart-type block holds the 54 flags");
