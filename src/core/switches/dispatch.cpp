#include "core/switches/dispatch.h"

#include <array>
#include <vector>

#include "core/model/settings.h"
#include "core/switches/chart_data.h"
#include "core/switches/chart_type.h"
#include "core/switches/frame.h"
#include "core/switches/graphics_switches.h"
#include "core/switches/objects_calc.h"
#include "core/switches/program.h"
#include "core/switches/rare.h"
#include "core/switches/search.h"
#include "core/text/messages.h"

namespace {

// What the interpreter does with a letter: hand it to a family, or one of the words with a meaning of their own.
enum SwitchRoute : unsigned char {
  routeUnknown = 0,
  routeObjects,
  routeProgram,
  routeChartType,
  routeChartData,
  routeSearch,
  routeGraphics,
  routeRare,
  routeQuit,
  routeComment,
  routeIgnore,
};

inline constexpr int cLetter = 127;  // Letters 0..126; anything above is no switch letter.

struct LetterRoute {
  const char* szLetters;
  SwitchRoute route;
};

// The letter dispatch. The empty letter (a word that is only a prefix) goes to the day-offset switch.
constexpr std::array<LetterRoute, 10> rgLetterRoute = {{
    {"+-12349ACFGJRUbcfhpsux", routeObjects},
    {"0MQk~", routeProgram},
    {"78?HIKLNPSZaegjlmvw", routeChartType},
    {"BDETVdt", routeSearch},
    {"inoqryz>", routeChartData},
    {"X", routeGraphics},
    {"Y", routeRare},
    {".", routeQuit},
    {";", routeComment},
    {"@", routeIgnore},
}};

constexpr std::array<SwitchRoute, cLetter> MakeRouteTable() {
  std::array<SwitchRoute, cLetter> table{};
  table[0] = routeObjects;
  for (const LetterRoute& row : rgLetterRoute)
    for (const char* pch = row.szLetters; *pch; pch++) table[static_cast<unsigned char>(*pch)] = row.route;
  return table;
}
constexpr std::array<SwitchRoute, cLetter> rgRoute = MakeRouteTable();

SwitchRoute RouteOfLetter(unsigned char ch) {
  return ch < cLetter ? rgRoute[ch] : routeUnknown;
}

// The graphics flag after an 'X' word: '-' and '=' turn it on, '_' off, ':' keeps it. Never a toggle.
void SetGraphicsFlag(const SwitchWord& sw) {
  us.fGraphicsOut = !sw.fOff && (us.fGraphicsOut || sw.fOn || sw.fToggle);
}

// A word that is only a prefix character runs the day-offset switch "--" on the same prefix values; the
// words after it stay where the handler expects them.
int NProcessBarePrefix(const SwitchWord& sw) {
  static char szDayBack[] = "--";
  std::vector<char*> words(sw.argv, sw.argv + sw.argc);
  words[0] = szDayBack;
  SwitchWord swDay = sw;
  swDay.argv = words.data();
  swDay.iAfterLetter = 2;
  return NProcessSwitchesObjects(swDay);
}

int NHandOff(SwitchRoute route, const SwitchWord& sw) {
  switch (route) {
    case routeObjects: return sw.argv[0][sw.iAfterLetter - 1] ? NProcessSwitchesObjects(sw) : NProcessBarePrefix(sw);
    case routeProgram: return NProcessSwitchesProgram(sw);
    case routeChartType: return NProcessSwitchesChartType(sw);
    case routeChartData: return NProcessSwitchesChartData(sw);
    case routeSearch: return NProcessSwitchesSearch(sw);
    case routeRare: return NProcessSwitchesRare(sw);
    default: return 0;
  }
}

// The result of the interpreter for a handler's negative result.
int NResultOfFailure(int n) {
  return n == nSwitchLocked ? -1 : 0;
}

}  // namespace

SwitchPrefix PrefixOfWord(const char* word) {
  SwitchPrefix prefix;
  switch (word[0]) {
    case ':': break;
    case '_': prefix.fOff = 1; break;
    case '=': prefix.fOn = 1; break;
    default: prefix.fToggle = 1; break;
  }
  prefix.iLetter = FSwitchPrefix(word[0]) ? 1 : 0;
  return prefix;
}

int FProcessSwitches(int count, char** words) {
  for (int i = 1; i < count; i++) {
    char* word = words[i];
    if (word == nullptr || word[0] == '\0') continue;  // An empty word does nothing.
    SwitchPrefix prefix = PrefixOfWord(word);
    SwitchWord sw;
    sw.argc = count - i;
    sw.argv = words + i;
    sw.iAfterLetter = prefix.iLetter + 1;
    sw.fOn = prefix.fOn;
    sw.fOff = prefix.fOff;
    sw.fToggle = prefix.fToggle;
    unsigned char chLetter = static_cast<unsigned char>(word[prefix.iLetter]);
    SwitchRoute route = RouteOfLetter(chLetter);
    int n = 0;
    switch (route) {
      case routeUnknown: ErrorSwitch(word); return 0;
      case routeComment: return 1;
      case routeIgnore: continue;
      case routeQuit:
        Terminate(exitQuit);  // Returns when exiting is locked; the word then does nothing.
        continue;
      case routeGraphics:
        if (us.fLockGraphics) {
          ErrorArgv("X");
          return 0;
        }
        n = NProcessSwitchesX(sw);
        if (n < 0) return 0;
        SetGraphicsFlag(sw);
        break;
      default:
        n = NHandOff(route, sw);
        if (n < 0) return NResultOfFailure(n);
        break;
    }
    i += n;
  }
  return 1;
}
