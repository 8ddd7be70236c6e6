#include "calc/atlas/datafile.h"

#include <cstdio>
#include <string>

#include "core/files/switch_file.h"
#include "core/text/messages.h"

namespace {

std::string SzVFormat(const char* szFormat, va_list args) __attribute__((format(printf, 1, 0)));
std::string SzVFormat(const char* szFormat, va_list args) {
  va_list copy;
  va_copy(copy, args);
  const int cch = vsnprintf(nullptr, 0, szFormat, copy);
  va_end(copy);
  std::string sz(cch > 0 ? static_cast<size_t>(cch) : 0, '\0');
  if (cch > 0) vsnprintf(sz.data(), sz.size() + 1, szFormat, args);
  while (!sz.empty() && sz.back() == '\n') sz.pop_back();  // The message printers end the line themselves.
  return sz;
}

}  // namespace

bool FRunDataFile(const char* szName) {
  return FProcessSwitchFile(szName, nullptr) != 0;
}

void ReportDataError(const char* szFormat, va_list args) {
  PrintError(SzVFormat(szFormat, args));
}

void ReportDataWarning(const char* szFormat, ...) {
  va_list args;
  va_start(args, szFormat);
  PrintWarning(SzVFormat(szFormat, args));
  va_end(args);
}
