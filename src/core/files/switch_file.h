// Switch files: the program's common text format for settings, chart data, the atlas and the zone database.
// The first byte is '@'; each line is split into words and run like a command line.
#pragma once

#include <cstdio>
#include <string>

#include "core/files/file_search.h"

// Reads the next line of a text file by the switch-file rule, which the other line-based readers share: control
// bytes and bytes of 128 or above are skipped between lines; a line ends before a control byte (a tab included), at
// the end of the file, or after cchLineMax characters, the rest then following as the next line. False at the end
// of the file.
bool FReadSwitchLine(FILE* file, std::string* psz);

// Runs a switch file: the given stream unchanged (and not closed), or the file found by name when file is null.
// Nonzero when the whole file ran; 0 when it was not found, is not a switch file, or a line failed. When
// pcLineSwitches is given, it receives the number of lines run that held a switch (not only a signature or a
// comment).
int FProcessSwitchFile(const char* name, FILE* file, int* pcLineSwitches = nullptr);
