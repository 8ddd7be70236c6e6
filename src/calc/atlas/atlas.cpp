#include "calc/atlas/atlas.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdlib>

#include "calc/atlas/atlastext.h"
#include "calc/atlas/datafile.h"
#include "calc/atlas/regions.h"
#include "calc/atlas/rows.h"
#include "calc/atlas/timezones.h"
#include "calc/atlas/zonenames.h"
#include "core/base/angles.h"
#include "core/model/consts.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"

std::vector<AtlasCity> rgAtlas;

namespace {

constexpr const char* szAtlasFile = "atlas.kr";
constexpr int cAtlasReserveMax = 200000;  // Room made at once for the cities a file announces.
constexpr double rKmEarth = 40075.0;      // Circumference of the Earth.
constexpr double rMiEarth = 24901.0;
constexpr size_t cchCode = 2;

// Scores of a match.
constexpr int nScoreExact = 10;
constexpr int nScoreWordStart = 2;
constexpr int nScoreInside = 1;
constexpr int nScoreWordEnd = 1;
constexpr int nScoreCountry = 100;
constexpr int nScoreRegion = 200;

bool fAtlasTried = false;  // The file was run (or a table section loaded), successfully or not.
bool fAtlasLoaded = false;

// The rows in cells of one degree of latitude and of longitude, each cell in atlas order, made on first need
// after each load: a crossing looks only at the cells that can hold cities within its distance.
constexpr int cCellLat = 180, cCellLon = 360;
constexpr double rCellSlack = 0.01;  // Degrees added round the search, so that rounding loses no city.
std::vector<std::vector<int>> rgCells;
size_t cCellRows = 0;  // The number of rows the cells were made from.

int NCellLat(double lat) {
  return std::isfinite(lat) ? static_cast<int>(std::clamp(std::floor(lat + 90.0), 0.0, cCellLat - 1.0)) : 0;
}
int NCellLon(double lon) {
  if (!std::isfinite(lon)) return 0;
  return static_cast<int>(std::fmod(std::fmod(std::floor(lon) + 180.0, cCellLon) + cCellLon, cCellLon));
}

const std::vector<std::vector<int>>& Cells() {
  if (rgCells.empty() || cCellRows != rgAtlas.size()) {
    rgCells.assign(static_cast<size_t>(cCellLat) * cCellLon, {});
    for (size_t i = 0; i < rgAtlas.size(); i++)
      rgCells[NCellLat(rgAtlas[i].rLatitude) * cCellLon + NCellLon(rgAtlas[i].rLongitude)].push_back(
          static_cast<int>(i));
    cCellRows = rgAtlas.size();
  }
  return rgCells;
}

// The rows, in atlas order, that can lie within rRadius degrees of arc of the point: those of the cells that
// cover the cap around it (its latitudes, and the longitudes it spans unless it holds a pole).
std::vector<int> RowsNear(double rLongitude, double rLatitude, double rRadius) {
  std::vector<int> rows;
  const double r = rRadius + rCellSlack;
  if (!(r > rCellSlack)) return rows;  // No distance: no city.
  const auto& cells = Cells();
  int nHalf = cCellLon / 2;
  const double rPole = std::fabs(rLatitude) + r;
  if (rPole < 90.0) {
    const double w = std::asin(std::min(1.0, std::sin(r * rDegRad) / std::cos(rLatitude * rDegRad))) / rDegRad;
    nHalf = std::min(nHalf, static_cast<int>(std::ceil(w + rCellSlack)) + 1);
  }
  const int j0 = NCellLon(rLongitude), cSpan = std::min(cCellLon, 2 * nHalf + 1);
  for (int i = NCellLat(rLatitude - r); i <= NCellLat(rLatitude + r); i++)
    for (int k = 0; k < cSpan; k++) {
      const auto& cell = cells[i * cCellLon + ((j0 - nHalf + k) % cCellLon + cCellLon) % cCellLon];
      rows.insert(rows.end(), cell.begin(), cell.end());
    }
  std::sort(rows.begin(), rows.end());
  return rows;
}

bool FFail(const char* szFormat, ...) __attribute__((format(printf, 1, 2)));
bool FFail(const char* szFormat, ...) {
  va_list args;
  va_start(args, szFormat);
  ReportDataError(szFormat, args);
  va_end(args);
  rgAtlas.clear();
  is.nAtlasRows = 0;
  return false;
}

std::string_view NextField(std::string_view row, size_t* pos) {
  const size_t start = std::min(*pos, row.size());
  size_t end = start;
  while (end < row.size() && static_cast<unsigned char>(row[end]) >= ' ') end++;
  *pos = end + 1;
  return row.substr(start, end - start);
}

// A number at the start of a field of a row; the row's end or a tab stops it.
bool FParseCoordinate(std::string_view field, double rLimit, double* value) {
  const char* first = field.data();
  const char* last = first + field.size();
  if (first < last && *first == '+') first++;
  const auto result = std::from_chars(first, last, *value);
  return result.ec == std::errc() && result.ptr != first && std::isfinite(*value) && std::fabs(*value) <= rLimit;
}

// The place code: upper case a country, lower case a state of the United States or a province of Canada.
bool FParsePlace(std::string_view code, AtlasCity* city) {
  if (code.size() != cchCode) return false;
  if (code[0] >= 'A' && code[0] <= 'Z') {
    city->iCountry = static_cast<int16_t>(ILookupCN(code, rgcnew));
    city->iRegion = -1;
    return city->iCountry >= 0;
  }
  int i = ILookupCN(code, rgcnus);
  if (i >= 0) {
    city->iCountry = icnUS;
    city->iRegion = static_cast<int16_t>(i);
    return true;
  }
  i = ILookupCN(code, rgcnca);
  city->iCountry = icnCA;
  city->iRegion = static_cast<int16_t>(i);
  return i >= 0;
}

bool FParseCity(std::string_view row, int n, int iZonePrev, AtlasCity* city) {
  size_t pos = 0;
  const std::string_view lon = NextField(row, &pos), lat = NextField(row, &pos);
  if (!FParseCoordinate(lon, 180.0, &city->rLongitude) || !FParseCoordinate(lat, 90.0, &city->rLatitude))
    return FFail("Atlas error: City %d has a bad position: '%s'\n", n, std::string(row).c_str());
  const std::string_view code = NextField(row, &pos);
  if (!FParsePlace(code, city))
    return FFail("Atlas error: City %d in unknown country/region: '%.*s'\n", n, static_cast<int>(code.size()),
                 code.data());
  const std::string_view name = NextField(row, &pos);
  city->szName.assign(name.substr(0, cchCityNameMax));
  const std::string_view zone = NextField(row, &pos);
  const int iZone = zone.empty() ? iZonePrev : IznFromName(zone);
  if (iZone < 0)
    return FFail("Atlas error: City %d in unknown time zone: '%.*s'\n", n, static_cast<int>(zone.size()), zone.data());
  city->iZone = static_cast<int16_t>(iZone);
  return true;
}

bool FEqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Position of the first occurrence of a lower-case needle in a name, without regard to case; npos when none.
size_t IFindNoCase(std::string_view name, std::string_view lower) {
  if (lower.empty() || lower.size() > name.size()) return std::string_view::npos;
  const unsigned char first = static_cast<unsigned char>(lower[0]);
  for (size_t i = 0; i + lower.size() <= name.size(); i++) {
    if (std::tolower(static_cast<unsigned char>(name[i])) != first) continue;
    size_t j = 1;
    while (j < lower.size() && std::tolower(static_cast<unsigned char>(name[i + j])) == lower[j]) j++;
    if (j == lower.size()) return i;
  }
  return std::string_view::npos;
}

int ILookupCodeOrName(std::string_view text, std::span<const CountryOrRegionName> table) {
  for (size_t i = 0; i < table.size(); i++)
    if (FEqualNoCase(text, table[i].szCode) || FEqualNoCase(text, table[i].szName)) return static_cast<int>(i);
  return -1;
}

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && text[0] == ' ') text.remove_prefix(1);
  return text;
}

