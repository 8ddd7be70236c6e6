// What every switch family handler is given: the words from the switch word on, where its letter ends, and the
// three values of the flag rule that its prefix selects.
#pragma once

struct SwitchWord {
  int argc = 0;           // Words left, counting the switch word itself.
  char** argv = nullptr;  // argv[0] is the switch word, argv[1..argc-1] what follows it.
  int iAfterLetter = 1;   // Index in argv[0] of the character after the letter: 1 without prefix, 2 with one.
  int fOn = 0;            // '=' prefix.
  int fOff = 0;           // '_' prefix.
  int fToggle = 0;        // No prefix, '-' or '/'.
  // The sub-letters after the letter; 0 where the word ends (the second is 0 when the first is).
  char Sub1() const { return argv[0][iAfterLetter]; }
  char Sub2() const { return Sub1() ? argv[0][iAfterLetter + 1] : '\0'; }
};

// The characters that may open a switch word: '-', '/', ':', '=' and '_'. A word that starts with one is a switch,
// not a file name or an argument.
inline constexpr bool FSwitchPrefix(char ch) {
  return ch == '-' || ch == '/' || ch == ':' || ch == '=' || ch == '_';
}

// Results of a handler besides the number of argument words it consumed.
inline constexpr int nSwitchFailed = -1;  // A message was printed; the interpreter returns 0.
inline constexpr int nSwitchLocked = -2;  // Refused by a permanent lock; the interpreter returns -1.

// The flag rule: plain, '-' and '/' toggle, '=' sets, '_' clears, ':' keeps. Any nonzero old value counts as 1.
inline int FlagRule(int old, const SwitchWord& sw) {
  int fOld = old != 0;
  return sw.fToggle ^ ((fOld | sw.fOn) & !sw.fOff);
}
inline void ApplyFlagRule(int& flag, const SwitchWord& sw) {
  flag = FlagRule(flag, sw);
}
