#include "core/driver/prompt_switches.h"

#include <cstring>
#include <string>

#include "core/driver/chart_input.h"
#include "core/driver/driver.h"
#include "core/model/consts.h"
#include "core/model/runstate.h"
#include "core/model/tables.h"
#include "core/text/output.h"

namespace {

void PrintSwitchBanner() {
  AnsiColor(kMainA[1]);
  PrintF("** %s version %s ", szAppName, szVersionCore);
  PrintF("(See '%cHc' switch for copyrights and credits.) **\n", '-');
  AnsiColor(kNormal);
  PrintF("Enter all parameter options below. (Enter '%cH' for help. Enter '.' to exit.)\n", '-');
}

}  // namespace

int NPromptSwitches(char* line, char** words) {
  std::string szLine;
  {
    ScreenOutput screen;
    is.nLinesPrinted = 0;
    PrintSwitchBanner();
    szLine = InputString("Input command line");
    PrintSz("\n");
  }
  size_t cch = szLine.size() < static_cast<size_t>(cchPromptLine - 1) ? szLine.size() : cchPromptLine - 1;
  std::memcpy(line, szLine.data(), cch);
  line[cch] = '\0';
  int cWord = NParseCommandLine(line, words);
  static std::string szName = szAppName;
  words[0] = szName.data();
  return cWord;
}
