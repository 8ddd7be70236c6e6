/*
 * Holds the pixel canvases and reads and writes Windows bitmap files. Drawing goes through SetXY,
 * GetXY and CanvasFillSpan, which clip to the canvas size in gi and choose between the 24-bit
 * canvas and the palette canvas with two pixels to a byte. FReadBmp takes its numbers through a
 * ByteReader, checks them against the file's real length, and only then allocates the bitmap and
 * converts each pixel to a colour. WriteBmp2 saves a 24-bit bitmap; WriteBmp saves the canvas in
 * 16 colours or in black and white.
 */
#include "graphics/bitmap.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/base/colors.h"
#include "core/files/file_search.h"
#include "core/text/alloc.h"
#include "core/text/messages.h"
#include "graphics/palette.h"

namespace {

constexpr int cbFileHeader = 14;
constexpr int cbInfoHeader = 40;
// The largest signed 32-bit number; it bounds the pixel bytes both when allocating and when
// reading.
constexpr int64_t cbBitmapMax = 0x7fffffff;
constexpr uint32_t cbHeaderMax = 65536;  // Far beyond the longest header a BMP file has.
constexpr int kMaskBit = 15;             // The index a true-colour pixel that is not black reads as.
constexpr int kPaletteMask = 15;
constexpr int compressNone = 0;
constexpr int compressMasks = 3;

void Put16(std::vector<uint8_t>& v, unsigned n) {
  v.push_back(n & 0xFF);
  v.push_back(n >> 8 & 0xFF);
}
void Put32(std::vector<uint8_t>& v, uint32_t n) {
  Put16(v, n & 0xFFFF);
  Put16(v, n >> 16);
}

// The 54-byte headers shared by every file written.
std::vector<uint8_t> BmpHeader(uint32_t cbFile, uint32_t offset, int w, int h, int bits) {
  std::vector<uint8_t> v = {'B', 'M'};
  Put32(v, cbFile);
  Put32(v, 0);
  Put32(v, offset);
  Put32(v, cbInfoHeader);
  Put32(v, static_cast<uint32_t>(w));
  Put32(v, static_cast<uint32_t>(h));
  Put16(v, 1);
  Put16(v, static_cast<unsigned>(bits));
  // Six zero fields complete the 54 bytes. They include the compression, where zero means none,
  // and the number of colours used, where zero means the full palette of the bit depth.
  for (int i = 0; i < 6; i++) Put32(v, 0);
  return v;
}

// The start of a file in memory, read from the file no further than asked for, with bounds-checked
// little-endian readers: a read past the end marks the file short.
struct ByteReader {
  FILE* file = nullptr;
  std::vector<uint8_t> rgb;
  size_t pos = 0;
  bool fShort = false;
  // Reads the file on until it holds cbEnd bytes, or to its end; false when it is shorter.
  bool FHave(size_t cbEnd) {
    uint8_t buf[65536];
    while (rgb.size() < cbEnd) {
      size_t cb = fread(buf, 1, std::min(sizeof buf, cbEnd - rgb.size()), file);
      // Zero bytes means the end of the file or a read error, and both count as too short.
      if (cb == 0) return false;
      rgb.insert(rgb.end(), buf, buf + cb);
    }
    return true;
  }
  // Reads cb bytes as one little-endian number; only the first four count (longer reads skip fields).
  uint32_t Read(int cb) {
    if (!FHave(pos + cb)) {
      fShort = true;
      // Moving to the end makes later reads fail too, and fShort stays set, so a caller can read
      // several fields and test it once.
      pos = rgb.size();
      return 0;
    }
    uint32_t n = 0;
    for (int i = 0; i < cb && i < 4; i++) n |= static_cast<uint32_t>(rgb[pos + i]) << (8 * i);
    pos += cb;
    return n;
  }
  void Skip(int cb) { Read(cb); }
};

bool FNotBitmap() {
  PrintError("This file does not look like a Windows bitmap.");
  return false;
}

// A channel of a masked 16- or 32-bit pixel, brought to 0..255.
int MaskedChannel(uint32_t v, uint32_t mask) {
  // An absent channel is 0; without this test the search below for the lowest set bit would not
  // end.
  if (mask == 0) return 0;
  int shift = 0;
  while (!(mask >> shift & 1)) shift++;
  uint32_t top = mask >> shift;
  // Scales with rounding, so that a full channel gives exactly 255. For mask 0xF800 and pixel
  // 0x8000, shift is 11, top is 31, and 16 * 255 + 15 divided by 31 gives 132. The product needs
  // 64 bits when the mask is wide.
  return static_cast<int>((static_cast<uint64_t>((v & mask) >> shift) * 255 + top / 2) / top);
}

struct BmpInfo {
  int w = 0, h = 0, bits = 0, compression = 0;
  bool fTopDown = false;
  uint32_t rgMask[3] = {0, 0, 0};  // Red, green, blue.
  std::array<int, 256> rgkv{};     // Palette of 4- and 8-bit files; entries not in the file are black.
};

// x counts pixels within the file row p, and the caller must keep it below info.w. One and four
// bits per pixel pack several pixels into a byte, the leftmost in the highest bits.
int KvOfPixel(const BmpInfo& info, const uint8_t* p, int x) {
  if (info.bits == 32 || info.bits == 24) {
    if (info.bits == 32 && info.compression == compressMasks) {
      // The top byte is widened to unsigned before the shift, since shifting it as an int could
      // reach the sign bit.
      uint32_t v = p[4 * x] | p[4 * x + 1] << 8 | p[4 * x + 2] << 16 | static_cast<uint32_t>(p[4 * x + 3]) << 24;
      return Rgb(MaskedChannel(v, info.rgMask[0]), MaskedChannel(v, info.rgMask[1]), MaskedChannel(v, info.rgMask[2]));
    }
    const uint8_t* q = p + x * (info.bits / 8);
    return Rgb(q[2], q[1], q[0]);
  }
  switch (info.bits) {
    case 16: {
      uint32_t v = p[2 * x] | p[2 * x + 1] << 8;
      if (info.compression == compressMasks)
        return Rgb(MaskedChannel(v, info.rgMask[0]), MaskedChannel(v, info.rgMask[1]),
                   MaskedChannel(v, info.rgMask[2]));
      // Uncompressed 16-bit pixels are 5-5-5.
      return Rgb((v >> 10 & 31) << 3, (v >> 5 & 31) << 3, (v & 31) << 3);
    }
    case 8: return info.rgkv[p[x]];
    // For x 10 this takes byte 1 and shifts it right by 5, giving the third bit from the left.
    case 1: return info.rgkv[p[x / 8] >> (7 - (x & 7)) & 1];
    default: return info.rgkv[(x & 1) ? (p[x / 2] & 15) : (p[x / 2] >> 4)];
  }
}

}  // namespace

