// The numeric arguments of one switch, read and checked in one place: a word that is no number of its kind (nor
// an expression after '~'), or whose value is not finite, is refused with "Bad value passed to [parameter #n of]
// switch -name". A handler reads all its arguments, asks FBad, and only then stores anything, so that a refused
// switch changes nothing.
#pragma once

#include "core/switches/frame.h"
#include "core/text/parse.h"

// One argument word of the switch named szName, read as a value of the kind; false after the message, which
// names parameter nParam (none for 0).
bool FArgN(const char* szName, const char* sz, int nParam, int kind, int& n);
bool FArgR(const char* szName, const char* sz, int nParam, int kind, double& r);

// The rules by which an optional numeric argument counts as given; a word that does not count stays for the
// interpreter as a switch of its own.
enum OptionalRule {
  optNonzero,         // Its whole-number value is nonzero: "0" and a word that is no number are not taken.
  optNonzeroOrDigit,  // As optNonzero, and also a word that starts with a digit, so that "0" is taken.
  optRealOrDigit,     // Its real value is nonzero (".5" counts), or it starts with a digit.
};

// Whether word i after the switch word is there and is an optional number by the rule.
bool FOptionalNumber(const SwitchWord& sw, int i, OptionalRule rule = optNonzero);

// The optional count of a switch: the word after it when FOptionalNumber takes it, tested from nMin to nMax (the
// messages name parameter nParam, none for 0) and then stored in *pn. The words used, 0 or 1, or nSwitchFailed
// after the message.
int NOptionalCount(const SwitchWord& sw, const char* szName, int nParam, int nMin, int nMax, int* pn);

class SwitchArgs {
 public:
  // With fNumbered the messages name the parameter by its word number, as for switches of several arguments.
  SwitchArgs(const SwitchWord& sw, const char* name, bool fNumbered = true)
      : sw_(sw), szName_(name), fNumbered_(fNumbered) {}
  // Word i after the switch word, read as NParseSz and RParseSz (or NFromSz and RFromSz for kindPlain) read it;
  // 0 after a refusal, and after an earlier one without a further message.
  int N(int i, int kind = kindPlain);
  double R(int i, int kind = kindPlain);
  // Whether a word was refused; its message is out.
  bool FBad() const { return fBad_; }

 private:
  const SwitchWord& sw_;
  const char* szName_;
  bool fNumbered_;
  bool fBad_ = false;
};
