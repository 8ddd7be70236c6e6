// True-colour bitmaps (the chart canvas and the pictures read from BMP files), the pixel access of the chart
// canvas in either kind, and the Windows BMP reader and writers. Colour values are 0x00BBGGRR.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "graphics/records.h"

inline constexpr int cBmpSideMax = 65535;

// Sizes a bitmap; pixels are not cleared. The same size changes nothing. 0 after an error message.
bool FAllocateBmp(Bitmap& bmp, int w, int h);
void FreeBmp(Bitmap& bmp);

// One pixel of a bitmap. The caller keeps (x, y) inside.
void BmpSetXY(Bitmap& bmp, int x, int y, int kv);
int BmpGetXY(const Bitmap& bmp, int x, int y);
void BmpSetAll(Bitmap& bmp, int kv);
// Copies the source rectangle scaled into the destination rectangle; destination pixels outside the
// destination bitmap and source pixels outside the source are skipped.
void BmpCopyBlock(const Bitmap& src, int x1, int y1, int x2, int y2, Bitmap& dst, int X1, int Y1, int X2, int Y2);
void BmpCopyBlock2(const Bitmap& src, double x1, double y1, double x2, double y2, Bitmap& dst, int X1, int Y1, int X2,
                   int Y2);

// The chart canvas of the bitmap device: a colour value on the true-colour canvas, a palette index on the
// palette canvas. Points outside the allocated canvas are ignored (read as 0).
void SetXY(int x, int y, int kv);
int GetXY(int x, int y);
// A canvas pixel as a palette index; a true-colour pixel reads 15 when any of its bytes is nonzero, else 0.
int BmGetXY(int x, int y);
// Sets one row span [x1, x2] of the canvas to the current pen, clipped to the canvas.
void CanvasFillSpan(int y, int x1, int x2, int k);
// The canvas row y as BmGetXY reads it, one palette index a pixel.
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
