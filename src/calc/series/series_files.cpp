#include "calc/series/series_files.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "core/base/angles.h"
#include "core/files/file_search.h"
#include "core/model/consts.h"
#include "core/model/settings.h"
#include "core/text/messages.h"

namespace {

constexpr double rNoBase = -1e30;  // A base time that no date reaches.
constexpr int nNoFile = -10000;
constexpr long cDaysPerFile = 100000;
constexpr long cDaysPerRecord = 80;
constexpr double rRecordDays = 80.0;
constexpr int cRecords = 6;     // Records kept: two before the base, the base, three after.
constexpr int nBaseRecord = 2;  // The slot of the base record.
constexpr int cValuesPerBody = 3;
constexpr int cMaxBodies = 5;
constexpr double rMasPerDegree = 3600000.0;
constexpr double rUnitsPerAU = 1e7;
// Every body of the files stays between these distances from the Sun, in AU; a record outside them, or with a
// longitude outside the circle or a height above the ecliptic greater than the distance, is not a position but a
// damaged file (one of another byte order, say).
constexpr double rNearestAU = 0.5, rFarthestAU = 100.0;

struct Family {
  const char* szPrefix;
  int cBodies;
  FILE* file = nullptr;
  int nFile = nNoFile;
  double rBase = rNoBase;
  std::array<std::array<double, cMaxBodies * cValuesPerBody>, cRecords> rec{};

  int RecordSize() const { return cBodies * cValuesPerBody * 4; }
};

enum { famOuter, famChiron, famAsteroids, cFamily };
std::array<Family, cFamily> rgFamily = {{{"LRZ5_", 5}, {"CHI_", 1}, {"CPJV_", 4}}};

enum {
  planetJupiter = 5,
  planetSaturn = 6,
  planetPluto = 9,
  planetChiron = 12,
  planetCeres = 14,
  planetVesta = 17,
};

struct Interp {
  double lastp = 9999.0;
  double p = 0, q = 0, p3 = 0, q3 = 0, u = 0, u0 = 0, p5 = 0, q5 = 0, u1 = 0, u2 = 0;
};
Interp ip;

std::string FileName(const Family& fam, int n) {
  return std::string(fam.szPrefix) + (n < 0 ? "M" : "") + std::to_string(n < 0 ? -n : n);
}

// Makes the family's stream the file that holds the record of a day and seeks to it. Returns the byte offset of the
// record, or -1 after reporting a failure.
long FilePosit(Family& fam, double day) {
  const long d = static_cast<long>(std::floor(day));
  const long n = FloorDiv(d, cDaysPerFile);
  if (fam.file == nullptr || n != fam.nFile) {
    fam.nFile = nNoFile;
    if (fam.file != nullptr) std::fclose(fam.file);
    fam.file = nullptr;
    const std::string name = FileName(fam, static_cast<int>(n));
    if (us.fLockFileIn) {
      ErrorEphem(name.c_str(), ephemLocked);
      return -1;
    }
    fam.file = FileOpen(name.c_str(), fileBytes);
    if (fam.file == nullptr) {
      ErrorEphem(name.c_str(), ephemMissing);
      return -1;
    }
    fam.nFile = static_cast<int>(n);
  }
  const long offset = (d - n * cDaysPerFile) / cDaysPerRecord * fam.RecordSize();
  if (std::fseek(fam.file, offset, SEEK_SET) != 0) {
    ErrorEphem(FileName(fam, fam.nFile).c_str(), offset);
    return -1;
  }
  return offset;
}

// Longitude in degrees, distance and height above the ecliptic in AU.
bool FPlausible(const double* value) {
  const double lon = value[0], r = value[1], z = value[2];
  return lon >= 0.0 && lon <= 360.0 && r >= rNearestAU && r <= rFarthestAU && std::fabs(z) <= r;
}

// Reads one record into a slot. A record cut short is reported like a failing seek.
bool FReadRecord(Family& fam, double day, int slot) {
  const long offset = FilePosit(fam, day);
  if (offset < 0) return false;
  std::array<unsigned char, cMaxBodies * cValuesPerBody * 4> buf{};
  const int size = fam.RecordSize();
  if (std::fread(buf.data(), 1, size, fam.file) != static_cast<size_t>(size)) {
    ErrorEphem(FileName(fam, fam.nFile).c_str(), offset);
    return false;
  }
  if constexpr (std::endian::native == std::endian::little) longreorder(buf.data(), size);
  for (int k = 0; k < fam.cBodies * cValuesPerBody; k++) {
    int32_t v;
    std::memcpy(&v, buf.data() + 4 * k, sizeof v);
    fam.rec[slot][k] = (k % cValuesPerBody == 0) ? v / rMasPerDegree : v / rUnitsPerAU;
  }
  for (int body = 0; body < fam.cBodies; body++) {
    if (!FPlausible(&fam.rec[slot][body * cValuesPerBody])) {
      ErrorEphem(FileName(fam, fam.nFile).c_str(), ephemDamaged);
      return false;
    }
  }
  return true;
}

// Fills the six records around a base time. The base is forgotten first, so that a failure part way leaves no
// slot passing for the old base's.
bool FLoadRecords(Family& fam, double base) {
  if (fam.rBase == base) return true;
  fam.rBase = rNoBase;
  for (int slot = 0; slot < cRecords; slot++)
    if (!FReadRecord(fam, base + (slot - nBaseRecord) * rRecordDays, slot)) return false;
  fam.rBase = base;
  return true;
}

double Wrap180(double d) {
  if (d > 180.0) return d - 360.0;
  if (d < -180.0) return d + 360.0;
  return d;
}

void Coefficients(double p) {
  if (p == ip.lastp) return;
  const double q = 1.0 - p, p2 = p * p, q2 = q * q;
  ip.p = p;
  ip.q = q;
  ip.p3 = p * (p2 - 1.0) / 6.0;
  ip.q3 = q * (q2 - 1.0) / 6.0;
  ip.u = (3.0 * p2 - 1.0) / 6.0;
  ip.u0 = (3.0 * q2 - 1.0) / 6.0;
  ip.p5 = p * (p2 - 1.0) * (p2 - 4.0) / 120.0;
  ip.q5 = q * (q2 - 1.0) * (q2 - 4.0) / 120.0;
  ip.u1 = (5.0 * p2 * p2 - 15.0 * p2 + 4.0) / 120.0;
  ip.u2 = (5.0 * q2 * q2 - 15.0 * q2 + 4.0) / 120.0;
  ip.lastp = p;
}

}  // namespace

