// The run-time state shared by all parts of the program that is not a user setting: where text output goes and
// how far it has got, the switch file being read, stored run lines, allocation counters, the sizes of the loaded
// tables, and what the last chart cast produced besides object positions.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "core/model/consts.h"

// How the transit moment of the influence list was given (-T forms).
enum { transitDate = 0, transitTime, transitClock };

struct RunState {
  int fChartDataSet =
      0;  // 1 = the time and place of ciCore are known, so an action casts without asking for chart data
  int nAutoDstHours =
      0;  // daylight-saving hours (0 or 1) that apply to a chart whose daylight field is 24.0 (automatic)
  int fProgressedSearch = 0;  // 1 = the progressed forms of the search and graph switches (-dp, -tp, -Tp, -Vp, -Bp):
                              // search or graph progressions instead of transits
  int fReturnSearch = 0;      // 1 = -tr: transit searches compute returns
  int nTransitMoment = transitDate;  // -T: a date (the chart's own time of day), a date and time, or the clock
  int fSeparatorPending = 0;  // a text chart has been printed in this action, so the next one is preceded by "\n\n"
  int fShowSeconds = 0;  // format positions and times to the second; set from the seconds setting (-b0) when switches
                         // are processed, and forced on temporarily by some displays
  int fArgvPersistent = 0;  // 1 while the switches being processed are the process's own argument list, whose strings
                            // last: SzPersist then returns an argument itself instead of a copy
  int fWindowCommandLine = 0;    // 1 while a command line typed in the graphics window is processed; the graphics
                                 // switches then refuse the device and size switches as "not allowed now"
  int fEphemerisErrorShown = 0;  // an ephemeris-file error was reported in this run (reported once per run)
  int fEphemerisPathSet = 0;     // the file search path was handed to the ephemeris library
  int fPolarHousesWarned = 0;    // bit per house system (Placidus 1, Koch 2): its polar fall-back was reported
  std::string szProgramPath;  // word 0 of the current switch list: the invocation path in the first pass, the program
                              // name in prompt passes; the file search tries its directory first
  std::array<std::string, cRunLine> rgszRunCommand;  // the command lines given by -Yq0..-Yq9 (one per run of an action)
  std::string szTextOutputFile;  // file that receives the text output (-os, or a word beginning ">")
  std::string szDataOutputFile;  // file named by the -o family (chart info, positions, settings, AAF)
  std::vector<std::string>
      pszOutputComments;         // the words after the -o file name, written as comment lines of the chart file
  int nCastContext = 0;          // the argument of the last CastChart call
  int nObjectMax = objLastStar;  // highest object index in use (the last unrestricted object)
  int nLinesPrinted = 0;         // text lines printed since the last scroll pause
  int nColumn = 0;               // current text column (0 after a newline; colour escapes and prompts do not count)
  int nColumnMax = 0;            // widest text line printed in this action
  int nHtmlState = 0;  // state of HTML text output: 0 plain text or ANSI escapes; 1 HTML with a colour font open (text
                       // is escaped); 2 raw (text written unchanged, used while tags are written); 3 HTML page open and
                       // no colour font yet (text is escaped)
  int nHouseSystemUsed = 0;     // index of the house system actually used by the last cast, after fall-backs
  int nWheelRows = 0;           // text rows per house slot chosen for the text wheel
  int nAtlasRows = 0;           // number of atlas rows loaded
  int nZoneChangeLists = 0;     // number of zone change lists loaded
  int nZoneChangeEntries = 0;   // number of entries over all zone change lists
  int nZoneRules = 0;           // number of daylight rules loaded
  int nZoneRuleEntries = 0;     // number of entries over all daylight rules
  int nAllocLive = 0;           // counted blocks (PAllocate) not yet freed: reported at exit
  int nAllocCount = 0;          // allocations made in total
  int nAllocBytes = 0;          // bytes allocated in total (32-bit)
  double rSiderealDiff = 0;     // sidereal zodiac difference (ayanamsa) of the last cast
  double rZodiacShiftUsed = 0;  // offset in degrees added to every computed zodiac longitude (sidereal offset plus user
                                // offset); subtracted again before ecliptic-to-equatorial conversions
  double rJulianDay = 0;        // Julian day number of the chart date (midnight based, no time)
  double rProgressTargetJD = 0;     // Julian date to which the chart is progressed
  double rProgressedCenturies = 0;  // progressed moment in centuries, after the progression hook
  double rMeridianRA =
      0;  // right ascension in degrees of the meridian point used for hour angles by every sky projection
  double rMeridianDecl = 0;          // declination of the meridian point; the horizon, sky, telescope and sphere charts
                                     // overwrite it with the chart latitude before projecting
  FILE* fileSwitchSource = nullptr;  // switch file being read; the atlas and zone loaders read their raw rows from it
  FILE* fileTextOutput = nullptr;    // destination of PrintSz
  double rCenturies =
      0;  // chart moment in Julian centuries since 1900 ((JD − 2415020) / 36525), universal time, without Delta T
  double rMidheaven = 0;  // zodiac longitude of the Midheaven of the last cast
  double rAscendant = 0;  // zodiac longitude of the Ascendant
  double rEastPoint = 0;  // zodiac longitude of the East Point (object 21)
  double rVertex = 0;     // zodiac longitude of the Vertex (object 20)
  double rRAMC = 0;       // right ascension of the Midheaven in degrees (minus the longitude for geographic houses)
  double rObliquity = 23.44578889;      // obliquity of the ecliptic in degrees that the chart's longitudes are referred
                                        // to: the true obliquity (nutation included) when they are apparent
  double rObliquityMean = 23.44578889;  // mean obliquity of the ecliptic of the last cast, degrees
  double rDeltaT = 0;                   // Delta T in days of the last computation
  double rDeltaTForJD = rUnset;  // Julian date for which is.rDeltaT holds (cache key; the initial value means that
                                 // nothing was computed yet)
  double rNutation = 0;          // nutation value of the last cast
};

extern RunState is;
