#include "calc/atlas/atlas.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_map>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The rows are kept as read, and each is parsed when it is first needed: a lookup by name parses only the rows
// whose name holds the city part, while nearby lists and maps parse every row (into rgAtlas) once.
void* pAtlasMap = nullptr;  // The file mapped into memory, when the section was read from a file...
size_t cbAtlasMap = 0;
std::string szAtlasLines;        // ... or its rows read line by line from any other stream.
std::string_view svAtlas;        // The lines of the section, in one of the two.
std::vector<uint32_t> rgichRow;  // Where each row begins in svAtlas, made on first need; one more entry holds the
                                 // length.
std::vector<int16_t> rgiznRow;   // The zone of each row once known (a row with an empty zone field takes that of
                                 // the row before), else iznUnknown; made on first need.
std::unordered_map<int, AtlasCity> mpRowCity;  // Rows parsed one at a time, while rgAtlas is not filled.
bool fAtlasRowsParsed = false;                 // rgAtlas holds every row.
constexpr int16_t iznUnknown = -1;
constexpr size_t cchLineKept = cchRowMax + 1;  // What the line reader keeps of a line before the row is cut.
constexpr size_t cchAtlasMax = std::numeric_limits<uint32_t>::max() - cchLineKept;
constexpr int nRowsSingly = 8;  // When more than the n-th part of the rows are asked one at a time, all are parsed.

void ReleaseAtlasText();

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
  ReleaseAtlasText();
  fAtlasRowsParsed = false;
  fAtlasLoaded = false;
  is.nAtlasRows = 0;
  return false;
}

// A line as a row: what the line reader keeps of it (up to a NUL byte), without trailing line ends and blanks,
// at most cchRowMax characters. Empty for a blank line.
std::string_view RowOfLine(std::string_view line) {
  line = line.substr(0, cchLineKept);
  line = line.substr(0, line.find('\0'));
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
  return line.substr(0, cchRowMax);
}

// True when a line of svAtlas begins a row: it is not blank.
bool FRowAt(size_t ichLine) {
  const char ch = svAtlas[ichLine];
  if (ch == '\n') return false;
  if (static_cast<unsigned char>(ch) > ' ') return true;
  const size_t ichNl = svAtlas.find('\n', ichLine);
  return !RowOfLine(svAtlas.substr(ichLine, ichNl == std::string_view::npos ? ichNl : ichNl - ichLine)).empty();
}

#if defined(__SSE2__)
// The 64 bytes at pch as bits, set where test finds them.
template <typename Test>
uint64_t MaskOf64(const char* pch, Test test) {
  uint64_t m = 0;
  for (int k = 0; k < 4; k++) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pch + 16 * k));
    m |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(test(x)))) << (16 * k);
  }
  return m;
}
#endif

// The number of bits set.
size_t CBits(uint64_t m) {
  m = m - ((m >> 1) & 0x5555555555555555u);
  m = (m & 0x3333333333333333u) + ((m >> 2) & 0x3333333333333333u);
  m = (m + (m >> 4)) & 0x0f0f0f0f0f0f0f0fu;
  return static_cast<size_t>((m * 0x0101010101010101u) >> 56);
}

struct RowCount {
  size_t cRow = 0;
  size_t ichStop = std::string_view::npos;
};

char ChLowerAscii(char ch) {
  return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + ('a' - 'A')) : ch;
}
char ChUpperAscii(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - ('a' - 'A')) : ch;
}

// Letters from the rarest in place names to the most common.
constexpr std::string_view szLettersRareFirst = "qxjfwzvypkbmdchgutslroinea";

// The place in a lower-case needle of its rarest letter (its first character when it holds no letter).
size_t IchRarest(std::string_view lower) {
  size_t ichBest = 0, nBest = std::string_view::npos;
  for (size_t i = 0; i < lower.size(); i++) {
    const size_t n = szLettersRareFirst.find(lower[i]);
    if (n < nBest) {
      nBest = n;
      ichBest = i;
    }
  }
  return ichBest;
}

// True when text holds the lower-case needle at ich, without regard to case.
bool FNeedleAt(std::string_view text, size_t ich, std::string_view lower) {
  if (ich > text.size() || text.size() - ich < lower.size()) return false;
  for (size_t j = 0; j < lower.size(); j++)
    if (ChLowerAscii(text[ich + j]) != lower[j]) return false;
  return true;
}

