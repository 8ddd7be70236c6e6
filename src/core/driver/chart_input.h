// Chart data by name: from another chart record, from the clock, from a chart file in any of the program's
// formats, or asked field by field at the terminal; and the prompts that ask for a value until it lies in range.
#pragma once

#include <cstdio>

#include "core/model/runstate.h"
#include "core/model/settings.h"

// The names FInputData knows besides file names.
inline constexpr const char* szChartNone = "nul";  // Loads nothing, but counts as chart data given.
inline constexpr const char* szChartNow = "now";   // The current moment at the default place.
inline constexpr const char* szChartTty = "tty";   // Asked at the terminal.
inline constexpr const char* szChartLast = "set";  // The last chart cast.

// Loads chart data into ciCore; 1 when data were loaded (or the name is "nul"), 0 otherwise. Besides the names
// above, "__1" to "__6", "__t" and "__g" copy charts 1 to 6, the transit chart and the calendar reform date.
int FInputData(const char* name);

// Ask with prompt until the value of the kind (NParseSz or RParseSz) lies from lo to hi; every miss warns.
int NInputRange(const char* prompt, int lo, int hi, int kind);
double RInputRange(const char* prompt, double lo, double hi, int kind);

// While it lives, text output goes to standard output (prompts always show on the terminal, also while the text
// output is a file), the line count starts afresh and the pager is held: no answer typed at a prompt may be
// taken as the pager's reply.
struct ScreenOutput {
  FILE* fileSaved;
  int nScrollRowsSaved;
  ScreenOutput() : fileSaved(is.fileTextOutput), nScrollRowsSaved(us.nScrollRows) {
    is.fileTextOutput = stdout;
    is.nLinesPrinted = 0;
    us.nScrollRows = 0;
  }
  ~ScreenOutput() {
    is.fileTextOutput = fileSaved;
    us.nScrollRows = nScrollRowsSaved;
  }
  ScreenOutput(const ScreenOutput&) = delete;
  ScreenOutput& operator=(const ScreenOutput&) = delete;
};
