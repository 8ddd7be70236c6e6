// True-colour bitmaps (the chart canvas and the pictures read from BMP files), the pixel access of the chart
// canvas in either kind, and the Windows BMP reader and writers. Colour values are 0x00BBGGRR.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "graphics/records.h"

inline constexpr int cBmpSideMax = 65535;
inline constexpr int cbBmpPixel = 3;  // Bytes of one true-colour pixel: blue, green, red.

// Bytes of one bitmap row, padded to whole 32-bit words.
inline size_t BmpRowBytes(const Bitmap& bmp) {
  return static_cast<size_t>(bmp.nRowWords) * 4;
}
// The first byte of pixel (x, y); the caller keeps it inside.
inline uint8_t* BmpPixelAt(Bitmap& bmp, int x, int y) {
  return bmp.pbPixels.data() + static_cast<size_t>(y) * BmpRowBytes(bmp) + static_cast<size_t>(x) * cbBmpPixel;
}
inline const uint8_t* BmpPixelAt(const Bitmap& bmp, int x, int y) {
  return bmp.pbPixels.data() + static_cast<size_t>(y) * BmpRowBytes(bmp) + static_cast<size_t>(x) * cbBmpPixel;
}

// A palette index in a row of 4-bit pixels, two a byte, even x in the high nibble.
inline int NibbleGet(const uint8_t* row, int x) {
  return (x & 1) ? (row[x / 2] & 15) : (row[x / 2] >> 4);
}
inline void NibbleSet(uint8_t* row, int x, int k) {
  uint8_t& b = row[x / 2];
  b = (x & 1) ? static_cast<uint8_t>((b & 0xF0) | (k & 15)) : static_cast<uint8_t>((b & 0x0F) | (k & 15) << 4);
}

// Sizes a bitmap; pixels are not cleared. The same size changes nothing. 0 after an error message.
bool FAllocateBmp(Bitmap& bmp, int w, int h);
void FreeBmp(Bitmap& bmp);

// One pixel of a bitmap. The caller keeps (x, y) inside.
void BmpSetXY(Bitmap& bmp, int x, int y, int kv);
int BmpGetXY(const Bitmap& bmp, int x, int y);
void BmpSetAll(Bitmap& bmp, int kv);

// The chart canvas of the bitmap device: a colour value on the true-colour canvas, a palette index on the
// palette canvas. Points outside the allocated canvas are ignored (read as 0).
void SetXY(int x, int y, int kv);
int GetXY(int x, int y);
// Sets one row span [x1, x2] of the canvas to the current pen, clipped to the canvas.
void CanvasFillSpan(int y, int x1, int x2, int k);
// The canvas row y, one palette index a pixel; a true-colour pixel reads 15 when any of its bytes is nonzero, else 0.
void CanvasRowIndexes(int y, std::vector<uint8_t>& rgIndex);

// Allocates the palette canvas (4-bit indices, two pixels a byte, even x in the high nibble) of w by h.
bool FAllocatePaletteCanvas(int w, int h);

// Reads a Windows BMP file (4, 8, 16, 24 or 32 bits, uncompressed or with bit masks). 0 after an error message.
bool FReadBmp(Bitmap& bmp, FILE* file);
// Finds the file by the program's search order, reads it and closes it.
bool FLoadBmp(const char* name, Bitmap& bmp);
// A 24-bit BMP file of the bitmap.
void WriteBmp2(const Bitmap& bmp, FILE* file);
// The palette canvas as a 4-bit file (colour) or a 1-bit file (monochrome: any nonzero index is white).
void WriteBmp(FILE* file);