// The rows that hold a city part, found while the rows are counted: the lookup that loads the atlas asks for
// its own city part, so that the text is read once for both.
struct RowHit {
  size_t row;
  size_t ichLine;
};
struct RowSearch {
  std::string lower;  // The city part in lower case.
  size_t ichAnchor = 0;
  char chLower = 0, chUpper = 0;
  mutable std::vector<RowHit> rghit;
  explicit RowSearch(std::string_view sz)
      : lower(sz), ichAnchor(IchRarest(sz)), chLower(sz[ichAnchor]), chUpper(ChUpperAscii(chLower)) {}
  // At a byte that is the needle's rarest letter, of the row cRow - 1 that begins at ichLine (npos: no row).
  void Note(size_t ich, size_t ichLine, size_t cRow) const {
    if (ichLine == std::string_view::npos || ich < ichLine + ichAnchor) return;
    if (!rghit.empty() && rghit.back().ichLine == ichLine) return;
    if (FNeedleAt(svAtlas, ich - ichAnchor, lower)) rghit.push_back({cRow - 1, ichLine});
  }
};
// The first place from ich on where text holds a lower-case needle, without regard to case; npos when none.
// Only the places of the needle's rarest letter, in either case, are compared whole.
size_t IchFindNoCase(std::string_view text, size_t ich, std::string_view lower) {
  const size_t cch = lower.size();
  if (cch == 0 || cch > text.size() || ich > text.size() - cch) return std::string_view::npos;
  const size_t ichLast = text.size() - cch;
  const char* pch = text.data();
  const size_t ichAnchor = IchRarest(lower);
  const char chLower = lower[ichAnchor], chUpper = ChUpperAscii(chLower);
  const char* pchEnd = pch + ichLast + ichAnchor + 1;  // Past the last place the anchor can stand.
  const auto next = [&](const char* pFrom, char ch) {
    const void* p = pFrom < pchEnd ? std::memchr(pFrom, ch, static_cast<size_t>(pchEnd - pFrom)) : nullptr;
    return p == nullptr ? pchEnd : static_cast<const char*>(p);
  };
  const char* pLower = next(pch + ich + ichAnchor, chLower);
  const char* pUpper = chUpper == chLower ? pchEnd : next(pch + ich + ichAnchor, chUpper);
  for (;;) {
    const char* p = std::min(pLower, pUpper);
    if (p == pchEnd) return std::string_view::npos;
    const size_t i = static_cast<size_t>(p - pch) - ichAnchor;
    size_t j = 0;
    while (j < cch && ChLowerAscii(pch[i + j]) == lower[j]) j++;
    if (j == cch) return i;
    if (p == pLower)
      pLower = next(p + 1, chLower);
    else
      pUpper = next(p + 1, chUpper);
  }
}

std::string szLoadCity;                  // The city part of the lookup that loads the atlas.
std::unique_ptr<RowSearch> psearchLoad;  // What the load found for it.

void ReleaseAtlasText() {
  if (pAtlasMap != nullptr) munmap(pAtlasMap, cbAtlasMap);
  pAtlasMap = nullptr;
  cbAtlasMap = 0;
  szAtlasLines.clear();
  svAtlas = {};
  rgichRow.clear();
  rgiznRow.clear();
  mpRowCity.clear();
  psearchLoad.reset();
}

