// Rows 0..62: constants, conversions, integer and real arithmetic, comparisons, bit operations, mathematics in
// radians and degrees, random numbers and colour values. Integer arithmetic is done in 64 bits and wrapped to
// 32, so that no input overflows.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/base/angles.h"
#include "core/base/colors.h"
#include "core/expression/functions.h"
#include "core/expression/variables.h"
#include "core/model/consts.h"

namespace {

constexpr double rLn10 = 2.302585092994046;
constexpr double rDegPerRad = 57.29577951308232;
constexpr int nRandMask = 16383;  // The low 14 bits of the library generator's value...
constexpr int nRandSpan = 16384;  // ... scaled onto the range.
// Keeps a count in 0..31, since C++ leaves a shift of a 32-bit value by a negative count or by 32
// and more undefined.
constexpr int nShiftMask = 31;
constexpr double rHueTurn = 360.0;
// A difference of 255 between two 8-bit channels times this is 255,000,000, well below the 32-bit
// limit of 2,147,483,647.
constexpr double rBlendMax = 1e6;

// Binary operations that take either type: the real form when the call computes in reals.
template <typename FR, typename FI>
void Either2(ExpCall& c, FR fnReal, FI fnInt) {
  // The integers are widened before fnInt sees them: even the largest product, 2^62, fits 64 bits.
  // Adding 1 to 2147483647 gives 2147483648 there, which Wrap32 brings back as -2147483648. In the
  // real form R converts a parameter that is still an integer.
  if (c.fReal)
    c.SetR(fnReal(c.R(1), c.R(2)));
  else
    c.SetN(Wrap32(fnInt(static_cast<int64_t>(c.N(1)), static_cast<int64_t>(c.N(2)))));
}

// The widening matters for Neg and Abs of -2147483648: the result 2147483648 exists in 64 bits
// only and wraps back to -2147483648.
template <typename FR, typename FI>
void Either1(ExpCall& c, FR fnReal, FI fnInt) {
  if (c.fReal)
    c.SetR(fnReal(c.R(1)));
  else
    c.SetN(Wrap32(fnInt(static_cast<int64_t>(c.N(1)))));
}

// Comparisons: as reals when either parameter is real.
template <typename F>
void Compare(ExpCall& c, F fn) {
  // The parameters' own flags decide here rather than c.fReal, and one real is enough: 2 against
  // 2.5 is compared as 2.0 against 2.5.
  bool fReal = c.par[1].fReal || c.par[2].fReal;
  // A double holds every 32-bit integer exactly, so comparing integers through the same fn loses
  // nothing. With NaN only Neq gives 1.
  c.SetB(fReal ? fn(c.R(1), c.R(2)) : fn(static_cast<double>(c.N(1)), static_cast<double>(c.N(2))));
}

void FnFalse(ExpCall& c) {
  c.SetN(0);
}
void FnTrue(ExpCall& c) {
  c.SetN(1);
}
void FnInt(ExpCall& c) {
  c.SetN(c.N(1));
}
void FnReal(ExpCall& c) {
  c.SetR(c.R(1));
}
void FnType(ExpCall& c) {
  c.SetB(c.par[1].fReal != 0);
}
void FnAdd(ExpCall& c) {
  Either2(
      c, [](double x, double y) { return x + y; }, [](int64_t x, int64_t y) { return x + y; });
}
void FnSub(ExpCall& c) {
  Either2(
      c, [](double x, double y) { return x - y; }, [](int64_t x, int64_t y) { return x - y; });
}
void FnMul(ExpCall& c) {
  Either2(
      c, [](double x, double y) { return x * y; }, [](int64_t x, int64_t y) { return x * y; });
}
// Division by 0 gives x. Integers truncate toward zero; the minimum divided by -1 wraps to itself.
void FnDiv(ExpCall& c) {
  // The zero test has to come first, as an integer division by 0 is undefined. -7 / 2 gives -3.
  Either2(
      c, [](double x, double y) { return y == 0.0 ? x : x / y; },
      [](int64_t x, int64_t y) { return y == 0 ? x : x / y; });
}
// The remainder with the sign of x; y = 0 gives x.
void FnMod(ExpCall& c) {
  int64_t x = c.N(1), y = c.N(2);
  // -7 and 3 give -1. In 64 bits the minimum modulo -1 is plainly 0, where the 32-bit operation
  // would be undefined.
  c.SetN(Wrap32(y == 0 ? x : x % y));
}
void FnPow(ExpCall& c) {
  c.SetR(std::pow(c.R(1), c.R(2)));
}
void FnNeg(ExpCall& c) {
  Either1(
      c, [](double x) { return -x; }, [](int64_t x) { return -x; });
}
void FnInc(ExpCall& c) {
  Either1(
      c, [](double x) { return x + 1.0; }, [](int64_t x) { return x + 1; });
}
void FnDec(ExpCall& c) {
  Either1(
      c, [](double x) { return x - 1.0; }, [](int64_t x) { return x - 1; });
}
void FnEqu(ExpCall& c) {
  Compare(c, [](double x, double y) { return x == y; });
}
void FnNeq(ExpCall& c) {
  Compare(c, [](double x, double y) { return x != y; });
}
void FnLt(ExpCall& c) {
  Compare(c, [](double x, double y) { return x < y; });
}
void FnGt(ExpCall& c) {
  Compare(c, [](double x, double y) { return x > y; });
}
void FnLte(ExpCall& c) {
  Compare(c, [](double x, double y) { return x <= y; });
}
void FnGte(ExpCall& c) {
  Compare(c, [](double x, double y) { return x >= y; });
}
void FnNot(ExpCall& c) {
  c.SetB(c.N(1) == 0);
}
void FnAnd(ExpCall& c) {
  // Bitwise, so And of 2 and 1 is 0 although both count as true. Both parameters are evaluated
  // before the call, so nothing is short-circuited.
  c.SetN(c.N(1) & c.N(2));
}
void FnOr(ExpCall& c) {
  c.SetN(c.N(1) | c.N(2));
}
void FnXor(ExpCall& c) {
  c.SetN(c.N(1) ^ c.N(2));
}
void FnInv(ExpCall& c) {
  c.SetN(~c.N(1));
}
// Shifts count modulo 32; the right shift is arithmetic.
void FnShl(ExpCall& c) {
  // The unsigned cast lets bits run into and past the sign bit without undefined behaviour. A
  // count of 33 shifts by 1, a count of -1 by 31.
  c.SetN(static_cast<int>(static_cast<uint32_t>(c.N(1)) << (c.N(2) & nShiftMask)));
}
void FnShr(ExpCall& c) {
  c.SetN(c.N(1) >> (c.N(2) & nShiftMask));
}
void FnOdd(ExpCall& c) {
  c.SetN(c.N(1) & 1);
}
void FnAbs(ExpCall& c) {
  Either1(
      c, [](double x) { return std::fabs(x); }, [](int64_t x) { return x < 0 ? -x : x; });
}
void FnSgn(ExpCall& c) {
  Either1(
      c, [](double x) { return x < 0.0   ? -1.0
                               : x > 0.0 ? 1.0
                                         : 0.0; },
      [](int64_t x) -> int64_t { return x < 0   ? -1
                                        : x > 0 ? 1
                                                : 0; });
}
void FnSgn2(ExpCall& c) {
  Either1(
      c, [](double x) { return x < 0.0 ? -1.0 : 1.0; }, [](int64_t x) -> int64_t { return x < 0 ? -1 : 1; });
}
void FnMin(ExpCall& c) {
  Either2(
      c, [](double x, double y) { return y < x ? y : x; }, [](int64_t x, int64_t y) { return y < x ? y : x; });
}
void FnMax(ExpCall& c) {
  Either2(
      c, [](double x, double y) { return y > x ? y : x; }, [](int64_t x, int64_t y) { return y > x ? y : x; });
}
void FnTween(ExpCall& c) {
  if (c.par[1].fReal)
    c.SetB(c.R(2) <= c.R(1) && c.R(1) <= c.R(3));
  else
    c.SetB(c.N(2) <= c.N(1) && c.N(1) <= c.N(3));
}
void FnChoose(ExpCall& c) {
  // Copies the chosen parameter whole, type flag included. The row is not lazy, so both
  // alternatives have been evaluated, side effects and all, before the choice.
  c.par[0] = c.N(1) != 0 ? c.par[2] : c.par[3];
}
void FnSqu(ExpCall& c) {
  Either1(
      c, [](double x) { return x * x; }, [](int64_t x) { return x * x; });
}

void FnSqr(ExpCall& c) {
  // The library's result passes through without a failure flag: a negative number gives NaN here
  // and in Ln, and Ln of 0 gives minus infinity.
  c.SetR(std::sqrt(c.R(1)));
}
void FnDist(ExpCall& c) {
  c.SetR(std::sqrt(c.R(1) * c.R(1) + c.R(2) * c.R(2)));
}
void FnLn(ExpCall& c) {
  c.SetR(std::log(c.R(1)));
}
void FnLog10(ExpCall& c) {
  c.SetR(std::log(c.R(1)) / rLn10);
}
void FnSin(ExpCall& c) {
  c.SetR(std::sin(c.R(1)));
}
void FnCos(ExpCall& c) {
  c.SetR(std::cos(c.R(1)));
}
void FnTan(ExpCall& c) {
  c.SetR(std::tan(c.R(1)));
}
void FnAsin(ExpCall& c) {
  c.SetR(std::asin(c.R(1)));
}
void FnAcos(ExpCall& c) {
  c.SetR(std::acos(c.R(1)));
}
void FnAtan(ExpCall& c) {
  c.SetR(std::atan(c.R(1)));
}
void FnAng(ExpCall& c) {
  c.SetR(RAngle(c.R(1), c.R(2)));
}
void FnSinD(ExpCall& c) {
  c.SetR(std::sin(c.R(1) / rDegPerRad));
}
void FnCosD(ExpCall& c) {
  c.SetR(std::cos(c.R(1) / rDegPerRad));
}
void FnTanD(ExpCall& c) {
  c.SetR(std::tan(c.R(1) / rDegPerRad));
}
void FnAsinD(ExpCall& c) {
  c.SetR(std::asin(c.R(1)) * rDegPerRad);
}
void FnAcosD(ExpCall& c) {
  c.SetR(std::acos(c.R(1)) * rDegPerRad);
}
void FnAtanD(ExpCall& c) {
  c.SetR(std::atan(c.R(1)) * rDegPerRad);
}
void FnAngD(ExpCall& c) {
  c.SetR(RAngle(c.R(1), c.R(2)) * rDegPerRad);
}
void FnFloor(ExpCall& c) {
  c.SetR(std::floor(c.R(1)));
}
void FnFract(ExpCall& c) {
  // floor goes down for negative numbers as well, so -1.25 gives -1.25 + 2 = 0.75, not -0.25.
  c.SetR(c.R(1) - std::floor(c.R(1)));
}
// x + (y - x + 1) × (r AND 16383) / 16384, in 64 bits, so that any range stays within x..y.
void FnRnd(ExpCall& c) {
  int64_t x = c.N(1), y = c.N(2);
  int64_t r = std::rand() & nRandMask;
  // The product comes before the division, which would otherwise drop everything to 0. For 1..6, r
  // = 0 gives 1 and r = 16383 gives 1 + 98298 / 16384 = 6. A range wider than 16384 numbers gets
  // at most 16384 different results.
  c.SetN(Wrap32(x + (y - x + 1) * r / nRandSpan));
}
void FnRgb(ExpCall& c) {
  // Red lies in the low byte: 255, 128, 0 gives 255 + 32768 = 33023. The channels are not masked,
  // so a red of 256 counts as a green of 1.
  c.SetN(
      Wrap32(static_cast<int64_t>(c.N(1)) + 256 * static_cast<int64_t>(c.N(2)) + 65536 * static_cast<int64_t>(c.N(3))));
}
void FnRgbR(ExpCall& c) {
  c.SetN(c.N(1) & 0xFF);
}
void FnRgbG(ExpCall& c) {
  // The shift binds tighter than the mask: 33023 >> 8 is 128, then & 0xFF removes any higher
  // channel and copied sign bits.
  c.SetN(c.N(1) >> 8 & 0xFF);
}
void FnRgbB(ExpCall& c) {
  c.SetN(c.N(1) >> 16 & 0xFF);
}
// The fraction is kept where a channel difference times it still fits an integer.
void FnBlend(ExpCall& c) {
  // isfinite comes first because std::clamp would let NaN through; infinities count as 0 too, not
  // as the limit.
  double t = std::isfinite(c.R(3)) ? std::clamp(c.R(3), -rBlendMax, rBlendMax) : 0.0;
  c.SetN(KvBlend(c.N(1), c.N(2), t));
}
// The hue is brought into 0..360 here, in one step, whatever its size; no number counts as 0.
void FnHue(ExpCall& c) {
  // fmod keeps the sign: 750 gives 30, and -30 stays -30 until the next line makes it 330.
  double h = std::isfinite(c.R(1)) ? std::fmod(c.R(1), rHueTurn) : 0.0;
  if (h < 0.0) h += rHueTurn;
  // A tiny negative such as -1e-20 plus 360 rounds to exactly 360, which this returns to 0.
  if (h >= rHueTurn) h = 0.0;
  c.SetN(KvHue(h));
}

// The place in this array is the row number, Add being row 5, so inserting or moving a row
// renumbers those behind it. The codes after the function are the result type and then one per
// parameter, and their number sets nParam. Functions built on Either1 or Either2 have typEither
// for the result.
constexpr std::array rgfunArith = {
    ExpRow("False", FnFalse, typInt),
    ExpRow("True", FnTrue, typInt),
    ExpRow("Int", FnInt, typInt, typInt),
    ExpRow("Real", FnReal, typReal, typReal),
    ExpRow("Type", FnType, typInt, typEither),
    ExpRow("Add", FnAdd, typEither, typEither, typEither),
    ExpRow("Sub", FnSub, typEither, typEither, typEither),
    ExpRow("Mul", FnMul, typEither, typEither, typEither),
    ExpRow("Div", FnDiv, typEither, typEither, typEither),
    ExpRow("Mod", FnMod, typInt, typInt, typInt),
    ExpRow("Pow", FnPow, typReal, typReal, typReal),
    ExpRow("Neg", FnNeg, typEither, typEither),
    ExpRow("Inc", FnInc, typEither, typEither),
    ExpRow("Dec", FnDec, typEither, typEither),
    ExpRow("Equ", FnEqu, typInt, typEither, typEither),
    ExpRow("Neq", FnNeq, typInt, typEither, typEither),
    ExpRow("Lt", FnLt, typInt, typEither, typEither),
    ExpRow("Gt", FnGt, typInt, typEither, typEither),
    ExpRow("Lte", FnLte, typInt, typEither, typEither),
    ExpRow("Gte", FnGte, typInt, typEither, typEither),
    ExpRow("Not", FnNot, typInt, typInt),
    ExpRow("And", FnAnd, typInt, typInt, typInt),
    ExpRow("Or", FnOr, typInt, typInt, typInt),
    ExpRow("Xor", FnXor, typInt, typInt, typInt),
    ExpRow("Inv", FnInv, typInt, typInt),
    ExpRow("<<", FnShl, typInt, typInt, typInt),
    ExpRow(">>", FnShr, typInt, typInt, typInt),
    ExpRow("Odd", FnOdd, typInt, typInt),
    ExpRow("Abs", FnAbs, typEither, typEither),
    ExpRow("Sgn", FnSgn, typEither, typEither),
    ExpRow("Sgn2", FnSgn2, typEither, typEither),
    ExpRow("Min", FnMin, typEither, typEither, typEither),
    ExpRow("Max", FnMax, typEither, typEither, typEither),
    ExpRow("Tween", FnTween, typInt, typEither, typEither, typEither),
    ExpRow("?:", FnChoose, typEither, typInt, typEither, typEither),
    ExpRow("Squ", FnSqu, typEither, typEither),
    ExpRow("Sqr", FnSqr, typReal, typReal),
    ExpRow("Dist", FnDist, typReal, typReal, typReal),
    ExpRow("Ln", FnLn, typReal, typReal),
    ExpRow("Log10", FnLog10, typReal, typReal),
    ExpRow("Sin", FnSin, typReal, typReal),
    ExpRow("Cos", FnCos, typReal, typReal),
    ExpRow("Tan", FnTan, typReal, typReal),
    ExpRow("Asin", FnAsin, typReal, typReal),
    ExpRow("Acos", FnAcos, typReal, typReal),
    ExpRow("Atan", FnAtan, typReal, typReal),
    ExpRow("Ang", FnAng, typReal, typReal, typReal),
    ExpRow("SinD", FnSinD, typReal, typReal),
    ExpRow("CosD", FnCosD, typReal, typReal),
    ExpRow("TanD", FnTanD, typReal, typReal),
    ExpRow("AsinD", FnAsinD, typReal, typReal),
    ExpRow("AcosD", FnAcosD, typReal, typReal),
    ExpRow("AtanD", FnAtanD, typReal, typReal),
    ExpRow("AngD", FnAngD, typReal, typReal, typReal),
    ExpRow("Floor", FnFloor, typReal, typReal),
    ExpRow("Fract", FnFract, typReal, typReal),
    ExpRow("Rnd", FnRnd, typInt, typInt, typInt),
    ExpRow("Rgb", FnRgb, typInt, typInt, typInt, typInt),
    ExpRow("RgbR", FnRgbR, typInt, typInt),
    ExpRow("RgbG", FnRgbG, typInt, typInt),
    ExpRow("RgbB", FnRgbB, typInt, typInt),
    ExpRow("Blend", FnBlend, typInt, typInt, typInt, typReal),
    ExpRow("Hue", FnHue, typInt, typReal),
};
// The chart group starts at row 63; another size would shift the later groups.
static_assert(rgfunArith.size() == 63);

}  // namespace

// The array has static storage, so the row pointers that functions.cpp keeps stay valid for the
// whole run.
std::span<const ExpFunction> ExpFunctionsArith() {
  return rgfunArith;
}