// Sizes the bitmap with rows padded to four bytes. A bitmap that already has the size is left as
// it is, old pixels included, so a caller that needs a clean one must fill it.
bool FAllocateBmp(Bitmap& bmp, int w, int h) {
  if (w == bmp.xSize && h == bmp.ySize && !bmp.pbPixels.empty()) return true;
  if (w > cBmpSideMax || h > cBmpSideMax || w <= 0 || h <= 0) {
    PrintErrorF("Can't create color bitmap larger than %d by %d!", cBmpSideMax, cBmpSideMax);
    return false;
  }
  // Five pixels take 15 bytes, rounded up to 16, which agrees with nRowWords 4 below. The 64-bit
  // arithmetic lets the limit test see the true size.
  int64_t cb = ((3 * static_cast<int64_t>(w) + 3) & ~int64_t{3}) * h;
  if (cb > cbBitmapMax) {
    PrintErrorF("Can't allocate color bitmap of size %d by %d!", w, h);
    return false;
  }
  if (!FResizeChecked(bmp.pbPixels, static_cast<size_t>(cb), "bitmap")) return false;
  bmp.xSize = w;
  bmp.ySize = h;
  bmp.nRowWords = (3 * w + 3) / 4;
  return true;
}

void FreeBmp(Bitmap& bmp) {
  bmp = Bitmap{};
}

