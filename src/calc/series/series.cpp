/*
 * Computes positions of the Sun or Earth, Moon, lunar nodes, Lilith and planets from mean elements
 * and periodic terms, leaving bodies beyond Mars to outer_hel. calc is the core: helup brings the
 * shared state st to the wanted time, EnsureEarth adds the Earth where a routine reads it, one
 * routine per kind of body fills a Result, and nutation is added last. Since those routines read
 * st.el directly, st must stand at the requested time whenever they run. FSeriesPlanet translates
 * program objects and Julian dates for calc, while julday and revjul convert dates without
 * touching st.
 */
#include "calc/series/series.h"

#include <cmath>
#include <span>

#include "calc/series/series_files.h"
#include "calc/series/series_tables.h"
#include "core/model/consts.h"
#include "core/model/records.h"
#include "core/model/settings.h"

namespace {

constexpr double rNever = -1e30;  // A time that no call uses.
constexpr double rArcsec = 3600.0;
constexpr double rSecondsDay = 86400.0;
constexpr double rLightTime = 0.0057683;  // Days per AU, with the sign of a correction.
constexpr double rMoonStep = 0.0001;      // Days, for the Moon's speed.
constexpr double rNodeStep = 0.005;       // Days, for the true node.
constexpr double rMoonSpeed = 12.0;       // Degrees per day, when not computed.
constexpr double rMeanNodeSpeed = -0.053;
constexpr double rLilithSpeed = 0.111404;
constexpr double rKeplerAccuracy = 3e-7;  // Degrees.
constexpr double rNearZero = 1e-16;
constexpr double rNearRight = 1e-10;  // Degrees: an argument this close to 90 or 270 needs no tangent.
constexpr int cDisturbing = 20;

// The Earth has to precede the Moon: helup reads the Earth's new elements while it handles the
// Moon's row.
enum { rowEarth, rowMoon, rowMercury, rowVenus, rowMars };

// Mean anomalies of disturbing planets: phase in degrees and rate in degrees per year.
struct DisturbingPlanet {
  double phase, rate;
};
// 0..3 Venus, Mars, Jupiter, Saturn for the Earth; 4..7 Venus, Earth, Jupiter, Saturn for Mercury; 8..11 Mercury,
// Earth, Mars, Jupiter for Venus; 12..15 Venus, Earth, Jupiter, Saturn for Mars; the Earth also uses 8.
constexpr DisturbingPlanet sd[cDisturbing] = {
    {114.5, 585.17493},      {109.856, 191.39977},    {148.031, 30.34583},     {284.716, 12.21794},
    {114.508, 585.17656},    {-0.56, 359.99213},      {148.03, 30.34743},      {284.72, 12.2196},
    {248.07, 1494.726615},   {359.44, 359.993595},    {109.86, 191.402867},    {148.02, 30.34893},
    {114.503, 585.173715},   {359.444, 359.989285},   {148.021, 30.34462},     {284.716, 12.21669},
    {148.0315, 30.34906264}, {284.7158, 12.22117085}, {220.1695, 4.284931111}, {291.8024, 2.184704167},
};

// T is in centuries from the row's own epoch, angles are in degrees. L and peri are longitudes, so
// peri includes the node, and M is their difference.
struct Elements {
  double T = 0, L = 0, peri = 0, e = 0, node = 0, inc = 0, M = 0;
};

// One body's heliocentric state.
struct Helio {
  // Degrees, AU and days; z is the height above the ecliptic. The speeds and z describe the
  // undisturbed ellipse, while lon and rad include the perturbations.
  double lon = 0, rad = 0, z = 0, lonSpeed = 0, radSpeed = 0, zSpeed = 0;
};

// Shared working state, filled in on demand. thelup, earthT and moonT tell for which time the
// elements, the Earth and the geocentric Moon hold; they are compared for exact equality, so a
// repeated time costs nothing and any other one forces a new computation.
struct EngineState {
  std::array<Elements, cSeriesRows> el;
  std::array<double, cDisturbing> sa{};
  double meanekl = 0, ekl = 0, nut = 0;
  double thelup = rNever;
  double earthT = rNever;
  Helio earth;
  double moonT = rNever;
  double moonLon = 0, moonDist = 0, moonZ = 0;
};
EngineState st;

double SinD(double deg) {
  return std::sin(deg * rDegRad);
}
double CosD(double deg) {
  return std::cos(deg * rDegRad);
}

// floor makes this right for negative angles too: -30 becomes 330, where fmod would keep -30.
double mod8360(double x) {
  return x - 360.0 * std::floor(x / 360.0);
}

// The shortest signed way from b to a: 1 and 359 give 2. It folds once, so both arguments must
// already lie in 0..360.
double diff8360(double a, double b) {
  double d = a - b;
  if (d >= 180.0) d -= 360.0;
  if (d < -180.0) d += 360.0;
  return d;
}

// Keeps the sign and turns 0 into a tiny positive number, so divisions and atan2 get a usable
// value.
double test_near_zero(double x) {
  if (std::fabs(x) >= rNearZero) return x;
  return x < 0.0 ? -rNearZero : rNearZero;
}

bool FNearRight(double u) {
  return std::fabs(u - 90.0) < rNearRight || std::fabs(u - 270.0) < rNearRight;
}

// The longitude in the ecliptic of an argument u measured in a plane of inclination inc, both degrees.
double ToEclipticArgument(double u, double inc) {
  // 90 and 270 map to themselves at any inclination below 90, and the tangent has no usable value
  // there.
  if (inc == 0.0 || FNearRight(u)) return u;
  double v = std::atan(std::tan(u * rDegRad) * CosD(inc)) * rRadDeg;
  // atan covers -90..90, so the far half circle is restored here. An u above 270 comes back
  // negative, which the callers reduce with mod8360.
  if (u > 90.0 && u < 270.0) v += 180.0;
  return v;
}

// Brings elements, nutation and disturbing anomalies to time t, in days from the engine's epoch. A
// call for the time already held returns at once; a different time replaces the state for all
// later readers.
void helup(double t) {
  if (t == st.thelup) return;
  for (int row = 0; row < cSeriesRows; row++) {
    const auto& p = pd[row];
    double d = t - p[pdEpoch], T = d / rDaysCentury, T2 = T * T, T3 = T2 * T;
    Elements& e = st.el[row];
    e.T = T;
    // The coefficients have mixed units: the linear one is in degrees per day, the square and
    // cubic ones in seconds of arc per century squared and cubed.
    double L = p[pdLongitude] + p[pdLongitude + 1] * d + (p[pdLongitude + 2] * T2 + p[pdLongitude + 3] * T3) / rArcsec;
    double peri =
        p[pdPerihelion] + (p[pdPerihelion + 1] * T + p[pdPerihelion + 2] * T2 + p[pdPerihelion + 3] * T3) / rArcsec;
    e.e = p[pdEccentricity] + p[pdEccentricity + 1] * T + p[pdEccentricity + 2] * T2;
    double node = p[pdNode] + (p[pdNode + 1] * T + p[pdNode + 2] * T2 + p[pdNode + 3] * T3) / rArcsec;
    e.inc = p[pdInclination] + (p[pdInclination + 1] * T + p[pdInclination + 2] * T2) / rArcsec;
    e.M = mod8360(L - peri);
    e.L = mod8360(L);
    e.peri = mod8360(peri);
    e.node = mod8360(node);
    // Obliquity and nutation depend on the Moon's node and on the longitudes and anomalies of both
    // Moon and Earth, so they are computed as soon as both rows are ready. The sums are in seconds
    // of arc, the results in degrees.
    if (row == rowMoon) {
      const Elements& ea = st.el[rowEarth];
      const double om = e.node, lm2 = 2.0 * e.L, mm = e.M, le2 = 2.0 * ea.L, me = ea.M;
      st.meanekl = 23.452294 + (-46.845 * T - 0.0059 * T2 + 0.00181 * T3) / rArcsec;
      st.ekl = st.meanekl + (9.21 * CosD(om) - 0.0904 * CosD(2 * om) + 0.0183 * CosD(lm2 - om) + 0.0884 * CosD(lm2) +
                             0.0113 * CosD(lm2 + mm) + 0.5522 * CosD(le2) + 0.0216 * CosD(le2 + me)) /
                                rArcsec;
      st.nut = ((-17.2327 - 0.01737 * T) * SinD(om) + 0.2088 * SinD(2 * om) - 0.0342 * SinD(lm2 - om) -
                0.2037 * SinD(lm2) - 0.0261 * SinD(lm2 + mm) - 1.2729 * SinD(le2) - 0.0497 * SinD(le2 + me) +
                0.0675 * SinD(mm) - 0.0149 * SinD(mm - lm2 + le2) + 0.0114 * SinD(lm2 - mm) + 0.0124 * SinD(le2 - om) +
                0.0214 * SinD(le2 - me) + 0.1261 * SinD(me)) /
               rArcsec;
    }
  }
  // The phases in sd belong to a moment 36524 days before the engine's epoch, and the rates are
  // per year, hence the shift and the division.
  for (int k = 0; k < cDisturbing; k++) st.sa[k] = mod8360(sd[k].phase + sd[k].rate * (t + 36524.0) / 365.25);
  st.thelup = t;
}

// Eccentric anomaly in radians by Newton's iteration; mean anomaly and accuracy in degrees.
double fnu(double M, double e, double accuracy) {
  const double m = M * rDegRad, eps = accuracy * rDegRad;
  double E = m;
  for (int i = 0; i < 100; i++) {
    double step = (e * std::sin(E) + m - E) / (1.0 - e * std::cos(E));
    E += step;
    if (std::fabs(step) < eps) break;
  }
  return E;
}

// Sums a perturbation list into the longitude (seconds of arc) and log10 radius (1e-9) sums, then applies them.
void disturb(std::span<const Kor> list, double* lon, double* rad, double lonSum, double radSum, double M) {
  for (const Kor& k : list) {
    if (k.j == nKorEnd) break;
    double theta = k.j * st.sa[k.k] + k.i * M;
    lonSum += k.lonAmp * CosD(k.lonPhase - theta);
    // The radius sum is a logarithm, so the radius is scaled and not shifted: a sum of 13360 means
    // a factor of 10 to the power 0.00001336, about 1.0000308.
    radSum += static_cast<double>(k.radAmp) * CosD(k.radPhase - theta);
  }
  *rad *= std::pow(10.0, 1e-9 * radSum);
  *lon += lonSum / rArcsec;
}

// Adds slow variations, in seconds of arc, to the mean anomaly of the Earth and Mars. hel builds
// the true position from this anomaly, so the body shifts along its orbit while perihelion and
// node stay put.
double CorrectedMeanAnomaly(int row, const Elements& e) {
  const double T = e.T;
  if (row == rowEarth)
    return e.M + (6.4 * SinD(20.2 * T + 231.19) + 0.266 * SinD(119.0 * T + 31.8) +
                  (1.882 - 0.016 * T) * SinD(150.27 * T + 57.24)) /
                     rArcsec;
  if (row == rowMars)
    return e.M +
           (52.49 * SinD(19.771 * T + 47.48) + 0.606 * SinD(119.051 * T + 212.87) + 0.319 * SinD(773.444 * T + 116.88) +
            0.13 * SinD(163.0 * T + 74.0) + 0.28 * SinD(40.8 * T + 300.0) - 13.5 * T - 37.05) /
               rArcsec;
  return e.M;
}

void Perturb(int row, double M, double* lon, double* rad) {
  const Elements& e = st.el[row];
  const double T = e.T;
  switch (row) {
    case rowEarth: {
      const Elements& m = st.el[rowMoon];
      // D is the Moon's elongation from the Sun, whose mean longitude is the Earth's plus 180. At
      // new moon D is a full turn and the leading radius term is at its largest: the Earth then
      // stands on the far side of the common centre of mass.
      const double D = m.L - e.L + 180.0, A = m.M, B = M, G = e.L - 180.0 - m.node;
      double radSum = 13360 * CosD(D) + 30 * CosD(3 * D) + 370 * CosD(D + A) - 1330 * CosD(D - A) +
                      80 * CosD(3 * D - A) - 140 * CosD(D + B) + 360 * CosD(D - B) - 30 * CosD(D - A - B) +
                      30 * CosD(2 * G);
      double lonSum = 6.454 * SinD(D) + 0.013 * SinD(3 * D) + 0.177 * SinD(D + A) - 0.424 * SinD(D - A) +
                      0.039 * SinD(3 * D - A) - 0.064 * SinD(D + B) + 0.172 * SinD(D - B) - 0.013 * SinD(D - A - B) -
                      0.013 * SinD(2 * G) + 0.202 * SinD(893.3 * T + 315.6);
      disturb(earthkor, lon, rad, lonSum, radSum, M);
      break;
    }
    case rowMercury: disturb(mercurykor, lon, rad, 0.0, 0.0, M); break;
    case rowVenus: {
      double lonSum = 0.269 * SinD(119.05 * T + 212.2) + (2.761 - 0.22 * T) * SinD(150.27 * T + 237.24) -
                      0.208 * SinD(1223.5 * T + 175.8);
      disturb(venuskor, lon, rad, lonSum, 0.0, M);
      break;
    }
    default: disturb(marskor, lon, rad, 0.0, 0.0, M); break;
  }
}

// Heliocentric position of planets 0 and 2..4 from their elements, of the others from the data files.
int hel(int planet, double t, Helio* h) {
  if (planet < 0 || planet == serMoon) return -1;
  if (planet > serMars) return outer_hel(planet, t, &h->lon, &h->rad, &h->z, &h->lonSpeed, &h->radSpeed, &h->zSpeed);
  helup(t);
  const int row = planet;  // Rows and planet numbers coincide for the Earth, Mercury, Venus and Mars.
  const Elements& e = st.el[row];
  const double a = pd[row][pdAxis], period = pd[row][pdPeriod];
  const double M = CorrectedMeanAnomaly(row, e);
  const double E = fnu(M, e.e, rKeplerAccuracy);
  const double q = std::sqrt((1.0 + e.e) / (1.0 - e.e));
  // At aphelion tan(E / 2) grows without bound and the speed formula below becomes 0 / 0. There
  // the true anomaly equals E, and the rate has the limit n / q.
  const bool fAphelion = std::fabs(rPi - E) < rNearRight;
  double r = a * (1.0 - e.e * std::cos(E));
  const double v = fAphelion ? E : 2.0 * std::atan(std::tan(E / 2.0) * q);
  // The angle from the ascending node within the orbit's plane. Height and latitude follow from
  // its sine, the longitude from its projection.
  const double u = mod8360(v * rRadDeg + e.peri - e.node);
  double lon = mod8360(e.node + ToEclipticArgument(u, e.inc));
  const double sinI = SinD(e.inc);
  h->z = r * SinD(u) * sinI;

  // The rate of the eccentric anomaly in degrees per day, not the mean motion: it is fastest at
  // perihelion, where the divisor is smallest.
  const double n = 360.0 / period / (1.0 - e.e * std::cos(E));
  const double dv = fAphelion ? n / q : q * n * (1.0 + std::cos(v)) / (1.0 + std::cos(E));
  const double dr = a * e.e * std::sin(E) * (n * rDegRad);
  h->radSpeed = dr;
  h->zSpeed = (CosD(u) * r * (dv * rDegRad) + SinD(u) * dr) * sinI;
  const double cosB = std::cos(std::asin(sinI * SinD(u)));
  const double f = CosD(u) * sinI / cosB;
  // Projects the orbital speed onto the ecliptic. At the node (u of 0) f is sin(inc) and the
  // result is dv * cos(inc); at u of 90 f is 0 and it is dv / cos(inc).
  h->lonSpeed = dv / CosD(e.inc) * (1.0 - f * f);

  // Comes last, so z and the speeds keep the undisturbed radius and only longitude and radius take
  // the corrections.
  Perturb(row, M, &lon, &r);
  h->lon = lon;
  h->rad = r;
  return 0;
}

// The geocentric Moon at the time of the last helup: longitude (degrees), distance (AU), z (AU).
void moon(double* lon, double* dist, double* z) {
  const Elements& m = st.el[rowMoon];
  const Elements& ea = st.el[rowEarth];
  // The arguments a1 to a9 are fractions of a revolution, which rev and revc turn into radians; c
  // and d scale their integer rates per day and per day squared.
  const double tau = m.T * rDaysCentury, c = 1e-12 * tau, d = 1e-16 * tau * tau;
  auto rev = [](double a) { return std::sin(rPi2 * a); };
  auto revc = [](double a) { return std::cos(rPi2 * a); };
  const double a1 = 0.53733431 - 10104982 * c + 191 * d, a2 = 0.71995354 - 147094228 * c + 43 * d;
  const double a3 = 0.14222222 + 1536238 * c, a4 = 0.48398132 - 147269147 * c + 43 * d;
  const double a5 = 0.52453688 - 147162675 * c + 43 * d, a6 = 0.84536324 - 11459387 * c;
  const double a7 = 0.23363774 + 1232723 * c + 191 * d, a8 = 0.5875 + 9050118 * c, a9 = 0.61043085 - 67718733 * c;
  // Slow corrections in seconds of arc, shared by the Moon's mean longitude and by the arguments
  // F, D and l built from it below.
  const double delta =
      14.27 * rev(a1) + 7.261 * rev(a2) + 0.84 * rev(a3) + 0.282 * rev(a4) + 0.237 * rev(a6) + 0.31 * rev(a7);
  const double F =
      m.L - m.node + (delta - 95.96 * rev(a2) - 15.58 * rev(a4) - 1.86 * rev(a5) - 0.63 * rev(a3)) / rArcsec;
  const double dl = 0.2 * rev(a9) - 1.89 * rev(a6) - 0.27 * rev(a8) - 6.4 * rev(a3);
  const double lp = ea.M + dl / rArcsec;
  const double D = m.L - ea.L + 180.0 + (delta - dl) / rArcsec;
  const double l = m.M + (delta + 0.593 * rev(a6) + 2.076 * rev(a2) + 2.1 * rev(a3) + 0.84 * rev(a4)) / rArcsec;
  const double w = 1.000002708 + 139.978 * (-4.318 * revc(a2) - 0.698 * revc(a4)) / rArcsec / 360.0;
  // The solar terms weaken as the Earth's eccentricity falls. E is applied twice where the Sun's
  // anomaly enters doubly, and once for any other nonzero multiple.
  const double E = 1.0 - 6.832e-8 * tau;

  double sumLon = 0.0, sumS = 0.0, sumPar = 0.0;
  for (const LunarTerm& term : m45) {
    const double theta = term.l * l + term.ls * lp + term.f * F + term.d * D;
    double s = SinD(theta);
    if (term.ls == 2 || term.ls == -2)
      s *= E * E;
    else if (term.ls != 0)
      s *= E;
    if (term.f != 0) s *= w * w;
    sumLon += term.lon * s;
    sumS += term.lat * s;
    // The distance is the ratio of the Sun's parallax to the Moon's, both in seconds of arc: with
    // this sum at 0 it is 8.794 / 3422.451, about 0.0025695 AU. The cosine terms are taken without
    // the factors E and w.
    sumPar += term.par * CosD(theta);
  }
  const double P = 0.822 * rev(0.3248 - 0.0017125594 * tau) + 0.307 * rev(0.14905 - 0.0034251187 * tau) +
                   0.348 * rev(0.68266 - 0.0006873156 * tau) + 0.662 * rev(0.65162 + 0.0365724168 * tau) +
                   0.643 * rev(0.88098 - 0.0025069941 * tau) + 1.137 * rev(0.85823 + 0.036448727 * tau) +
                   0.436 * rev(0.71892 + 0.036217918 * tau) + 0.327 * rev(0.97639 + 0.000173491 * tau);
  *lon = mod8360(m.L + (delta + sumLon + P) / rArcsec);
  *dist = 8.794 / (3422.451 + sumPar);

  const double X = 18519.7 - 0.725 * CosD(D) + 0.601 * CosD(2 * D) + 0.394 * CosD(3 * D) - 0.445 * CosD(l + 4 * D) +
                   0.455 * CosD(l + D) + 5.679 * CosD(2 * l - 2 * D) - 1.3 * CosD(3 * l) - 1.302 * CosD(lp) -
                   0.416 * CosD(lp - 4 * D) - 0.74 * CosD(2 * lp - 2 * D) + 0.787 * CosD(lp + l + 2 * D) +
                   0.461 * CosD(lp + l) + 2.056 * CosD(lp + l - 2 * D) - 0.471 * CosD(lp + l - 4 * D) -
                   0.443 * CosD(lp - l + 2 * D) + 0.679 * CosD(lp - l) - 1.54 * CosD(lp - l - 2 * D);
  const double N = -526.069 * SinD(F - 2 * D) - 3.352 * SinD(F - 4 * D) + 44.297 * SinD(l + F - 2 * D) -
                   6.0 * SinD(l + F - 4 * D) + 20.599 * SinD(F - l) - 30.598 * SinD(F - l - 2 * D) -
                   24.649 * SinD(F - 2 * l) - 2.0 * SinD(F - 2 * l - 2 * D) - 22.571 * SinD(lp + F - 2 * D) +
                   10.985 * SinD(F - 2 * D - lp);
  // The latitude comes from a disturbed argument S, an amplitude X and additional terms N, not
  // from a plain sum of sines.
  const double S = F + sumS / rArcsec;
  const double beta = (X * w * SinD(S) - 0.000336992 * X * w * w * w * SinD(3 * S) + X / 18519.7 * N) / rArcsec;
  *z = *dist * SinD(beta);
}

// The Moon at another time; the element state comes back to t.
void MoonAt(double tAt, double t, double* lon, double* dist, double* z) {
  helup(tAt);
  moon(lon, dist, z);
  helup(t);
}

// Heliocentric to geocentric: the Earth's radius and longitude, the body's longitude, radius and z.
void togeo(double lonEarth, double radEarth, double lon, double rad, double z, double* lonGeo, double* radGeo) {
  // rad is the full distance in space, so rho is its projection on the ecliptic; fmax guards
  // against a tiny negative difference. The Earth counts as lying in the ecliptic, hence z is the
  // same from both centres.
  const double rho = std::sqrt(std::fmax(0.0, rad * rad - z * z));
  const double x = rho * CosD(lon) - radEarth * CosD(lonEarth);
  const double y = rho * SinD(lon) - radEarth * SinD(lonEarth);
  *radGeo = std::sqrt(x * x + y * y + z * z);
  *lonGeo = mod8360(std::atan2(y, test_near_zero(x)) * rRadDeg);
}

// A geocentric position made heliocentric by adding the Earth's vector.
void ToHelio(double lonEarth, double radEarth, double* lon, double* rad, double z) {
  const double rho = std::sqrt(std::fmax(0.0, *rad * *rad - z * z));
  const double x = rho * CosD(*lon) + radEarth * CosD(lonEarth);
  const double y = rho * SinD(*lon) + radEarth * SinD(lonEarth);
  *rad = std::sqrt(x * x + y * y + z * z);
  *lon = mod8360(std::atan2(y, test_near_zero(x)) * rRadDeg);
}

// The clamp absorbs rounding that would put z / r just beyond 1; a distance of 0 yields latitude
// 0.
double Latitude(double z, double r) {
  return r > 0.0 ? std::asin(std::fmax(-1.0, std::fmin(1.0, z / r))) * rRadDeg : 0;
}

struct Result {
  double lon = 0, rad = 0, lat = 0, speed = 0;
};

void EnsureEarth(double t) {
  if (st.earthT == t) return;
  hel(serSunEarth, t, &st.earth);
  st.earthT = t;
}

void SunOrEarth(int flags, Result* res) {
  const Helio& e = st.earth;
  res->lon = e.lon;
  res->rad = e.rad;
  res->speed = e.lonSpeed;
  // Seen from the Earth, the Sun stands opposite the Earth's heliocentric place, at the same
  // distance and with the same speed.
  if (!(flags & serHeliocentric)) res->lon = mod8360(res->lon + 180.0);
  // Moves the body back by its motion during the light's travel: at 1 AU and 0.9856 degrees a day,
  // about 0.0057 degrees.
  if (!(flags & serNoLightTime)) res->lon -= rLightTime * res->rad * res->speed;
}

void Moon(double t, int flags, Result* res) {
  double lon, dist, z;
  moon(&lon, &dist, &z);
  // The cache takes the geocentric values before ToHelio changes lon and dist, because TrueNode
  // needs the Moon as seen from the Earth.
  st.moonT = t;
  st.moonLon = lon;
  st.moonDist = dist;
  st.moonZ = z;
  res->speed = rMoonSpeed;
  if (flags & (serMoonSpeed | serHeliocentric)) {
    double lon2, dist2, z2;
    MoonAt(t + rMoonStep, t, &lon2, &dist2, &z2);
    if (flags & serHeliocentric) {
      const Helio& e = st.earth;
      ToHelio(e.lon, e.rad, &lon, &dist, z);
      // The Earth has moved too in this interval; it is advanced in a straight line from its
      // speeds, which avoids computing it again.
      ToHelio(e.lon + rMoonStep * e.lonSpeed, e.rad + rMoonStep * e.radSpeed, &lon2, &dist2, z2);
    }
    res->speed = diff8360(lon2, lon) / rMoonStep;
  }
  res->lon = lon;
  res->rad = dist;
  res->lat = Latitude(z, dist);
}

// A Moon position as a vector (rho cos lon, rho sin lon, z).
PT3R MoonVector(double lon, double dist, double z) {
  const double rho = std::sqrt(std::fmax(0.0, dist * dist - z * z));
  return PT3R{rho * CosD(lon), rho * SinD(lon), z};
}

// Longitude of the ascending node of the plane through the Earth and two Moon positions, along the motion.
double NodeOfPlane(const PT3R& p1, const PT3R& p2) {
  const double nx = p1.y * p2.z - p1.z * p2.y, ny = p1.z * p2.x - p1.x * p2.z,
               nz = test_near_zero(p1.x * p2.y - p1.y * p2.x);
  return std::atan2(nx / nz, test_near_zero(-ny / nz)) * rRadDeg;
}

// Takes the Moon at three times and forms two planes, centred half a step before and after t.
// Their mean node holds for t, and their difference over one whole step is the speed. The latitude
// stays 0.
void TrueNode(double t, Result* res) {
  double lon, dist, z;
  MoonAt(t + rNodeStep, t, &lon, &dist, &z);
  const PT3R later = MoonVector(lon, dist, z);
  MoonAt(t - rNodeStep, t, &lon, &dist, &z);
  const PT3R earlier = MoonVector(lon, dist, z);
  if (st.moonT != t) {
    moon(&st.moonLon, &st.moonDist, &st.moonZ);
    st.moonT = t;
  }
  const PT3R now = MoonVector(st.moonLon, st.moonDist, st.moonZ);
  const double nodePlus = mod8360(NodeOfPlane(now, later)), nodeMinus = mod8360(NodeOfPlane(earlier, now));
  const double d = diff8360(nodePlus, nodeMinus);
  res->lon = mod8360(nodeMinus + d / 2.0);
  res->speed = d / rNodeStep;
  res->rad = pd[rowMoon][pdAxis];
}

void Lilith(Result* res) {
  const Elements& m = st.el[rowMoon];
  // peri is the perigee, so half a turn on is the apogee, measured here from the node. The
  // distance 2 * a * e is that of the ellipse's empty focus from the Earth.
  const double u = mod8360(m.peri - m.node + 180.0);
  res->lon = mod8360(ToEclipticArgument(u, m.inc) + m.node);
  res->rad = 2.0 * pd[rowMoon][pdAxis] * m.e;
  res->lat = std::asin(SinD(m.inc) * SinD(u)) * rRadDeg;
  res->speed = rLilithSpeed;
}

int Planet(int planet, double t, int flags, Result* res) {
  Helio h;
  if (hel(planet, t, &h) < 0) return -1;
  double lon = h.lon, rad = h.rad, speed = h.lonSpeed;
  if (!(flags & serHeliocentric)) {
    const Helio& e = st.earth;
    double lon1, rad1;
    togeo(e.lon, e.rad, h.lon, h.rad, h.z, &lon, &rad);
    // The geocentric speed is the change over one day, with both bodies carried forward linearly.
    // This includes the Earth's own motion, so a retrograde planet gets a negative speed.
    togeo(e.lon + e.lonSpeed, e.rad + e.radSpeed, h.lon + h.lonSpeed, h.rad + h.radSpeed, h.z + h.zSpeed, &lon1, &rad1);
    speed = diff8360(lon1, lon);
  }
  res->lon = lon;
  res->rad = rad;
  res->speed = speed;
  res->lat = Latitude(h.z, rad);
  if (!(flags & serNoLightTime)) res->lon -= rLightTime * rad * speed;
  return 0;
}

// Has to agree with the routines that read st.earth: a case wrongly answered false would use the
// Earth of an earlier time. Nodes and Lilith need the Moon's elements alone.
bool FNeedsEarth(int planet, int flags) {
  if (flags & serHeliocentric) return planet == serSunEarth || planet == serMoon;
  return planet != serMoon && planet != serMeanNode && planet != serTrueNode && planet != serLilith;
}

// Engine planet for a program object, or -1.
int EnginePlanet(int obj, bool heliocentric) {
  if (obj == objEarth) return heliocentric ? serSunEarth : -1;
  if (obj == objSun) return heliocentric ? -1 : serSunEarth;
  if (obj >= objMoon && obj <= objPluto) return obj - 1;
  if (obj == objChiron) return serChiron;
  if (obj >= objCeres && obj <= objVesta) return obj + 2;
  if (obj == objNorthNode) return us.fTrueNodes ? serTrueNode : serMeanNode;
  if (obj == objLilith) return serLilith;
  return -1;
}

double DeltaTSeconds(double jd) {
  // Years since 1800, held within a range that fits an int. At the engine's epoch 18262 days make
  // 49.9986 years, so y is 149.9986, the very end of 1949.
  const double y = std::fmax(-1e6, std::fmin(1e6, (jd - rEngineEpoch + 18262.0) / 365.25 + 100.0));
  const double fy = std::floor(y);
  const int Y = 1800 + static_cast<int>(fy);
  // The last year is excluded since the interpolation reads the following entry. Entries are
  // hundredths of a second: 3000 and 3100 at mid-year give 30.5 seconds.
  if (Y >= nDeltaTFirstYear && Y < nDeltaTLastYear) {
    const int k = Y - nDeltaTFirstYear;
    return (dt[k] + (y - fy) * (dt[k + 1] - dt[k])) / 100.0;
  }
  const double c = y / 100.0;
  if (Y >= nDeltaTLastYear) return 25.5 * c * c - 39.0;
  if (Y >= 948) return 25.5 * c * c;
  return 44.3 * c * c + 320.0 * c + 1361.7;
}

}  // namespace

