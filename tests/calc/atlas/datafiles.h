// Loads the table sections of an atlas or time-zone file straight into the loaders, without the switch-file
// reader, so that the tables can be tested on their own.
#pragma once

#include <cstdio>
#include <string>

// Runs every -YY, -YY1, -YY2 and -YY3 line of the stream with the counts on it; other lines are skipped.
// Returns false when a loader fails.
bool FLoadSections(FILE* file);
bool FLoadSectionsFromFile(const std::string& path);
bool FLoadSectionsFromText(const std::string& text);

// Keeps the program running through error messages (as the exit lock does) while it lives.
struct ErrorsContinue {
  int fOldLock;
  ErrorsContinue();
  ~ErrorsContinue();
  ErrorsContinue(const ErrorsContinue&) = delete;
  ErrorsContinue& operator=(const ErrorsContinue&) = delete;
};

// The committed data files.
std::string DataPath(const char* szName);

// Loads the committed time-zone file once (later calls reload only when the tables are gone).
void EnsureCommittedZones();