// Does no bounds check, unlike SetXY; x and y must lie inside the bitmap.
void BmpSetXY(Bitmap& bmp, int x, int y, int kv) {
  uint8_t* p = BmpPixelAt(bmp, x, y);
  p[0] = static_cast<uint8_t>(RgbB(kv));
  p[1] = static_cast<uint8_t>(RgbG(kv));
  p[2] = static_cast<uint8_t>(RgbR(kv));
}

int BmpGetXY(const Bitmap& bmp, int x, int y) {
  const uint8_t* p = BmpPixelAt(bmp, x, y);
  return Rgb(p[2], p[1], p[0]);
}

void BmpSetAll(Bitmap& bmp, int kv) {
  if (bmp.pbPixels.empty()) return;
  for (int x = 0; x < bmp.xSize; x++) BmpSetXY(bmp, x, 0, kv);
  // The first row is painted pixel by pixel and then copied whole to the others.
  for (int y = 1; y < bmp.ySize; y++) std::memcpy(BmpPixelAt(bmp, 0, y), bmp.pbPixels.data(), BmpRowBytes(bmp));
}

bool FAllocatePaletteCanvas(int w, int h) {
  if (!FResizeChecked(gi.pDeviceBuffer, static_cast<size_t>((w + 1) / 2) * static_cast<size_t>(h), "bitmap"))
    return false;
  std::fill(gi.pDeviceBuffer.begin(), gi.pDeviceBuffer.end(), 0);
  // An odd width rounds up, so 5 pixels take 3 bytes. SetXY and the other canvas routines find
  // their rows by this number, so it has to change together with the buffer.
  gi.nCanvasRowBytes = (w + 1) / 2;
  gi.nCanvasX = w;
  gi.nCanvasY = h;
  return true;
}

// kv is a colour value on the 24-bit canvas but a palette index on the other one. Points off the
// canvas are dropped, so drawing code may run over the edges.
void SetXY(int x, int y, int kv) {
  if (x < 0 || y < 0 || x >= gi.nCanvasX || y >= gi.nCanvasY) return;
  if (gi.fCanvasRgbNow) {
    BmpSetXY(gi.bmpCanvas, x, y, kv);
    return;
  }
  NibbleSet(gi.pDeviceBuffer.data() + static_cast<size_t>(y) * gi.nCanvasRowBytes, x, kv);
}

// Gives back the same kind of value that SetXY takes, and 0 for a point off the canvas.
int GetXY(int x, int y) {
  if (x < 0 || y < 0 || x >= gi.nCanvasX || y >= gi.nCanvasY) return 0;
  if (gi.fCanvasRgbNow) return BmpGetXY(gi.bmpCanvas, x, y);
  return NibbleGet(gi.pDeviceBuffer.data() + static_cast<size_t>(y) * gi.nCanvasRowBytes, x);
}

// Fills columns x1 to x2, both included. Here k is a palette index on either canvas; the 24-bit
// one looks up its colour.
void CanvasFillSpan(int y, int x1, int x2, int k) {
  if (y < 0 || y >= gi.nCanvasY) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, gi.nCanvasX - 1);
  if (x1 > x2) return;
  if (gi.fCanvasRgbNow) {
    int kv = rgbbmp[k & 15];
    for (int x = x1; x <= x2; x++) BmpSetXY(gi.bmpCanvas, x, y, kv);
    return;
  }
  // Palette canvas: the odd nibbles at the ends one by one, the whole bytes between at once.
  k &= kPaletteMask;
  // For x1 3 and x2 8, pixels 3 and 8 are set singly, leaving 4..7, which are the two whole bytes
  // 2 and 3. A span of one pixel, or of two lying in different bytes, is used up here and leaves
  // at the next test.
  if (x1 & 1) SetXY(x1++, y, k);
  if (x1 <= x2 && !(x2 & 1)) SetXY(x2--, y, k);
  if (x1 > x2) return;
  uint8_t* row = gi.pDeviceBuffer.data() + static_cast<size_t>(y) * gi.nCanvasRowBytes;
  std::memset(row + x1 / 2, k << 4 | k, static_cast<size_t>((x2 - x1 + 1) / 2));
}

