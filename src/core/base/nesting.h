// A guard for the ways in which switches run further switches (files that read files, macros that call macros),
// so that a loop among them ends with one message instead of exhausting the stack or running without end.
#pragma once

inline constexpr int cNestMax = 64;
// Runs inside one outermost run: enough for any use, far short of what macros that each run two others reach.
inline constexpr long cNestedRunsMax = 100000;

enum NestRefusal {
  nestOk = 0,
  nestTooDeep = 1,       // This run would be more than cNestMax levels deep.
  nestTooMany = 2,       // This run would be more than cNestedRunsMax inside the outermost one.
  nestAfterFailure = 3,  // An earlier run inside the same outermost one was refused: that refusal ends them all.
};

// Counts one level while it lives. The first refusal inside an outermost run refuses every later run until the
// outermost one has ended and another begins, so the first failure ends the whole command line.
class NestingGuard {
 public:
  NestingGuard() {
    State& s = Shared();
    if (s.depth++ == 0) {
      s.cRun = 0;
      s.fTripped = false;
    }
    s.cRun++;
    if (s.fTripped)
      refusal = nestAfterFailure;
    else if (s.depth > cNestMax)
      refusal = nestTooDeep;
    else if (s.cRun > cNestedRunsMax)
      refusal = nestTooMany;
    if (refusal != nestOk) s.fTripped = true;
  }
  ~NestingGuard() { --Shared().depth; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
  bool Ok() const { return refusal == nestOk; }
  NestRefusal Refusal() const { return refusal; }
  // Whether a run inside the latest outermost one was refused; those that ran it stop too.
  static bool FTripped() { return Shared().fTripped; }

 private:
  struct State {
    int depth = 0;
    long cRun = 0;
    bool fTripped = false;
  };
  static State& Shared() {
    static State state;
    return state;
  }
  NestRefusal refusal = nestOk;
};
