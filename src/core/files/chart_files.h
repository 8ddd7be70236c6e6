// Chart files written at the end of an action (chart info, chart positions, AAF) and AAF files read as charts,
// with what every file writer of the program shares: a setting changed for the time of one file, text made safe
// to read back, and the close that checks for write errors.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "core/model/runstate.h"

// Writes the chart shown to is.szDataOutputFile in the form the -o family chose; 1 on success, 0 when file
// output is locked, the chart has no date, or the file cannot be written.
int FOutputData();

// Writes the chart shown as an AAF file; 1, or 0 when file output is locked or the file cannot be written.
int FOutputAAFFile();

// Reads the last chart of an open AAF stream (a "#A93:" record with its "#B93:" record) into ciCore; 1 at the
// end of the file, 0 with ciCore unchanged after the warning on the first line it cannot use, on a record
// without its partner, or on a file without a chart. The stream stays open.
int FProcessAAFFile(const char* name, FILE* file);

// A setting given another value while it lives, and put back on every way out.
template <typename T>
struct SettingOverride {
  T& ref;
  T saved;
  SettingOverride(T& setting, T value) : ref(setting), saved(setting) { setting = value; }
  ~SettingOverride() { ref = saved; }
  SettingOverride(const SettingOverride&) = delete;
  SettingOverride& operator=(const SettingOverride&) = delete;
};

// Longest text written for one name, place, path or comment word, so that every written line stays below the
// line length that the switch-file reader keeps (a longer line would run its rest as switches).
inline constexpr size_t cchFileWordMax = 400;

// text as a file writer writes it: every byte below 32 a blank and '"' a single quote, cut to cchMax bytes.
std::string SzFileText(std::string_view text, size_t cchMax = cchFileWordMax);

// Closes a file that was written, and reports "File <name> could not be written completely." when a write or
// the close failed. True when everything reached the file.
bool FCloseWrittenFile(FILE* file, const std::string& name);

// What format gives with the formatters writing seconds or not. Chart files write seconds only where a value has
// them, so that whole-minute charts give the same files as ever.
template <typename Format>
std::string SzWithSeconds(bool fSeconds, Format format) {
  SettingOverride<int> seconds(is.fShowSeconds, fSeconds ? 1 : 0);
  return format();
}

// True when a time or angle in hours or degrees holds a part smaller than a minute (to the nearest second).
bool FHasSeconds(double value);