void CanvasRowIndexes(int y, std::vector<uint8_t>& rgIndex) {
  // The result has one entry for each canvas column even when y is off the canvas, in which case
  // all are 0.
  rgIndex.assign(static_cast<size_t>(std::max(gi.nCanvasX, 0)), 0);
  if (y < 0 || y >= gi.nCanvasY) return;
  if (gi.fCanvasRgbNow) {
    const uint8_t* p = BmpPixelAt(gi.bmpCanvas, 0, y);
    for (size_t x = 0; x < rgIndex.size(); x++, p += cbBmpPixel) rgIndex[x] = (p[0] | p[1] | p[2]) != 0 ? kMaskBit : 0;
    return;
  }
  const uint8_t* row = gi.pDeviceBuffer.data() + static_cast<size_t>(y) * gi.nCanvasRowBytes;
  for (int x = 0; x < gi.nCanvasX; x++) rgIndex[x] = static_cast<uint8_t>(NibbleGet(row, x));
}

bool FReadBmp(Bitmap& bmp, FILE* file) {
  ByteReader r;
  r.file = file;
  if (r.Read(1) != 'B' || r.Read(1) != 'M') return FNotBitmap();
  // Steps over the file size and the reserved fields, which are not relied on.
  r.Skip(8);
  uint32_t offPixels = r.Read(4);
  uint32_t cbHeader = r.Read(4);
  // A header longer than the file would wrap the position past it.
  if (r.fShort || cbHeader < cbInfoHeader || cbHeader > cbHeaderMax || !r.FHave(cbFileHeader + cbHeader))
    return FNotBitmap();
  BmpInfo info;
  int32_t w = static_cast<int32_t>(r.Read(4));
  int32_t h = static_cast<int32_t>(r.Read(4));
  r.Read(2);
  info.bits = static_cast<int>(r.Read(2));
  info.compression = static_cast<int>(r.Read(4));
  r.Skip(12);
  uint32_t cUsed = r.Read(4);
  r.Read(4);
  if (r.fShort) return FNotBitmap();
  if (info.compression != compressNone && info.compression != compressMasks) {
    PrintError("This Windows bitmap can't be uncompressed.");
    return false;
  }
  if (info.compression == compressMasks)
    for (auto& mask : info.rgMask) mask = r.Read(4);  // In the longer headers these are the header's next fields.
  // Continues from the stated end of the header, however long it is. With the 40-byte header the
  // three masks come after it and take 12 more bytes.
  r.pos = cbFileHeader + cbHeader;
  if (info.compression == compressMasks && cbHeader == cbInfoHeader) r.pos += 12;
  if (info.bits != 1 && info.bits != 4 && info.bits != 8 && info.bits != 16 && info.bits != 24 && info.bits != 32) {
    PrintError("This Windows bitmap has bad number of bits per pixel.");
    return false;
  }
  // The smallest 32-bit number has no positive counterpart, so it is refused before the signs are
  // removed.
  if (w == INT32_MIN || h == INT32_MIN || w == 0 || h == 0) return FNotBitmap();
  // A negative height means that the rows are stored from the top down.
  info.fTopDown = h < 0;
  info.w = w < 0 ? -w : w;
  info.h = h < 0 ? -h : h;
  if (info.bits <= 8) {
    if (cUsed > info.rgkv.size()) return FNotBitmap();
    // Zero colours used stands for the full palette, 16 entries at 4 bits.
    uint32_t cEntry = cUsed != 0 ? cUsed : (1u << info.bits);
    for (uint32_t i = 0; i < cEntry && !r.fShort; i++) {
      // The initializers of one declaration run from left to right, which the blue, green, red
      // order of the file needs; as arguments of a single call the reads could run in any order.
      int b = static_cast<int>(r.Read(1)), g = static_cast<int>(r.Read(1)), red = static_cast<int>(r.Read(1));
      r.Read(1);
      if (i < info.rgkv.size()) info.rgkv[i] = Rgb(red, g, b);
    }
  }
  // An offset of 0 leaves the position where the header or palette ended.
  if (offPixels != 0) r.pos = offPixels;
  // File rows are padded to four bytes: 10 pixels at 4 bits need 5 bytes and take 8.
  const size_t cbRow = ((static_cast<size_t>(info.w) * static_cast<size_t>(info.bits) + 7) / 8 + 3) & ~size_t{3};
  // Compared by division, so that no product of the header's numbers can wrap.
  if (r.fShort || static_cast<size_t>(info.h) > static_cast<size_t>(cbBitmapMax) / cbRow) return FNotBitmap();
  // The pixels are read before the bitmap is made, so that a short file asks for no memory of its promise.
  if (!r.FHave(r.pos + cbRow * static_cast<size_t>(info.h))) return FNotBitmap();
  if (!FAllocateBmp(bmp, info.w, info.h)) return false;
  for (int row = 0; row < info.h; row++) {
    const uint8_t* p = r.rgb.data() + r.pos + row * cbRow;
    // Rows normally come from the bottom up, while row 0 of the bitmap is the top.
    int y = info.fTopDown ? row : info.h - 1 - row;
    for (int x = 0; x < info.w; x++) BmpSetXY(bmp, x, y, KvOfPixel(info, p, x));
  }
  return true;
}