void longreorder(unsigned char* buffer, int length) {
  for (int i = 0; i < length; i += 4) {
    std::swap(buffer[i], buffer[i + 3]);
    std::swap(buffer[i + 1], buffer[i + 2]);
  }
}

void inpolq(int n, int order, double p, const double* x, double* value, double* derivative) {
  Coefficients(p);
  const double dm1 = Wrap180(x[n] - x[n - 1]), d0 = Wrap180(x[n + 1] - x[n]), d1 = Wrap180(x[n + 2] - x[n + 1]);
  const double s0 = d0 - dm1, s1 = d1 - d0;
  double base = x[n];
  if (x[n + 1] - x[n] > 180.0)
    base += 360.0;
  else if (x[n + 1] - x[n] < -180.0)
    base -= 360.0;
  *value = ip.q * base + ip.p * x[n + 1] + ip.q3 * s0 + ip.p3 * s1;
  *derivative = d0 + ip.u * s1 - ip.u0 * s0;
  if (order > 3) {
    const double dm2 = Wrap180(x[n - 1] - x[n - 2]), d2 = Wrap180(x[n + 3] - x[n + 2]);
    const double f0 = s1 - 2.0 * s0 + (dm1 - dm2), f1 = (d2 - d1) - 2.0 * s1 + s0;
    *value += ip.q5 * f0 + ip.p5 * f1;
    *derivative += ip.u1 * f1 - ip.u2 * f0;
  }
}

int outer_hel(int planet, double t, double* lon, double* rad, double* z, double* lonSpeed, double* radSpeed,
              double* zSpeed) {
  int family, body;
  if (planet == planetChiron) {
    family = famChiron, body = 0;
  } else if (planet >= planetCeres && planet <= planetVesta) {
    family = famAsteroids, body = planet - planetCeres;
  } else if (planet >= planetJupiter && planet <= planetPluto) {
    family = famOuter, body = planet - planetJupiter;
  } else {
    return -1;
  }
  const double jd = t + rEngineEpoch;
  if (!std::isfinite(jd) || std::fabs(jd) > 1e12) return -1;
  const double base = std::floor((jd - 0.5) / rRecordDays) * rRecordDays + 0.5;
  Family& fam = rgFamily[family];
  if (!FLoadRecords(fam, base)) return -1;

  double values[cValuesPerBody][cRecords];
  for (int slot = 0; slot < cRecords; slot++)
    for (int v = 0; v < cValuesPerBody; v++) values[v][slot] = fam.rec[slot][body * cValuesPerBody + v];
  const double p = (jd - base) / rRecordDays;
  const int order = (planet == planetJupiter || planet == planetSaturn) ? 5 : 3;
  double* out[cValuesPerBody] = {lon, rad, z};
  double* speed[cValuesPerBody] = {lonSpeed, radSpeed, zSpeed};
  for (int v = 0; v < cValuesPerBody; v++) {
    inpolq(nBaseRecord, order, p, values[v], out[v], speed[v]);
    *speed[v] /= rRecordDays;
  }
  return 0;
}

void SeriesCloseFiles() {
  for (Family& fam : rgFamily) {
    if (fam.file != nullptr) std::fclose(fam.file);
    fam.file = nullptr;
    fam.nFile = nNoFile;
    fam.rBase = rNoBase;
  }
}
