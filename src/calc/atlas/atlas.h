// The atlas: cities with their position, country (and state or province in the United States and Canada) and
// time zone, loaded from the switch file "atlas.kr" on first need, largest population first.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/records.h"

struct AtlasCity {
  double rLongitude = 0.0;  // Degrees, west positive.
  double rLatitude = 0.0;   // Degrees, north positive.
  int16_t iCountry = 0;     // Index in rgcnew.
  int16_t iRegion = -1;     // Index in rgcnus or rgcnca for the United States and Canada, else -1.
  int16_t iZone = 0;        // Index in rgszzn.
  std::string szName;       // At most 53 characters.
};

inline constexpr size_t cchCityNameMax = 53;
inline constexpr int cAtlasListMax = 200;  // Longest list of matches or nearby cities.

extern std::vector<AtlasCity> rgAtlas;  // Every one of the is.nAtlasRows rows, once FEnsureAtlas has parsed them.

// The -YY switch: reads n rows from the switch file being run. 1, or 0 after an error message; a failed load
// leaves no rows. The rows are parsed when they are first needed, and a bad row then fails the atlas the same way.
int FLoadAtlas(FILE* file, int n);

// True when the atlas is loaded, running "atlas.kr" on first need, and every row is parsed into rgAtlas; for
// the lists and maps that go through all cities.
bool FEnsureAtlas();

// One row of the atlas, parsed on first need; null when there is no such row or it is bad (which fails the
// atlas after its message). Serves the rows that a lookup returns without parsing all others.
const AtlasCity* PAtlasCity(int row);

// "name, region code, USA" or "name, country".
std::string SzCity(int row);

struct AtlasMatch {
  int row;
  int score;
};

// The rows that match a query "city[, region][, country]", best first and of equal scores in atlas order, at
// most cMax of them; changes nothing.
std::vector<AtlasMatch> AtlasMatches(std::string_view query, size_t cMax);

// The best-matching row for a query "city[, region][, country]", or -1; changes nothing.
int IAtlasLookup(std::string_view query);

// Sets a chart's longitude, latitude and place from a row, and its zone to the zone's present standard offset
// when the time-zone database is available.
void ApplyAtlasCity(int row, ChartInfo* pci);

// With pRow null: lists the best matches of the query. With pRow: sets ciCore from the best match and puts its
// row in *pRow, printing nothing. 0 when the atlas cannot be loaded or, in the lookup form, nothing matches.
int DisplayAtlasLookup(const char* szQuery, int nUnused, int* pRow);

// Lists the cities nearest a point (longitude west positive). The crossing form prints no header and no zones
// and stops at the distance us.nAstroCrossDist.
int DisplayAtlasNearby(double rLongitude, double rLatitude, int nUnused, int* pUnused, int fCrossing);