// Returns -1 without writing any output if the planet number is out of range or its position
// cannot be computed.
int calc(int planet, double t, int flags, double* lon, double* rad, double* lat, double* speed) {
  if (planet < 0 || planet > serVesta) return -1;
  helup(t);
  if (FNeedsEarth(planet, flags)) EnsureEarth(t);
  Result res;
  switch (planet) {
    case serSunEarth: SunOrEarth(flags, &res); break;
    case serMoon: Moon(t, flags, &res); break;
    case serMeanNode:
      res.lon = st.el[rowMoon].node;
      res.rad = pd[rowMoon][pdAxis];
      res.speed = rMeanNodeSpeed;
      break;
    case serTrueNode: TrueNode(t, &res); break;
    case serLilith: Lilith(&res); break;
    default:
      if (Planet(planet, t, flags, &res) < 0) return -1;
      break;
  }
  // Applied to every body in one place, after light time; the final mod8360 also repairs
  // longitudes that the corrections pushed below 0.
  if (!(flags & serNoNutation)) res.lon += st.nut;
  *lon = mod8360(res.lon);
  *rad = res.rad;
  *lat = res.lat;
  *speed = res.speed;
  return 0;
}

double deltat(double t) {
  return DeltaTSeconds(t + rEngineEpoch) / rSecondsDay;
}