// The rows that begin at the line starts in [ich, ichTo) of svAtlas (ich a line start), counted up to cStop:
// their number, and where the cStop-th begins (npos when fewer do). Where the processor can, 64 bytes are looked
// at a time; only the lines that begin with a blank or control byte are looked at closer.
RowCount CountRows(size_t ich, size_t ichTo, size_t cStop, const RowSearch* psearch = nullptr) {
  RowCount rc;
  size_t ichCur = std::string_view::npos;  // The line start last passed, when it begins a row.
  const auto FStopAt = [&](size_t ichLine) {
    if (!FRowAt(ichLine)) {
      ichCur = std::string_view::npos;
      return false;
    }
    ichCur = ichLine;
    return ++rc.cRow == cStop;
  };
  const auto Anchor = [&](size_t ichAnchor) { psearch->Note(ichAnchor, ichCur, rc.cRow); };
  if (ich >= ichTo || cStop == 0) return rc;
  const char* pch = svAtlas.data();
  if (ich == 0) {
    if (FStopAt(0)) return {rc.cRow, 0};
    if (psearch != nullptr && (pch[0] == psearch->chLower || pch[0] == psearch->chUpper)) Anchor(0);
    ich = 1;
  }
  // The line starts in [ich, ichTo) follow the line ends in [ich - 1, ichTo - 1).
  size_t i = ich - 1;
  const size_t iEnd = ichTo - 1;
#if defined(__SSE2__)
  const __m128i vNl = _mm_set1_epi8('\n'), vBlank = _mm_set1_epi8(' ');
  const __m128i vLower = _mm_set1_epi8(psearch != nullptr ? psearch->chLower : '\n');
  const __m128i vUpper = _mm_set1_epi8(psearch != nullptr ? psearch->chUpper : '\n');
  const auto MaskOf = [&](size_t at, auto test) { return MaskOf64(pch + at, test); };
  const auto FNewline = [&](__m128i x) { return _mm_cmpeq_epi8(x, vNl); };
  const auto FLow = [&](__m128i x) { return _mm_cmpeq_epi8(_mm_min_epu8(x, vBlank), x); };
  const auto FAnchor = [&](__m128i x) { return _mm_or_si128(_mm_cmpeq_epi8(x, vLower), _mm_cmpeq_epi8(x, vUpper)); };
  for (; i + 64 <= iEnd && i + 65 <= svAtlas.size(); i += 64) {
    const uint64_t mNl = MaskOf(i, FNewline);
    // Bit k: a line end at i + k, so a line start at i + k + 1; the rarest letter of the search at i + k + 1.
    const uint64_t mAnchor = psearch != nullptr ? MaskOf(i + 1, FAnchor) : 0;
    if (mNl == 0 && mAnchor == 0) continue;
    const size_t cNl = CBits(mNl);
    // The bytes that follow the line ends: the low bytes of this block one place on, and the first of the next.
    const uint64_t mLowNext =
        (MaskOf(i, FLow) >> 1) | (static_cast<uint64_t>(static_cast<unsigned char>(pch[i + 64]) <= ' ') << 63);
    if (mAnchor == 0 && (mNl & mLowNext) == 0 && rc.cRow + cNl < cStop) {
      rc.cRow += cNl;
      ichCur = i + static_cast<size_t>(63 - __builtin_clzll(mNl)) + 1;
      continue;
    }
    for (uint64_t m = mNl | mAnchor; m != 0; m &= m - 1) {
      const size_t k = static_cast<size_t>(__builtin_ctzll(m));
      if ((mNl >> k & 1) != 0 && FStopAt(i + k + 1)) return {rc.cRow, i + k + 1};
      if ((mAnchor >> k & 1) != 0) Anchor(i + k + 1);
    }
  }
#endif
  for (; i < iEnd; i++) {
    if (pch[i] == '\n' && FStopAt(i + 1)) return {rc.cRow, i + 1};
    if (psearch != nullptr && (pch[i + 1] == psearch->chLower || pch[i + 1] == psearch->chUpper)) Anchor(i + 1);
  }
  return rc;
}

// The end of the line that begins at ichLine, after its line end.
size_t IchNextLine(size_t ichLine) {
  const size_t ichNl = svAtlas.find('\n', ichLine);
  return ichNl == std::string_view::npos ? svAtlas.size() : ichNl + 1;
}

// The text of the row that begins at ichLine.
std::string_view RowTextAt(size_t ichLine) {
  return RowOfLine(svAtlas.substr(ichLine, IchNextLine(ichLine) - ichLine));
}

// Where every row begins, for the rows asked by number.
void EnsureRowStarts() {
  const size_t cRow = static_cast<size_t>(is.nAtlasRows);
  if (rgichRow.size() == cRow + 1) return;
  rgichRow.clear();
  rgichRow.reserve(cRow + 1);
  for (size_t ich = 0; rgichRow.size() < cRow && ich < svAtlas.size(); ich = IchNextLine(ich))
    if (FRowAt(ich)) rgichRow.push_back(static_cast<uint32_t>(ich));
  rgichRow.push_back(static_cast<uint32_t>(svAtlas.size()));
}

