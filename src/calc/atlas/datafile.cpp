/*
 * Runs a data file through the general switch-file processor and hands the loaders' formatted
 * messages to the error and warning printers.
 */
#include "calc/atlas/datafile.h"

#include <cstdio>
#include <string>

#include "core/base/strings.h"
#include "core/files/switch_file.h"
#include "core/text/messages.h"

namespace {

// The message printers end the line themselves.
std::string SzWithoutLineEnd(std::string sz) {
  while (!sz.empty() && sz.back() == '\n') sz.pop_back();
  return sz;
}

}  // namespace

bool FRunDataFile(const char* szName) {
  return FProcessSwitchFile(szName, nullptr) != 0;
}

// Takes a va_list so that a variadic wrapper can forward its arguments; va_start and va_end stay
// with the caller.
void ReportDataError(const char* szFormat, va_list args) {
  PrintError(SzWithoutLineEnd(SzVPrintf(szFormat, args)));
}

void ReportDataWarning(const char* szFormat, ...) {
  va_list args;
  va_start(args, szFormat);
  PrintWarning(SzWithoutLineEnd(SzVPrintf(szFormat, args)));
  va_end(args);
}