bool FSeriesPlanet(int obj, double jd, bool heliocentric, double* lon, double* lat, double* speed, double* dist,
                   double* latSpeed, double* distSpeed) {
  const int planet = EnginePlanet(obj, heliocentric);
  if (planet < 0 || !std::isfinite(jd)) return false;
  double l, r, b, v;
  const int flags = serMoonSpeed | (heliocentric ? serHeliocentric : 0);
  // jd is in universal time, so Delta T is added before calc is asked. The engine gives no speeds
  // in latitude or distance, and these are reported as 0.
  if (calc(planet, jd - rEngineEpoch + DeltaTSeconds(jd) / rSecondsDay, flags, &l, &r, &b, &v) < 0) return false;
  *lon = l;
  *lat = b;
  *speed = v;
  *dist = r;
  *latSpeed = 0.0;
  *distSpeed = 0.0;
  return true;
}

double julday(int month, int day, int year, double hour, int gregorian) {
  // January and February count as months of the preceding year, which puts the leap day at the
  // year's end. 1 January 2000 at noon has u 1999 and m 14, giving 2451558 before and 2451545
  // after the Gregorian step.
  const double u = month < 3 ? year - 1.0 : year;
  const double m = month + 1.0 + (month + 1 < 4 ? 12.0 : 0.0);
  double jd = std::floor((4712.0 + u) * 365.25) + std::floor(30.6 * m + 0.000001) + day + hour / 24.0 - 63.5;
  if (gregorian) {
    double g = std::floor(std::fabs(u) / 100.0) - std::floor(std::fabs(u) / 400.0);
    if (u < 0.0) g = -g;
    jd = jd - g + 2.0;
    if (u < 0.0 && u / 100.0 == std::floor(u / 100.0) && u / 400.0 != std::floor(u / 400.0)) jd -= 1.0;
  }
  return jd;
}

