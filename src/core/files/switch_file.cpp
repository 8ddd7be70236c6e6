#include "core/files/switch_file.h"

#include <string>
#include <vector>

#include "core/base/nesting.h"
#include "core/driver/driver.h"
#include "core/files/file_search.h"
#include "core/model/consts.h"
#include "core/model/runstate.h"
#include "core/switches/dispatch.h"
#include "core/text/messages.h"

namespace {

constexpr int chSwitchFile = '@';
constexpr char chComment = ';';

bool FSkipBetweenLines(int ch) {
  return ch < ' ' || ch >= 128;
}

// True when a line's words hold a switch: a word before any comment that is not a signature word. The first
// word is the program name that NParseCommandLine puts first.
bool FHoldsSwitch(int count, char* const* words) {
  for (int i = 1; i < count && words[i][0] != chComment; i++)
    if (words[i][0] != chSwitchFile) return true;
  return false;
}

// Runs the lines of an opened switch file until one fails, counting the lines that hold a switch.
int FRunLines(FILE* file, int* pcLineSwitches) {
  std::string line;
  std::vector<char*> words(cArgMax + 1);
  while (FReadSwitchLine(file, &line)) {
    int count = NParseCommandLine(line.data(), words.data());
    if (FHoldsSwitch(count, words.data())) (*pcLineSwitches)++;
    if (FProcessSwitches(count, words.data()) == 0) return 0;
  }
  return 1;
}

}  // namespace

bool FReadSwitchLine(FILE* file, std::string* psz) {
  psz->clear();
  int ch;
  while ((ch = getc(file)) != EOF && FSkipBetweenLines(ch)) {
  }
  if (ch == EOF) return false;
  psz->push_back(static_cast<char>(ch));
  while (static_cast<int>(psz->size()) < cchLineMax && (ch = getc(file)) != EOF) {
    if (ch < ' ') {
      ungetc(ch, file);
      break;
    }
    psz->push_back(static_cast<char>(ch));
  }
  return true;
}

int FProcessSwitchFile(const char* name, FILE* file, int* pcLineSwitches) {
  int cLineSwitches = 0;
  if (pcLineSwitches == nullptr) pcLineSwitches = &cLineSwitches;
  *pcLineSwitches = 0;
  NestingGuard nesting;
  if (!nesting.Ok()) {
    const std::string szTooDeep = std::string("Switch files and macros call each other too deeply at '") + name + "'.";
    ErrorNesting(nesting.Refusal(), szTooDeep.c_str());
    return 0;
  }
  FILE* outer = is.fileSwitchSource;
  bool fOpened = file == nullptr;
  if (fOpened) file = FileOpen(name, fileText);
  if (file == nullptr) return 0;
  is.fileSwitchSource = file;
  int result = 0;
  int chFirst = getc(file);
  if (chFirst != EOF) ungetc(chFirst, file);
  if (chFirst != chSwitchFile) {
    PrintWarningF("The command file '%s' is not in any valid format (character %d).", name,
                  static_cast<int>(static_cast<signed char>(chFirst)));
  } else {
    result = FRunLines(file, pcLineSwitches);
  }
  is.fileSwitchSource = outer;
  if (fOpened) fclose(file);
  return result;
}
