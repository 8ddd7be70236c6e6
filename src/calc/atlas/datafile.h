// Running the program's own data files, "atlas.kr" and "timezone.kr": switch files whose table switches call the
// loaders of the atlas and of the time-zone database; and the loaders' messages.
#pragma once

#include <cstdarg>

// Runs the named switch file from the program's search path. False when it is not found or a line fails; a
// missing file prints nothing.
bool FRunDataFile(const char* szName);

// A loader's error or warning, printed with its line end.
void ReportDataError(const char* szFormat, va_list args) __attribute__((format(printf, 1, 0)));
void ReportDataWarning(const char* szFormat, ...) __attribute__((format(printf, 1, 2)));