// A query split into its city part and the country, state and province it names.
struct AtlasQuery {
  std::string szCityLower;
  std::string_view city;
  int iCountry = -1;
  int iState = -1;
  int iProvince = -1;
};

AtlasQuery ParseQuery(std::string_view text) {
  AtlasQuery q;
  std::string_view parts[3];
  int cPart = 0;
  while (cPart < 3) {
    const size_t comma = cPart < 2 ? text.find(',') : std::string_view::npos;
    parts[cPart++] = text.substr(0, comma);
    if (comma == std::string_view::npos) break;
    text = TrimLeft(text.substr(comma + 1));
  }
  q.city = parts[0];
  for (char ch : q.city) q.szCityLower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
  if (cPart < 2) return q;
  std::string_view country = cPart == 3 ? parts[2] : parts[1];
  std::string_view region = cPart == 3 ? parts[1] : std::string_view();
  q.iCountry = ILookupCodeOrName(country, rgcnew);
  if (q.iCountry < 0 && FEqualNoCase(country, "USA")) q.iCountry = icnUS;
  if (region.empty()) region = country;
  q.iState = ILookupCodeOrName(region, rgcnus);
  if (q.iState < 0) q.iProvince = ILookupCodeOrName(region, rgcnca);
  return q;
}

// The score of a row for the query, or 0 when it does not match.
int NScoreCity(const AtlasQuery& q, const AtlasCity& city) {
  int score = 0;
  if (q.city.empty()) return 0;  // An empty city part matches nothing.
  if (FEqualNoCase(q.city, city.szName)) {
    score = nScoreExact;
  } else {
    const size_t at = IFindNoCase(city.szName, q.szCityLower);
    if (at == std::string_view::npos) return 0;
    score = at == 0 || static_cast<unsigned char>(city.szName[at - 1]) < 'A' ? nScoreWordStart : nScoreInside;
    const size_t after = at + q.szCityLower.size();
    if (after >= city.szName.size() || static_cast<unsigned char>(city.szName[after]) < 'A') score += nScoreWordEnd;
  }
  if (q.iCountry >= 0 && city.iCountry == q.iCountry) score += nScoreCountry;
  if ((q.iState >= 0 && city.iCountry == icnUS && city.iRegion == q.iState) ||
      (q.iProvince >= 0 && city.iCountry == icnCA && city.iRegion == q.iProvince))
    score += nScoreRegion;
  return score;
}

