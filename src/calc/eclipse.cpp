#include "calc/eclipse.h"

#include <algorithm>
#include <cmath>

#include "core/base/angles.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"

namespace {

constexpr double rQuickTest = 0.75;   // Degrees: no two bodies seen from the Earth overlap wider apart.
constexpr double rShadowEarth = 2.0;  // Degrees from the anti-Sun point within which the Earth's shadow lies.
constexpr double rShadowOther = 18.0;
// The Earth's atmosphere widens its shadow by about one fiftieth, as the almanacs take it.
constexpr double rAtmosphere = 1.02;

struct V3 {
  double x, y, z;
};

V3 Km(const PT3R& p) {
  return {p.x * rKmPerAU, p.y * rKmPerAU, p.z * rKmPerAU};
}
V3 Sub(const V3& a, const V3& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
V3 AddScaled(const V3& a, const V3& b, double t) {
  return {a.x + t * b.x, a.y + t * b.y, a.z + t * b.z};
}
double Dot(const V3& a, const V3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
double Len(const V3& a) {
  return std::sqrt(Dot(a, a));
}

// The nodes, Lilith and the points and cusps have no body: with a radius of 0 one of them would hide nothing, yet
// seem to stand inside any disc it touches, so they neither hide nor are hidden.
bool FNoBody(int obj) {
  return obj == objNorthNode || obj == objSouthNode || obj == objLilith || FPointOrCusp(obj);
}

// A position forced by the user (-F) is no place in space: it eclipses nothing and is eclipsed by nothing.
bool FForced(int obj) {
  return obj >= 0 && obj < cObj && force[obj] != 0.0;
}

void SetPercent(double* percent, double value) {
  if (percent != nullptr) *percent = value;
}

}  // namespace

int NCheckEclipse(int o1, int o2, double* percent) {
  if (!FValidObj(o1) || !FValidObj(o2) || FNoBody(o1) || FNoBody(o2) || FForced(o1) || FForced(o2)) return eclNone;
  const double r1 = RObjDiam(o1) / 2.0, r2 = RObjDiam(o2) / 2.0;
  if (r1 <= 0.0 && r2 <= 0.0) return eclNone;
  if (o1 == objSun && us.fEclipseAnywhere) return NCheckEclipseSolar(us.objCentral, o2, percent);
  const double d = SphDistance(cp0.rgObjLon[o1], cp0.rgObjLat[o1], cp0.rgObjLon[o2], cp0.rgObjLat[o2]);
  if (us.objCentral == objEarth && d > rQuickTest) return eclNone;
  const double D1 = Len(Km(space[o1])), D2 = Len(Km(space[o2]));
  if (D1 <= 0.0 || D2 <= 0.0) return eclNone;  // No distance: nothing to say.
  const double a1 = std::atan(r1 / D1) * rRadDeg, a2 = std::atan(r2 / D2) * rRadDeg;
  if (d >= a1 + a2) return eclNone;
  const double da = std::fabs(a2 - a1);
  if (a1 >= d + a2 || a2 >= d + a1) {
    SetPercent(percent, da > 0.0 ? 100.0 - 100.0 * d / da : 100.0);
    const bool fO1Covers = a1 >= d + a2;
    const bool fBehind = fO1Covers ? D1 - r1 >= D2 + r2 : D2 - r2 >= D1 + r1;
    return fBehind ? eclAnnular : eclTotal;
  }
  const double aMin = std::min(a1, a2);
  SetPercent(percent, aMin > 0.0 ? 100.0 + 100.0 * (d - da) / (-2.0 * aMin) : 0.0);
  return eclPartial;
}

int NCheckEclipseSolar(int centre, int body, double* percent) {
  if (centre == objSun || !FValidObj(centre) || !FValidObj(body) || centre >= cObjNoStar || body >= cObjNoStar)
    return eclNone;
  if (FForced(objSun) || FForced(body) || FForced(centre)) return eclNone;
  const V3 S = Km(space[objSun]), B = Km(space[body]), P = Km(space[centre]);
  const double Rs = rObjDiam[objSun] / 2.0, Rb = rObjDiam[body] / 2.0, Rc = rObjDiam[centre] / 2.0;
  const V3 u = Sub(B, S);
  const double K = Len(u);
  if (K <= 0.0 || Rs <= Rb || Rb <= 0.0) return eclNone;
  const double t = Dot(Sub(P, S), u) / (K * K);
  const V3 Q = AddScaled(S, u, t);
  const double J = Len(Sub(Q, P)), H = std::fabs(t) * K;
  const double N = Rs * K / (Rs - Rb);  // From the Sun to the apex of the umbra.
  // The umbra's radius there; beyond its apex the antumbra's, where the body is seen as a ring.
  const double U = std::fabs(N - H) * Rs / N;
  if (Rc > J - U) {
    SetPercent(percent, 100.0);
    const V3 apex = AddScaled(S, u, N / K);
    const bool fAnnular = Len(Sub(P, S)) > N && Len(Sub(apex, P)) > Rc;
    return fAnnular ? eclAnnular : eclTotal;
  }
  const double W = (Rs + Rb) * H / K - Rs;  // Penumbral radius there.
  if (W > J - Rc && W > 0.0) {
    SetPercent(percent, 100.0 - 100.0 * (J - Rc) / W);
    return eclPartial;
  }
  return eclNone;
}

int NCheckEclipseLunar(int caster, int body, double* percent) {
  if (caster == objSun || !FValidObj(caster) || !FValidObj(body) || caster >= cObjNoStar || body >= cObjNoStar)
    return eclNone;
  if (FForced(objSun) || FForced(caster) || FForced(body)) return eclNone;
  const double d =
      SphDistance(Mod(cp0.rgObjLon[objSun] + 180.0), -cp0.rgObjLat[objSun], cp0.rgObjLon[body], cp0.rgObjLat[body]);
  if (d > (caster == objEarth ? rShadowEarth : rShadowOther)) return eclNone;
  const double Ds = Len(Km(space[objSun])), Db = Len(Km(space[body]));
  if (Ds <= 0.0 || Db <= 0.0) return eclNone;
  const double e = rObjDiam[objSun], f = rObjDiam[caster], g = rObjDiam[body];
  if (g <= 0.0) return eclNone;
  const double v = std::tan(std::asin(std::fmin(1.0, (e / 2.0 - f / 2.0) / Ds)));
  const double w = std::tan(std::asin(std::fmin(1.0, (e / 2.0 + f / 2.0) / Ds)));
  const double a = std::atan(g / 2.0 / Db) * rRadDeg;
  const double air = caster == objEarth ? rAtmosphere : 1.0;
  const double u = air * (std::atan((f / 2.0 - v * Db) / Db) * rRadDeg);
  const double p = air * (std::atan((w * (Ds + Db) - e / 2.0) / Db) * rRadDeg);
  if (d - a >= p) return eclNone;
  if (u >= d + a) {
    SetPercent(percent, u - a > 0.0 ? 100.0 - 100.0 * d / (u - a) : 100.0);
    return eclTotal;
  }
  if (d - a < u) {
    SetPercent(percent, 100.0 + 100.0 * (d - (u - a)) / (-2.0 * a));
    return eclPartial;
  }
  SetPercent(percent, 100.0 - std::max(0.0, 100.0 * (d - (p - a)) / (2.0 * a)));
  return p >= d + a ? eclTotalPenumbral : eclPenumbral;
}
