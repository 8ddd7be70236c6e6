#include "core/switches/program.h"

#include <string>

#include "core/base/nesting.h"
#include "core/driver/driver.h"
#include "core/expression/eval.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/switches/args.h"
#include "core/text/messages.h"
#include "core/text/parse.h"

namespace {

constexpr char chAnySub = '*';  // In the hook table: any second sub-letter, or none.
constexpr int nAnsiColorFull = 2;

// A hook that -~ stores: the sub-letters that select it and the setting that receives the expression.
struct HookRow {
  char ch1;
  char ch2;
  std::string UserOptions::*pszHook;
};

// Exact second sub-letters come before the row of the same first letter that takes any.
constexpr HookRow rghook[] = {
    {'g', chAnySub, &UserOptions::szHookAspConfig},    {'a', '0', &UserOptions::szHookAspSummary},
    {'a', chAnySub, &UserOptions::szHookAspPower},     {'m', 'a', &UserOptions::szHookMidAspect},
    {'m', chAnySub, &UserOptions::szHookMidpoint},     {'j', '0', &UserOptions::szHookSignInfluence},
    {'j', chAnySub, &UserOptions::szHookObjInfluence}, {'L', chAnySub, &UserOptions::szHookAstroCross},
    {'E', chAnySub, &UserOptions::szHookEphemLine},    {'d', 'v', &UserOptions::szHookVoidCourse},
    {'d', chAnySub, &UserOptions::szHookDayEvent},     {'t', chAnySub, &UserOptions::szHookTransit},
    {'P', chAnySub, &UserOptions::szHookArabicPart},   {'O', chAnySub, &UserOptions::szHookObjCalc},
    {'C', chAnySub, &UserOptions::szHookCuspCalc},     {'A', chAnySub, &UserOptions::szHookAspOrb},
    {'p', '0', &UserOptions::szHookProgressArc},       {'p', chAnySub, &UserOptions::szHookProgress},
    {'k', 'O', &UserOptions::szHookObjColor},          {'k', 'A', &UserOptions::szHookAspColor},
    {'k', 'v', &UserOptions::szHookWheelFill},         {'F', '\0', &UserOptions::szHookSignFont},
    {'F', 'C', &UserOptions::szHookHouseFont},         {'F', 'O', &UserOptions::szHookObjFont},
    {'F', 'A', &UserOptions::szHookAspFont},           {'v', '3', &UserOptions::szHookDecanMark},
    {'v', chAnySub, &UserOptions::szHookObjOrder},     {'X', 't', &UserOptions::szHookSidebar},
    {'U', '0', &UserOptions::szHookExtraAsteroid},     {'U', chAnySub, &UserOptions::szHookExtraStar},
    {'q', '1', &UserOptions::szHookBeforeCast},        {'q', '2', &UserOptions::szHookAfterCast},
    {'Q', '1', &UserOptions::szHookBeforeShow},        {'Q', '2', &UserOptions::szHookAfterShow},
};

const HookRow* PhookFind(char ch1, char ch2) {
  for (const HookRow& row : rghook)
    if (row.ch1 == ch1 && (row.ch2 == ch2 || row.ch2 == chAnySub)) return &row;
  return nullptr;
}

// -~ and its forms: the hooks, the expression macros, evaluation shown or silent, and the automatic-hook flag.
int NSwitchExpression(const SwitchWord& sw) {
  const char ch1 = sw.Sub1();
  if (ch1 == '0') {
    ApplyFlagRule(us.fExprHooksOff, sw);
    return 0;
  }
  if (FErrorArgc("~", sw.argc, ch1 == 'M' ? 2 : 1)) return nSwitchFailed;
  if (ch1 == 'M') {
    int n = 0;
    if (!FArgN("~M", sw.argv[1], 1, kindPlain, n)) return nSwitchFailed;
    if (FErrorValN("~M", n < 0 || n >= cExpMacro, n, 1)) return nSwitchFailed;
    rgszExpMacro[n] = sw.argv[2];
    return 2;
  }
  if (const HookRow* prow = PhookFind(ch1, sw.Sub2())) {
    us.*prow->pszHook = sw.argv[1];
    return 1;
  }
  if (ch1 == '1')
    NParseExpression(sw.argv[1]);
  else
    ShowParseExpression(sw.argv[1]);
  return 1;
}

// -M1 to -M6 (and -M10 to -M60): the command lines run around the chart slots.
int NSwitchWheelLines(const SwitchWord& sw, int nSlots) {
  const bool fLineZero = sw.Sub2() == '0';
  const int n = nSlots + (fLineZero ? 1 : 0);
  if (FErrorArgc("M", sw.argc, n)) return nSwitchFailed;
  for (int i = 1; i <= n; i++) szWheel[fLineZero && i == n ? 0 : i] = sw.argv[i];
  return n;
}

// -M runs a switch macro, -M0 defines one.
int NSwitchMacro(const SwitchWord& sw) {
  const char ch = sw.Sub1();
  if (ch >= '1' && ch <= '0' + cChartSlot) return NSwitchWheelLines(sw, ch - '0');
  const bool fDefine = ch == '0';
  if (FErrorArgc("M", sw.argc, fDefine ? 2 : 1)) return nSwitchFailed;
  int n = 0;
  if (!FArgN("M", sw.argv[1], 1, kindPlain, n)) return nSwitchFailed;
  if (FErrorValN("M", n < 1 || n > cMacro, n, 1)) return nSwitchFailed;
  if (fDefine) {
    szMacro[n - 1] = sw.argv[2];
    return 2;
  }
  // A macro that runs itself, directly or through others, stops at the nesting limit.
  NestingGuard guard;
  if (!guard.Ok()) {
    ErrorNesting(guard.Refusal(), "Switch macros nested too deeply.");
    return nSwitchFailed;
  }
  // The macro's own messages report its failures; the line that ran it goes on, unless the macro ran into the
  // nesting limits, which end the whole line. The text is copied, since the macro may define itself anew.
  const std::string szLine = szMacro[n - 1];
  FProcessCommandLine(szLine);
  return NestingGuard::FTripped() ? nSwitchFailed : 1;
}

// -0 with letters: permanent locks, which nothing clears during the run.
void SwitchLocks(const SwitchWord& sw) {
  if (!sw.fOff) ApplyLockLetters(sw.argv[0] + sw.iAfterLetter);
}

void SwitchColors(const SwitchWord& sw) {
  switch (sw.Sub1()) {
    case '0': ApplyFlagRule(us.nCharMode, sw); break;
    case '1':
      us.nAnsiColor = nAnsiColorFull;
      us.nCharMode = 1;
      break;
    case 'h': ApplyFlagRule(us.fHtmlText, sw); break;
    default: ApplyFlagRule(us.nAnsiColor, sw); ApplyFlagRule(us.nCharMode, sw);
  }
}

}  // namespace

