/*
 * Keeps a chart as signed 16-bit words, low byte first, in gi.pDeviceBuffer and turns them into
 * text lines at the end. WireBegin resets the write position, the segment count and the last
 * colour; spots, octahedrons and stars then go through WireLine, which appends words with WireNum.
 * WriteWire walks the words up to gi.pWireWrite. Once gi.fWireOverflow is set, nothing more is
 * stored or written until the next WireBegin.
 */
#include "graphics/devices/wire.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "calc/swiss/extra_lib.h"
#include "core/model/tables.h"
#include "core/text/messages.h"
#include "graphics/glyphs/draw.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

constexpr int wColorRecord = -32768;  // Marks a colour record: the next word is the colour index.
constexpr int wCoordMax = 32767;      // Coordinates lie within -32767..32767.
constexpr int cSegmentWords = 6;
constexpr int kOrange = 3;
constexpr int kGrayDimmest = 32;  // Gray levels of stars by magnitude.
constexpr int kGrayBrightest = 255;
constexpr double rMagBrightest = -1.46;  // Sirius.
constexpr double rMagRange = 7.0;
constexpr int cGrayRange = 224;

size_t CapacityBytes() {
  return std::min<size_t>(gi.pDeviceBuffer.size(), gi.nWireCapacity > 0 ? static_cast<size_t>(gi.nWireCapacity) : 0);
}

// The cast brings the sign back: bytes 0xFF 0xFF make 65535, which reads as -1. The caller must
// make sure that ib + 1 is still inside the buffer.
int16_t WordAt(size_t ib) {
  return static_cast<int16_t>(gi.pDeviceBuffer[ib] | gi.pDeviceBuffer[ib + 1] << 8);
}

bool FFits(int c) {
  return c >= -wCoordMax && c <= wCoordMax;
}

void WriteColorLine(FILE* file, int k) {
  // Star grays are at least kGrayDimmest (32), so they cannot clash with the palette indices up to
  // 15.
  if (k > 15) {
    std::fprintf(file, "GrayN %d\n", gs.fReverseColors ? 255 - k : k);
    return;
  }
  k = std::clamp(k, 0, cPalette - 1);
  int kv = rgbbmp[k];
  if (kv != rgbbmpDef[k])
    std::fprintf(file, "Rgb %d %d %d\n", kv & 0xFF, (kv >> 8) & 0xFF, (kv >> 16) & 0xFF);
  else if (k == kOrange)
    std::fprintf(file, "Maize\n");
  else
    std::fprintf(file, "%s\n", szColor[k]);
}

}  // namespace

bool FWireOverflow() {
  return gi.fWireOverflow;
}

void WireBegin() {
  gi.fWireOverflow = false;
  gi.pWireWrite = 0;
  gi.nWireSegments = 0;
  gi.kWireColor = -1;
  gi.nWireDepth = 0;
}

void WireNum(int n) {
  // After the first failure later calls end here, so the error message appears once a chart.
  if (gi.fWireOverflow) return;
  if (gi.pWireWrite + 2 > CapacityBytes()) {
    gi.fWireOverflow = true;
    PrintErrorF("Wireframe would be more than %ld bytes.", static_cast<long>(gi.nWireCapacity));
    return;
  }
  gi.pDeviceBuffer[gi.pWireWrite] = static_cast<uint8_t>(n & 0xFF);
  gi.pDeviceBuffer[gi.pWireWrite + 1] = static_cast<uint8_t>((n >> 8) & 0xFF);
  gi.pWireWrite += 2;
}

void WireLine(int x1, int y1, int z1, int x2, int y2, int z2) {
  // A segment with an end out of range is dropped whole, not clipped. This also keeps -32768 out
  // of the coordinates, so WriteWire can tell a colour record by its first word.
  if (!FFits(x1) || !FFits(y1) || !FFits(z1) || !FFits(x2) || !FFits(y2) || !FFits(z2)) return;
  if (gi.fWireOverflow) return;
  if (gi.kPen != gi.kWireColor) {
    WireNum(wColorRecord);
    WireNum(gi.kPen);
    gi.kWireColor = gi.kPen;
  }
  for (int w : {x1, y1, z1, x2, y2, z2}) WireNum(w);
  if (!gi.fWireOverflow) gi.nWireSegments++;
}

void WireSpot(int x, int y, int z) {
  WireLine(x - 1, y, z, x + 1, y, z);
  WireLine(x, y - 1, z, x, y + 1, z);
  WireLine(x, y, z - 1, x, y, z + 1);
}

// Twelve edges: each corner of the square at height z joins both tips and the next corner, and the
// modulo closes the square.
void WireOctahedron(int x, int y, int z, int r) {
  const int corners[4][2] = {{x - r, y - r}, {x + r, y - r}, {x + r, y + r}, {x - r, y + r}};
  for (int i = 0; i < 4; i++) {
    int cx = corners[i][0], cy = corners[i][1];
    WireLine(cx, cy, z, x, y, z - r);
    WireLine(cx, cy, z, x, y, z + r);
    WireLine(cx, cy, z, corners[(i + 1) % 4][0], corners[(i + 1) % 4][1], z);
  }
}

void WireStar(int x, int y, int z, const ExtraStar* star) {
  if (star == nullptr) return;
  if (gs.fColorGraphics) {
    int k = star->kiColor;
    if (k < 0) {
      // Brighter stars get higher levels: magnitude 0 gives 46.72, so gray 255 - 46 = 209;
      // magnitude 6 gives 17, raised to 32.
      double level = (star->rMagnitude - rMagBrightest) / rMagRange * cGrayRange;
      level = std::isfinite(level) ? std::clamp(level, 0.0, static_cast<double>(kGrayBrightest)) : kGrayBrightest;
      k = std::clamp(kGrayBrightest - static_cast<int>(level), kGrayDimmest, kGrayBrightest);
    }
    DrawColor(k);
  }
  if (gs.nStarMarks & 1)
    WireOctahedron(x, y, z, 3 * gi.nUnitsPerPixel);
  else
    WireSpot(x, y, z);
  if (gs.fObjectLabels && gs.nStarMarks > 1) {
    gi.nWireDepth = z + 8 * gi.nUnitsPerPixel;
    DrawSz(star->szDisplay, x, y, 0);
  }
}

void WriteWire(FILE* file) {
  if (file == nullptr || gi.fWireOverflow) return;
  std::fprintf(file, "TW#\n%d\n", gi.nWireSegments);
  std::string sz;
  for (size_t ib = 0; ib + 2 <= gi.pWireWrite;) {
    if (WordAt(ib) == wColorRecord && ib + 4 <= gi.pWireWrite) {
      if (gs.fColorGraphics) WriteColorLine(file, WordAt(ib + 2));
      ib += 4;
      continue;
    }
    // A segment takes 12 bytes; a shorter rest ends the walk.
    if (ib + 2 * cSegmentWords > gi.pWireWrite) break;
    std::fprintf(file, "%d %d %d %d %d %d\n", WordAt(ib), WordAt(ib + 2), WordAt(ib + 4), WordAt(ib + 6),
                 WordAt(ib + 8), WordAt(ib + 10));
    ib += 2 * cSegmentWords;
  }
}
