#include "core/text/messages.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/base/strings.h"
#include "core/model/consts.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/file_commit.h"
#include "core/text/finalize_hook.h"
#include "core/text/output.h"

namespace {

constexpr int iRainbowError = 1;   // kRainbowA entry of errors and warnings.
constexpr int iRainbowNotice = 3;  // kRainbowA entry of notices and progress.
constexpr int iMainBanner = 1;     // kMainA entry of the banner.
constexpr char chSwitch = '-';
constexpr int cDecimalValue = 6;  // Decimals of a real value in a range message, before the zeros go.
constexpr const char* szResetEscape = "\x1b[0m";

// One message on standard error in colour k. The colour escapes go to the text output, flushed first so that
// they arrive in order on a terminal.
void PrintMessage(int k, std::string_view text) {
  AnsiColor(k);
  FlushTextOutput();
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
  AnsiColor(kNormal);
  FlushTextOutput();
}

std::string SzParamOf(int nParam) {
  return nParam > 0 ? SzPrintf("parameter #%d of ", nParam) : std::string();
}

[[noreturn]] void ExitProgram(int code) {
  // Only a terminal that was left in colour gets the reset; a chart sent to a file sends nothing here.
  if (us.nAnsiColor && FScreenInColor()) PrintSzScreen(szResetEscape);
  FlushTextOutput();
  // A file still being written at an error is not put in place; at the normal end, or when the user quits,
  // what was written is kept.
  FinishOpenFiles(code == exitNormal || code == exitQuit);
  if (pfnFinalizeProgram) pfnFinalizeProgram(code != exitNormal);
  std::fflush(nullptr);
  // A chart lost on a full disk is a failure, whatever else went well.
  if (std::ferror(stdout)) {
    std::fprintf(stderr, "%s: The standard output could not be written completely.\n", szAppName);
    if (code == exitNormal) code = exitError;
  }
  std::exit(code < 0 ? -code : code);
}

// A refused real as the user would recognise it: with its decimals, or in powers of ten when it has more digits
// than anyone types.
std::string SzValueShown(double value) {
  constexpr double rPlainMax = 1e15;
  if (std::fabs(value) >= rPlainMax) return SzPrintf("%g", value);
  return FormatR(value, -cDecimalValue);
}

}  // namespace

void PrintError(std::string_view text) {
  PrintMessage(kRainbowA[iRainbowError], SzPrintf("%s: ", szAppName) + std::string(text));
  if (us.fPromptLoop || us.fLockExit) return;
  ExitProgram(exitError);
}

void PrintWarning(std::string_view text) {
  PrintMessage(kRainbowA[iRainbowError], text);
}

void PrintNotice(std::string_view text) {
  PrintMessage(kRainbowA[iRainbowNotice], text);
}

void PrintProgress(std::string_view text) {
  PrintMessage(kRainbowA[iRainbowNotice], text);
}

void PrintErrorF(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string sz = SzVPrintf(format, args);
  va_end(args);
  PrintError(sz);
}

void PrintWarningF(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string sz = SzVPrintf(format, args);
  va_end(args);
  PrintWarning(sz);
}

void PrintNoticeF(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string sz = SzVPrintf(format, args);
  va_end(args);
  PrintNotice(sz);
}

bool FErrorArgc(const char* sw, int count, int need) {
  if (count > need) return false;
  PrintErrorF("Too few options to switch %c%s (%d given, %d required)", chSwitch, sw, count - 1, need);
  return true;
}

bool FErrorValN(const char* sw, bool fBad, int value, int nParam) {
  if (!fBad) return false;
  PrintErrorF("Value %d passed to %sswitch %c%s out of range.\n", value, SzParamOf(nParam).c_str(), chSwitch, sw);
  return true;
}

bool FErrorValR(const char* sw, bool fBad, double value, int nParam) {
  if (!fBad) return false;
  if (value == rLarge || !std::isfinite(value))
    ErrorBadValue(sw, nParam);
  else
    PrintErrorF("Value %s passed to %sswitch %c%s out of range.\n", SzValueShown(value).c_str(),
                SzParamOf(nParam).c_str(), chSwitch, sw);
  return true;
}

void ErrorBadValue(const char* sw, int nParam) {
  PrintErrorF("Bad value passed to %sswitch %c%s\n", SzParamOf(nParam).c_str(), chSwitch, sw);
}

void ErrorArgv(const char* sw) {
  PrintErrorF("The switch %c%s is not allowed now.\n", chSwitch, sw);
}

bool FFileOutputLocked() {
  if (!us.fLockFileOut) return false;
  ErrorArgv("o");
  return true;
}

bool FGraphicsLocked() {
  if (!us.fLockGraphics) return false;
  ErrorArgv("X");
  return true;
}

void ErrorNesting(NestRefusal refusal, const char* szTooDeep) {
  if (refusal == nestTooDeep) PrintError(szTooDeep);
  if (refusal == nestTooMany)
    PrintErrorF("Switch macros and files ran more than %ld times within one command line.", cNestedRunsMax);
}

void ErrorSwitch(const char* text) {
  PrintErrorF("Unknown switch '%s'", text);
}

void ErrorEphem(const char* file, long pos) {
  if (is.fEphemerisErrorShown) return;
  is.fEphemerisErrorShown = 1;
  if (pos == ephemDamaged)
    PrintWarningF("Ephemeris file %s is damaged.\n", file);
  else if (pos == ephemLocked)
    PrintWarningF("Ephemeris file %s is not read while file input is locked.\n", file);
  else if (pos < 0)
    PrintWarningF("Ephemeris file %s not found.\n", file);
  else
    PrintWarningF("Seek error in file %s at position %ld.\n", file, pos);
}

void Terminate(int code) {
  if (us.fLockExit) return;
  TerminateAlways(code);
}

void TerminateAlways(int code) {
  if (code == exitQuit) {
    us.nScrollRows = 0;  // The farewell never pauses.
    is.fileTextOutput = fileTextScreen;
    AnsiColor(kMainA[iMainBanner]);
    PrintF("\n%s %s exited.\n", szAppName, szVersionCore);
  }
  ExitProgram(code);
}