void revjul(double jd, int gregorian, int* month, int* day, int* year, double* hour) {
  // The outputs stay untouched here; the limit keeps the year within an int.
  if (!std::isfinite(jd) || std::fabs(jd) > 1e11) return;
  double u0 = jd + 32082.5;
  if (gregorian) {
    double u1 = u0 + std::floor(u0 / 36525.0) - std::floor(u0 / 146100.0) - 38.0;
    if (jd >= 1830691.5) u1 += 1.0;
    // The count of skipped leap days depends on the corrected date, so u1 is a first estimate and
    // the correction is repeated from it.
    u0 = u0 + std::floor(u1 / 36525.0) - std::floor(u1 / 146100.0) - 38.0;
  }
  const double u2 = std::floor(u0 + 123.0);
  const double u3 = std::floor((u2 - 122.2) / 365.25);
  const double u4 = std::floor((u2 - std::floor(365.25 * u3)) / 30.6001);
  // The year runs from March, so 13 and 14 are January and February. For 2451545 in the Gregorian
  // calendar u4 is 14, which gives month 1, day 1 and year 2000.
  int m = static_cast<int>(u4 - 1.0);
  if (m > 12) m -= 12;
  *month = m;
  *day = static_cast<int>(u2 - std::floor(365.25 * u3) - std::floor(30.6001 * u4));
  *year = static_cast<int>(u3 + std::floor((u4 - 1.9999) / 12.0) - 4800.0);
  *hour = (jd - std::floor(jd + 0.5) + 0.5) * 24.0;
}
