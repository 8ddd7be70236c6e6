// Chart files written at the end of an action (chart info, chart positions, AAF) and AAF files read as charts,
// with what every file writer of the program shares: a setting changed for the time of one file, text made safe
// to read back, and the close that checks for write errors.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "core/base/setting_override.h"
#include "core/model/records.h"
#include "core/model/runstate.h"

// Writes the chart shown to is.szDataOutputFile in the form the -o family chose; 1 on success, 0 when file
// output is locked, the chart has no date, or the file cannot be written.
int FOutputData();

// The chart shown (ciMain), on the calendar date and at the time of day 0..24 that it was cast for: what every
// chart writer writes.
ChartInfo ChartAsCast();

// Writes the chart shown as an AAF file; 1, or 0 when file output is locked or the file cannot be written.
int FOutputAAFFile();

// Reads the last chart of an open AAF stream (a "#A93:" record with its "#B93:" record) into ciCore; 1 at the
// end of the file, 0 with ciCore unchanged after the warning on the first line it cannot use, on a record
// without its partner, or on a file without a chart. The stream stays open.
int FProcessAAFFile(const char* name, FILE* file);

// Longest text written for one name, place, path or comment word, so that every written line stays below the
// line length that the switch-file reader keeps (a longer line would run its rest as switches).
inline constexpr size_t cchFileWordMax = 400;

// text as a file writer writes it: every byte below 32 a blank and '"' a single quote, cut to cchMax bytes.
std::string SzFileText(std::string_view text, size_t cchMax = cchFileWordMax);

// The one rule by which every file writer writes times, zones and places: the exact value to the second, with
// seconds where it has them and without where it has none, cut and never rounded up into the next minute, hour
// or day; the display settings (position format, rounding, seconds) play no part.

// The whole seconds of a time or angle in hours or degrees, of its magnitude, cut. A value a hair below a whole
// second, as arithmetic in hours leaves it, counts as that second.
long long NWholeSeconds(double value);

// True when a time or angle in hours or degrees holds whole seconds past its minute.
bool FHasSeconds(double value);

// A time of day in hours as the -qb switch and the AAF reader take it, in the 12- or 24-hour form of -Yt.
std::string SzFileTime(double hours);

// A zone or daylight offset in hours, west positive: "8W", "5:30E", "6:15:30W"; "LMT" for local mean time.
std::string SzFileZone(double zone);

// A place in the current character mode (chart files, settings files or AAF); with fSecondsAlways the seconds
// are written even when both values are whole minutes.
std::string SzFileLocation(double lon, double lat, bool fSecondsAlways = false);
