// Switch files: the program's common text format for settings, chart data, the atlas and the zone database.
// The first byte is '@'; each line is split into words and run like a command line.
#pragma once

#include <cstdio>

#include "core/files/file_search.h"

// Runs a switch file: the given stream unchanged (and not closed), or the file found by name when file is null.
// Nonzero when the whole file ran; 0 when it was not found, is not a switch file, or a line failed. When
// pcLineSwitches is given, it receives the number of lines run that held a switch (not only a signature or a
// comment).
int FProcessSwitchFile(const char* name, FILE* file, int* pcLineSwitches = nullptr);