struct Ranked {
  int row;
  int key;  // Score (higher first) or distance (lower first).
};

// Inserts a row into a list held in order, at most cMax long, before the first entry that ranks strictly lower.
void InsertRanked(std::vector<Ranked>& list, size_t cMax, Ranked r, bool fHigherFirst) {
  const auto it = std::find_if(list.begin(), list.end(),
                               [&](const Ranked& e) { return fHigherFirst ? e.key < r.key : e.key > r.key; });
  if (it == list.end() && list.size() >= cMax) return;
  list.insert(it, r);
  if (list.size() > cMax) list.pop_back();
}

size_t CListRows() {
  return us.nAtlasRows <= 0 || us.nAtlasRows > cAtlasListMax ? cAtlasListMax : static_cast<size_t>(us.nAtlasRows);
}

std::vector<Ranked> BestMatches(std::string_view query, size_t cMax) {
  const AtlasQuery q = ParseQuery(query);
  std::vector<Ranked> list;
  for (size_t i = 0; i < rgAtlas.size(); i++) {
    const int score = NScoreCity(q, rgAtlas[i]);
    if (score > 0) InsertRanked(list, cMax, {static_cast<int>(i), score}, true);
  }
  return list;
}

}  // namespace

int FLoadAtlas(FILE* file, int n) {
  rgAtlas.clear();
  rgCells.clear();
  is.nAtlasRows = 0;
  fAtlasTried = true;
  fAtlasLoaded = false;
  if (n < 0) return FFail("Atlas error: %d cities cannot be loaded.\n", n);
  // The count comes from the file: the list grows with the rows really read, so a wrong count cannot claim memory.
  rgAtlas.reserve(std::min(n, cAtlasReserveMax));
  std::string row;
  int iZonePrev = -1;
  for (int i = 0; i < n; i++) {
    if (!FReadDataRow(file, row)) return FFail("Atlas error: The file ends before city %d of %d.\n", i, n);
    AtlasCity city;
    if (!FParseCity(row, i, iZonePrev, &city)) return 0;
    iZonePrev = city.iZone;
    rgAtlas.push_back(std::move(city));
  }
  is.nAtlasRows = n;
  fAtlasLoaded = true;
  return 1;
}

bool FEnsureAtlas() {
  if (!fAtlasTried) {
    FRunDataFile(szAtlasFile);
    fAtlasTried = true;
  }
  return fAtlasLoaded;
}