void ApplyLockLetters(const char* pchLetters) {
  for (const char* pch = pchLetters; *pch; pch++) {
    switch (*pch) {
      case 'o': us.fLockFileOut = 1; break;
      case 'i':
        us.fLockFileIn = 1;
        is.fEphemerisPathSet = 0;  // The library is given the installed folders only from now on.
        break;
      case 'q': us.fLockExit = 1; break;
      case 'X': us.fLockGraphics = 1; break;
      case 'n': us.fLockInternet = 1; break;
      case '~': us.fLockExpressions = 1; break;
      default: break;
    }
  }
}

void TakeCommandLineLocks(int count, char** words) {
  // A word that is some switch's argument and happens to look like a lock locks too: a lock too many is safe.
  for (int i = 1; i < count && words[i] != nullptr; i++) {
    const char* w = words[i];
    const bool fPrefix = w[0] == '-' || w[0] == '/' || w[0] == '=' || w[0] == ':';
    if (fPrefix && w[1] == '0') ApplyLockLetters(w + 2);
  }
}

int NProcessSwitchesProgram(const SwitchWord& sw) {
  switch (sw.argv[0][sw.iAfterLetter - 1]) {
    case 'Q':
      if (sw.Sub1() == '0') ApplyFlagRule(us.fPromptFirst, sw);
      ApplyFlagRule(us.fPromptLoop, sw);
      return 0;
    case 'M': return NSwitchMacro(sw);
    case '~': return NSwitchExpression(sw);
    case '0': SwitchLocks(sw); return 0;
    case 'k': SwitchColors(sw); return 0;
    default: ErrorSwitch(sw.argv[0]); return nSwitchFailed;
  }
}
