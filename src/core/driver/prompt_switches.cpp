/*
 * Prints a banner, reads one line at the terminal and cuts it into words in place, in the form
 * that RunMain hands to FProcessSwitches.
 */
#include "core/driver/prompt_switches.h"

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

int NPromptSwitches(std::string& line, char** words) {
  {
    // The block ends before the line is split, so the earlier text output and pager setting are
    // already back by then.
    ScreenOutput screen;
    PrintSwitchBanner();
    line = InputString("Input command line");
    PrintSz("\n");
  }
  int cWord = NParseCommandLine(line.data(), words);
  static std::string szName = szAppName;
  words[0] = szName.data();
  return cWord;
}
