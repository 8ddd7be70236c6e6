// The 27 expression variables, through which expressions keep values and the program passes values into and out
// of hooks. They persist for the whole process; only ExpInit clears them.
#pragma once

#include <cstdint>
#include <string>

// One value of the expression language: an integer or a real, by the flag.
struct ExpParameter {
  int n = 0;
  double r = 0.0;
  int fReal = 0;  // 1: r holds the value; 0: n does.
};

inline constexpr int cExpVar = 27;  // Variables 0..26; @A..@Z name 1..26, @0..@9 name 0..9.
// The variables @A..@Z by letter, as the hooks name them.
enum {
  varA = 1,
  varB,
  varC,
  varD,
  varE,
  varF,
  varG,
  varH,
  varI,
  varJ,
  varK,
  varL,
  varM,
  varN,
  varO,
  varP,
  varQ,
  varR,
  varS,
  varT,
  varU,
  varV,
  varW,
  varX,
  varY,
  varZ
};

// Every variable becomes the integer 0.
void ExpInit();

// Variable n (0..26) takes an integer or a real value; other indexes are ignored.
void ExpSetN(int n, int value);
void ExpSetR(int n, double value);
void ExpSet(int n, const ExpParameter& value);

// Variable n as an integer (a real truncated toward zero, saturated, NaN giving 0) or as a real; 0 outside 0..26.
int NExpGet(int n);
double RExpGet(int n);
ExpParameter ExpGet(int n);

// Variable n as text: "%d" for an integer, "%lf" for a real (the sidebar's variable display).
std::string SzFormatExpression(int n);

// A real truncated toward zero into 32 bits: NaN gives 0, values beyond the range the nearest limit.
int NTruncate(double r);
