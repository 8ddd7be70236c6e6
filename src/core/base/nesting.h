// A depth counter for the ways in which switches run further switches (files that read files, macros that
// call macros), so that a loop among them ends with a message instead of exhausting the stack.
#pragma once

inline constexpr int cNestMax = 64;

// Counts one level while it lives. Ok() is false when the level is beyond cNestMax.
class NestingGuard {
 public:
  NestingGuard() { ++Depth(); }
  ~NestingGuard() { --Depth(); }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
  bool Ok() const { return Depth() <= cNestMax; }

 private:
  static int& Depth() {
    static int depth = 0;
    return depth;
  }
};
