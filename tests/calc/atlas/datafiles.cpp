/*
 * Feeds table sections from a file or a string to the atlas and time-zone loaders. The file and
 * text forms only open a stream and close it again; both pass through FLoadSections, which hands
 * the stream to one loader for each -YY line. Sections run in the order they stand in, and the
 * first failure ends the run.
 */
#include "calc/atlas/datafiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "calc/atlas/atlas.h"
#include "calc/atlas/timezones.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"

namespace {

bool FRunSection(FILE* file, const char* szLine) {
  char kind = szLine[3];
  int a = 0, b = 0;
  // The plain atlas form has a space where the others have a digit, so its count starts one
  // character earlier: "-YY 8" is read from the space, "-YY1 2 9" from behind the 1. A missing
  // second count stays 0.
  const int cNumber = sscanf(szLine + (kind == ' ' ? 3 : 4), "%d %d", &a, &b);
  if (cNumber < 1) return false;
  switch (kind) {
    case '1': return FLoadZoneRules(file, a, b) != 0;
    case '2': return FLoadZoneChanges(file, a, b) != 0;
    case '3': return FLoadZoneLinks(file, a) != 0;
    default: return FLoadAtlas(file, a) != 0;
  }
}

}  // namespace

bool FLoadSections(FILE* file) {
  char sz[1024];
  // The loader takes its rows from this same stream, so the next line read here is the one after
  // its section.
  while (fgets(sz, sizeof(sz), file) != nullptr) {
    if (strncmp(sz, "-YY", 3) != 0) continue;
    if (!FRunSection(file, sz)) return false;
  }
  return true;
}

bool FLoadSectionsFromFile(const std::string& path) {
  FILE* file = fopen(path.c_str(), "r");
  if (file == nullptr) return false;
  const bool f = FLoadSections(file);
  fclose(file);
  return f;
}

bool FLoadSectionsFromText(const std::string& text) {
  // fmemopen wants a writable buffer and reads from it directly, so the copy has to live until the
  // stream is closed.
  std::string copy = text;
  FILE* file = fmemopen(copy.data(), copy.size(), "r");
  if (file == nullptr) return false;
  const bool f = FLoadSections(file);
  fclose(file);
  return f;
}

// Saving the old value instead of assuming 0 lets these objects nest.
ErrorsContinue::ErrorsContinue() : fOldLock(us.fLockExit) {
  us.fLockExit = 1;
}
ErrorsContinue::~ErrorsContinue() {
  us.fLockExit = fOldLock;
}

std::string DataPath(const char* szName) {
  return std::string(KELVORAN_SOURCE_DIR) + "/data/" + szName;
}

// A small database written in a test has far fewer than 400 change lists, so it is replaced here,
// as are tables marked as failed.
void EnsureCommittedZones() {
  if (zdb.fRules && zdb.fChanges && !zdb.fFailed && is.nZoneChangeLists > 400) return;
  ASSERT_TRUE(FLoadSectionsFromFile(DataPath("timezone.kr")));
}