std::string SzCity(int row) {
  if (row < 0 || row >= static_cast<int>(rgAtlas.size())) return std::string();
  const AtlasCity& city = rgAtlas[row];
  std::string sz = city.szName + ", ";
  if (city.iRegion >= 0)
    sz += std::string(city.iCountry == icnUS ? rgcnus[city.iRegion].szCode : rgcnca[city.iRegion].szCode) + ", ";
  sz += city.iCountry == icnUS ? "USA" : rgcnew[city.iCountry].szName;
  return sz;
}

std::vector<AtlasMatch> AtlasMatches(std::string_view query, size_t cMax) {
  std::vector<AtlasMatch> matches;
  for (const Ranked& r : BestMatches(query, cMax)) matches.push_back({r.row, r.key});
  return matches;
}

int IAtlasLookup(std::string_view query) {
  if (!FEnsureAtlas()) return -1;
  const std::vector<Ranked> list = BestMatches(query, 1);
  return list.empty() ? -1 : list[0].row;
}

void ApplyAtlasCity(int row, ChartInfo* pci) {
  if (row < 0 || row >= static_cast<int>(rgAtlas.size())) return;
  const AtlasCity& city = rgAtlas[row];
  if (FEnsureTimezoneChanges()) pci->rZone = ZondefFromIzn(city.iZone);
  pci->rLongitude = city.rLongitude;
  pci->rLatitude = city.rLatitude;
  pci->szPlace = SzCity(row);
}

int DisplayAtlasLookup(const char* szQuery, int /*nUnused*/, int* pRow) {
  if (!FEnsureAtlas()) return 0;
  const std::string_view query = szQuery != nullptr ? szQuery : "";
  if (pRow != nullptr) {
    const int row = IAtlasLookup(query);
    if (row < 0) return 0;
    ApplyAtlasCity(row, &ciCore);
    *pRow = row;
    return 1;
  }
  const std::vector<Ranked> list = BestMatches(query, CListRows());
  const bool fZones = FEnsureTimezoneChanges();
  PrintAtlasMatchHeader(std::string(query));
  if (list.empty()) PrintAtlasNoMatch();
  for (size_t i = 0; i < list.size(); i++) {
    const AtlasCity& city = rgAtlas[list[i].row];
    PrintAtlasRow(static_cast<int>(i) + 1, -1, SzCity(list[i].row), city.rLongitude, city.rLatitude,
                  fZones ? ZondefFromIzn(city.iZone) : rUnset);
  }
  return 1;
}

int DisplayAtlasNearby(double rLongitude, double rLatitude, int /*nUnused*/, int* /*pUnused*/, int fCrossing) {
  if (!FEnsureAtlas()) return 0;
  const double rUnit = (us.fMetricUnits ? rKmEarth : rMiEarth) / 360.0;
  const size_t cMax = CListRows();
  std::vector<Ranked> list;
  const auto consider = [&](size_t i) {
    const AtlasCity& city = rgAtlas[i];
    // The distance is at least the difference in latitude: most rows need no trigonometry. A crossing lists
    // only the cities within its distance.
    const double rAtLeast = std::fabs(city.rLatitude - rLatitude) * rUnit * (1.0 - 1e-9);
    if (fCrossing && rAtLeast >= us.nAstroCrossDist) return;
    if (list.size() >= cMax && rAtLeast >= list.back().key) return;
    const double rDist = SphDistance(city.rLongitude, city.rLatitude, rLongitude, rLatitude) * rUnit;
    InsertRanked(list, cMax, {static_cast<int>(i), static_cast<int>(rDist)}, false);
  };
  if (fCrossing) {
    // Only the cells round the crossing can hold cities within its distance; they are taken in atlas order.
    for (const int i : RowsNear(rLongitude, rLatitude, us.nAstroCrossDist / rUnit)) consider(static_cast<size_t>(i));
  } else {
    for (size_t i = 0; i < rgAtlas.size(); i++) consider(i);
  }
  const bool fZones = !fCrossing && FEnsureTimezoneChanges();
  if (!fCrossing) PrintAtlasNearbyHeader(rLongitude, rLatitude);
  for (size_t i = 0; i < list.size(); i++) {
    if (fCrossing && list[i].key >= us.nAstroCrossDist) break;
    const AtlasCity& city = rgAtlas[list[i].row];
    PrintAtlasRow(static_cast<int>(i) + 1, list[i].key, SzCity(list[i].row), city.rLongitude, city.rLatitude,
                  fZones ? ZondefFromIzn(city.iZone) : rUnset);
  }
  return 1;
}