bool FLoadBmp(const char* name, Bitmap& bmp) {
  FILE* file = FileOpen(name, fileBytesReport);
  if (file == nullptr) return false;
  bool f = FReadBmp(bmp, file);
  fclose(file);
  return f;
}

void WriteBmp2(const Bitmap& bmp, FILE* file) {
  // Three bytes a pixel plus w mod 4 is a multiple of four: width 5 gives 15 + 1 = 16.
  int w = bmp.xSize, h = bmp.ySize, pad = w & 3;
  uint32_t cbFile = static_cast<uint32_t>((3 * w + pad) * h + 54);
  std::vector<uint8_t> head = BmpHeader(cbFile, 54, w, h, 24);
  fwrite(head.data(), 1, head.size(), file);
  std::vector<uint8_t> row(static_cast<size_t>(3 * w + pad), 0);
  for (int y = h - 1; y >= 0; y--) {
    // Only the pixel bytes are copied, so the padding at the end of row stays zero.
    std::memcpy(row.data(), BmpPixelAt(bmp, 0, y), static_cast<size_t>(3 * w));
    fwrite(row.data(), 1, row.size(), file);
  }
}

void WriteBmp(FILE* file) {
  bool fColor = gs.fColorGraphics != 0;
  int w = gi.nCanvasX, h = gi.nCanvasY;
  // Four bytes hold 8 pixels at 4 bits or 32 at 1 bit, hence the shifts. The pixels begin after
  // the 54 header bytes and a palette of 64 or 8 bytes.
  int shift = fColor ? 3 : 5, offset = fColor ? 118 : 62;
  int cbRow = (((w - 1) >> shift) + 1) * 4;
  std::vector<uint8_t> v =
      BmpHeader(static_cast<uint32_t>(cbRow * h + offset), static_cast<uint32_t>(offset), w, h, fColor ? 4 : 1);
  if (fColor) {
    for (int k = 0; k < cPalette; k++) {
      int kv = rgbbmp[k];
      v.insert(v.end(),
               {static_cast<uint8_t>(RgbB(kv)), static_cast<uint8_t>(RgbG(kv)), static_cast<uint8_t>(RgbR(kv)), 0});
    }
  } else {
    v.insert(v.end(), {0, 0, 0, 0, 255, 255, 255, 0});
  }
  fwrite(v.data(), 1, v.size(), file);
  std::vector<uint8_t> row(static_cast<size_t>(cbRow)), rgIndex;
  for (int y = h - 1; y >= 0; y--) {
    std::fill(row.begin(), row.end(), 0);
    if (fColor) {
      // Colour rows are copied as they are, since the palette canvas packs its pixels the way a
      // 4-bit file does; a canvas row is no longer than the padded file row.
      std::memcpy(row.data(), gi.pDeviceBuffer.data() + static_cast<size_t>(y) * gi.nCanvasRowBytes,
                  static_cast<size_t>(gi.nCanvasRowBytes));
    } else {
      // Going through the indexes lets either kind of canvas be saved in black and white. Index 0
      // becomes black and the others white, matching the two palette entries above.
      CanvasRowIndexes(y, rgIndex);
      for (int x = 0; x < w; x++)
        if (rgIndex[static_cast<size_t>(x)] != 0) row[x >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7));
    }
    fwrite(row.data(), 1, row.size(), file);
  }
}