// The bytes of a file from the stream's position to its end, when the stream is a file that can be read so.
size_t CchRestOfFile(FILE* file, long* ppos) {
  struct stat st;
  const int fd = fileno(file);
  *ppos = std::ftell(file);
  if (*ppos < 0 || fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= *ppos) return 0;
  return static_cast<size_t>(st.st_size - *ppos);
}

// Reads the n rows of a section. The rest of a file is mapped into memory and the stream put back to the end of
// the last row, so that the switch file goes on after the section; any other stream is read line by line. False
// when the file ends first; *pcRow then holds the rows found.
bool FReadRows(FILE* file, size_t n, size_t* pcRow) {
  ReleaseAtlasText();
  *pcRow = 0;
  if (n == 0) return true;
  long pos = 0;
  const size_t cchRest = std::min(CchRestOfFile(file, &pos), cchAtlasMax);
  void* p = cchRest == 0 ? MAP_FAILED
                         : mmap(nullptr, cchRest + static_cast<size_t>(pos), PROT_READ, MAP_PRIVATE | MAP_POPULATE,
                                fileno(file), 0);
  if (p != MAP_FAILED) {
    pAtlasMap = p;
    cbAtlasMap = cchRest + static_cast<size_t>(pos);
    svAtlas = std::string_view(static_cast<const char*>(p) + pos, cchRest);
    if (!szLoadCity.empty()) psearchLoad = std::make_unique<RowSearch>(szLoadCity);
    const RowCount rc = CountRows(0, svAtlas.size(), n, psearchLoad.get());
    *pcRow = rc.cRow;
    const size_t ichEnd = rc.ichStop == std::string_view::npos ? svAtlas.size() : IchNextLine(rc.ichStop);
    // The count stops at the start of the last row: the rest of it is searched here.
    if (psearchLoad != nullptr && rc.ichStop != std::string_view::npos &&
        IchFindNoCase(svAtlas.substr(0, ichEnd), rc.ichStop, psearchLoad->lower) != std::string_view::npos)
      psearchLoad->rghit.push_back({rc.cRow - 1, rc.ichStop});
    svAtlas = svAtlas.substr(0, ichEnd);
    std::fseek(file, pos + static_cast<long>(ichEnd), SEEK_SET);
    return rc.cRow >= n;
  }
  std::string row;
  while (*pcRow < n && szAtlasLines.size() < cchAtlasMax && FReadDataRow(file, row)) {
    szAtlasLines.append(row).push_back('\n');
    ++*pcRow;
  }
  svAtlas = szAtlasLines;
  return *pcRow >= n;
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

// The name field of a row, as kept: its fourth.
std::string_view NameField(std::string_view row) {
  size_t pos = 0;
  for (int i = 0; i < 3; i++) NextField(row, &pos);
  return NextField(row, &pos).substr(0, cchCityNameMax);
}

// The zone field of a row: its fifth.
std::string_view ZoneField(std::string_view row) {
  size_t pos = 0;
  for (int i = 0; i < 4; i++) NextField(row, &pos);
  return NextField(row, &pos);
}

// The start of the row before the one that begins at ichLine (which is not the first).
size_t IchRowBefore(size_t ichLine) {
  do {
    const size_t ichNl = ichLine >= 2 ? svAtlas.rfind('\n', ichLine - 2) : std::string_view::npos;
    ichLine = ichNl == std::string_view::npos ? 0 : ichNl + 1;
  } while (ichLine > 0 && !FRowAt(ichLine));
  return ichLine;
}

// The zone that row n (beginning at ichLine) takes for an empty zone field: that of the nearest row before it
// that names one, kept for every row passed on the way; -1 after the error message when there is none, or its
// name is unknown.
int IznBefore(int n, size_t ichLine) {
  if (rgiznRow.empty()) rgiznRow.assign(static_cast<size_t>(is.nAtlasRows), iznUnknown);
  int i = n - 1;
  std::string_view zone;
  for (; i >= 0; i--) {
    if (rgiznRow[static_cast<size_t>(i)] != iznUnknown) break;
    ichLine = IchRowBefore(ichLine);
    zone = ZoneField(RowTextAt(ichLine));
    if (!zone.empty()) break;
  }
  if (i < 0) {
    FFail("Atlas error: City %d in unknown time zone: '%s'\n", 0, "");
    return -1;
  }
  int iZone = rgiznRow[static_cast<size_t>(i)];
  if (iZone == iznUnknown) {
    iZone = IznFromName(zone);
    if (iZone < 0) {
      FFail("Atlas error: City %d in unknown time zone: '%.*s'\n", i, static_cast<int>(zone.size()), zone.data());
      return -1;
    }
  }
  for (; i < n; i++) rgiznRow[static_cast<size_t>(i)] = static_cast<int16_t>(iZone);
  return iZone;
}

constexpr int iznLookBack = -2;  // The zone of the row before is not known: look for it.

// Parses row n, which begins at ichLine; an empty zone field takes iZonePrev, or, with iznLookBack, the zone
// of the rows before.
bool FParseCity(size_t ichLine, int n, int iZonePrev, AtlasCity* city) {
  const std::string_view row = RowTextAt(ichLine);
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
  if (zone.empty() && iZonePrev == iznLookBack) {
    iZonePrev = IznBefore(n, ichLine);
    if (iZonePrev < 0) return false;
  }
  const int iZone = zone.empty() ? iZonePrev : IznFromName(zone);
  if (iZone < 0)
    return FFail("Atlas error: City %d in unknown time zone: '%.*s'\n", n, static_cast<int>(zone.size()), zone.data());
  city->iZone = static_cast<int16_t>(iZone);
  if (!rgiznRow.empty()) rgiznRow[static_cast<size_t>(n)] = city->iZone;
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

// Row n, which begins at ichLine, parsed on first need; null after the message when it is bad.
const AtlasCity* PCityAt(int n, size_t ichLine) {
  if (fAtlasRowsParsed) return &rgAtlas[static_cast<size_t>(n)];
  const auto it = mpRowCity.find(n);
  if (it != mpRowCity.end()) return &it->second;
  if (mpRowCity.size() > static_cast<size_t>(is.nAtlasRows / nRowsSingly))
    return FEnsureAtlas() ? &rgAtlas[static_cast<size_t>(n)] : nullptr;
  AtlasCity city;
  if (!FParseCity(ichLine, n, iznLookBack, &city)) return nullptr;
  return &mpRowCity.emplace(n, std::move(city)).first->second;
}

// Only a row whose name holds the city part can match it: the text is searched for the city part, and only the
// rows where it is found in the name are parsed and scored, in atlas order.
std::vector<Ranked> BestMatches(std::string_view query, size_t cMax) {
  const AtlasQuery q = ParseQuery(query);
  std::vector<Ranked> list;
  if (q.city.empty() || is.nAtlasRows <= 0) return list;
  const std::string_view needle = q.szCityLower;
  // A row whose text holds the city part: false when it is bad (the atlas is then gone).
  const auto FScoreRow = [&](size_t row, size_t ichLine) {
    if (IFindNoCase(NameField(RowTextAt(ichLine)), needle) == std::string_view::npos) return true;
    const AtlasCity* pcity = PCityAt(static_cast<int>(row), ichLine);
    if (pcity == nullptr) return false;
    const int score = NScoreCity(q, *pcity);
    if (score > 0) InsertRanked(list, cMax, {static_cast<int>(row), score}, true);
    return true;
  };
  if (psearchLoad != nullptr && psearchLoad->lower == needle) {
    const std::vector<RowHit> rghit = psearchLoad->rghit;
    for (const RowHit& hit : rghit)
      if (!FScoreRow(hit.row, hit.ichLine)) return {};
    return list;
  }
  size_t ich = 0;                         // Where the search goes on: a line start.
  size_t ichCounted = 0, cRowBefore = 0;  // The rows that begin before ichCounted, a line start.
  while (ich < svAtlas.size()) {
    const size_t ichHit = IchFindNoCase(svAtlas, ich, needle);
    if (ichHit == std::string_view::npos) break;
    const size_t ichNl = ichHit == 0 ? std::string_view::npos : svAtlas.rfind('\n', ichHit - 1);
    const size_t ichLine = std::max(ich, ichNl == std::string_view::npos ? 0 : ichNl + 1);
    ich = IchNextLine(ichLine);
    if (!FRowAt(ichLine)) continue;
    cRowBefore += CountRows(ichCounted, ichLine, std::numeric_limits<size_t>::max()).cRow;
    ichCounted = ichLine;
    if (cRowBefore >= static_cast<size_t>(is.nAtlasRows)) break;
    if (!FScoreRow(cRowBefore, ichLine)) return {};
  }
  return list;
}

// True when the atlas is loaded, running "atlas.kr" on first need; its rows may not be parsed yet.
bool FEnsureAtlasText() {
  if (!fAtlasTried) {
    FRunDataFile(szAtlasFile);
    fAtlasTried = true;
  }
  return fAtlasLoaded;
}

// The same for a lookup: a load that it causes finds the rows that hold its city part while it reads them.
bool FEnsureAtlasTextFor(std::string_view query) {
  szLoadCity = ParseQuery(query).szCityLower;
  const bool fLoaded = FEnsureAtlasText();
  szLoadCity.clear();
  return fLoaded;
}

}  // namespace

int FLoadAtlas(FILE* file, int n) {
  rgAtlas.clear();
  rgCells.clear();
  ReleaseAtlasText();
  fAtlasRowsParsed = false;
  is.nAtlasRows = 0;
  fAtlasTried = true;
  fAtlasLoaded = false;
  if (n < 0) return FFail("Atlas error: %d cities cannot be loaded.\n", n);
  size_t cRow = 0;
  if (!FReadRows(file, static_cast<size_t>(n), &cRow))
    return FFail("Atlas error: The file ends before city %d of %d.\n", static_cast<int>(cRow), n);
  is.nAtlasRows = n;
  fAtlasLoaded = true;
  return 1;
}

bool FEnsureAtlas() {
  if (!FEnsureAtlasText()) return false;
  if (fAtlasRowsParsed) return true;
  // The count comes from the file: the list grows with the rows really parsed.
  rgAtlas.clear();
  rgAtlas.reserve(std::min(is.nAtlasRows, cAtlasReserveMax));
  int iZonePrev = -1;
  for (size_t ich = 0; static_cast<int>(rgAtlas.size()) < is.nAtlasRows && ich < svAtlas.size();
       ich = IchNextLine(ich)) {
    if (!FRowAt(ich)) continue;
    AtlasCity city;
    if (!FParseCity(ich, static_cast<int>(rgAtlas.size()), iZonePrev, &city)) return false;
    iZonePrev = city.iZone;
    rgAtlas.push_back(std::move(city));
  }
  mpRowCity.clear();
  fAtlasRowsParsed = true;
  return true;
}

const AtlasCity* PAtlasCity(int row) {
  if (!fAtlasLoaded || row < 0 || row >= is.nAtlasRows) return nullptr;
  if (fAtlasRowsParsed) return &rgAtlas[static_cast<size_t>(row)];
  if (const auto it = mpRowCity.find(row); it != mpRowCity.end()) return &it->second;
  EnsureRowStarts();
  return PCityAt(row, rgichRow[static_cast<size_t>(row)]);
}

std::string SzCity(int row) {
  const AtlasCity* pcity = PAtlasCity(row);
  if (pcity == nullptr) return std::string();
  const AtlasCity& city = *pcity;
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
  if (!FEnsureAtlasTextFor(query)) return -1;
  const std::vector<Ranked> list = BestMatches(query, 1);
  return list.empty() ? -1 : list[0].row;
}

void ApplyAtlasCity(int row, ChartInfo* pci) {
  const AtlasCity* pcity = PAtlasCity(row);
  if (pcity == nullptr) return;
  const AtlasCity city = *pcity;
  if (FEnsureTimezoneChanges()) pci->rZone = ZondefFromIzn(city.iZone);
  pci->rLongitude = city.rLongitude;
  pci->rLatitude = city.rLatitude;
  pci->szPlace = SzCity(row);
}

int DisplayAtlasLookup(const char* szQuery, int /*nUnused*/, int* pRow) {
  const std::string_view query = szQuery != nullptr ? szQuery : "";
  if (!FEnsureAtlasTextFor(query)) return 0;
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
    const AtlasCity* pcity = PAtlasCity(list[i].row);
    if (pcity == nullptr) break;
    const AtlasCity& city = *pcity;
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
