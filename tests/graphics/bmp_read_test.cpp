// The Windows BMP reader against netpbm's reader: every layout reads the pixels that bmptopnm reads, and broken
// or crafted files are refused before anything is read past their end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "core/model/settings.h"
#include "graphics/bitmap.h"

namespace {

constexpr int cbFileHeader = 14;
constexpr int cbInfoHeader = 40;
constexpr int cbV4Header = 108;
constexpr int nChannelSlack = 8;  // Five-bit channels: we widen by 8, netpbm scales by 255/31.

bool FHaveCommand(const char* name) {
  return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

std::string SzCommandOutput(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) return out;
  char buf[4096];
  size_t cb;
  while ((cb = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, cb);
  pclose(p);
  return out;
}

std::string TempName(const std::string& tag) {
  return testing::TempDir() + "klvr_bmpread_" + std::to_string(getpid()) + "_" + tag + ".bmp";
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

void Put16(std::string& s, unsigned n) {
  s += static_cast<char>(n & 0xFF);
  s += static_cast<char>(n >> 8 & 0xFF);
}
void Put32(std::string& s, uint32_t n) {
  Put16(s, n & 0xFFFF);
  Put16(s, n >> 16);
}

// A BMP file made by hand: masks go after a 40-byte header, or into a longer one; the pixel offset follows
// the headers, the masks, the palette and the gap.
struct Crafted {
  int32_t w, h;
  int bits, compression;
  uint32_t cbHeader = cbInfoHeader;
  std::vector<uint32_t> rgMask = {};
  std::vector<uint32_t> rgPalette = {};  // 0x00RRGGBB, written blue first.
  std::string pixels = {};
  int cbGap = 0;
};

std::string SzCrafted(const Crafted& c) {
  std::string info;
  Put32(info, c.cbHeader);
  Put32(info, static_cast<uint32_t>(c.w));
  Put32(info, static_cast<uint32_t>(c.h));
  Put16(info, 1);
  Put16(info, static_cast<unsigned>(c.bits));
  Put32(info, static_cast<uint32_t>(c.compression));
  for (int i = 0; i < 3; i++) Put32(info, 0);
  Put32(info, static_cast<uint32_t>(c.rgPalette.size()));
  Put32(info, 0);
  std::string masks;
  for (uint32_t m : c.rgMask) Put32(masks, m);
  if (c.cbHeader > cbInfoHeader) {
    info += masks;
    masks.clear();
    info.resize(c.cbHeader, '\0');
  }
  std::string palette;
  for (uint32_t kv : c.rgPalette) Put32(palette, kv);
  std::string pre = info + masks + palette + std::string(static_cast<size_t>(c.cbGap), '\x55');
  std::string file = "BM";
  uint32_t offset = static_cast<uint32_t>(cbFileHeader + pre.size());
  Put32(file, static_cast<uint32_t>(offset + c.pixels.size()));
  Put32(file, 0);
  Put32(file, offset);
  return file + pre + c.pixels;
}

// The pixels as netpbm reads them, red-green-blue triples in reading order.
std::vector<int> NetpbmPixels(const std::string& path) {
  std::istringstream in(SzCommandOutput("bmptopnm -quiet " + path + " 2>/dev/null | pnmtoplainpnm"));
  std::string magic;
  int w = 0, h = 0, maxval = 0;
  in >> magic >> w >> h >> maxval;
  std::vector<int> rg;
  for (int v; in >> v;) rg.push_back(v * 255 / (maxval > 0 ? maxval : 255));
  if (magic != "P3" || rg.size() != static_cast<size_t>(3 * w * h)) rg.clear();
  return rg;
}

bool FReadOurs(const std::string& path, Bitmap& bmp, std::string* err = nullptr) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  testing::internal::CaptureStderr();
  bool fOk = FReadBmp(bmp, f);
  std::string sz = testing::internal::GetCapturedStderr();
  if (err != nullptr) *err = sz;
  std::fclose(f);
  return fOk;
}

std::vector<int> OurPixels(const Bitmap& bmp) {
  std::vector<int> rg;
  for (int y = 0; y < bmp.ySize; y++)
    for (int x = 0; x < bmp.xSize; x++) {
      int kv = BmpGetXY(bmp, x, y);
      rg.insert(rg.end(), {kv & 0xFF, kv >> 8 & 0xFF, kv >> 16 & 0xFF});
    }
  return rg;
}

// Errors print and return instead of ending the program.
struct ExitLock {
  int fSaved = us.fLockExit;
  ExitLock() { us.fLockExit = 1; }
  ~ExitLock() { us.fLockExit = fSaved; }
};

// A 5 by 3 picture of eleven colours, as plain PPM text for ppmtobmp.
constexpr const char* szPicture =
    "P3 5 3 255\n"
    "255 0 0  0 255 0  0 0 255  255 255 0  0 255 255\n"
    "255 0 255  16 32 48  200 100 50  0 0 0  255 255 255\n"
    "128 128 128  255 0 0  0 0 255  16 32 48  9 9 9\n";

std::string SzFromPpmtobmp(int bpp) {
  std::string path = TempName("in");
  WriteFile(path + ".ppm", szPicture);
  std::string bytes = SzCommandOutput("ppmtobmp -bpp " + std::to_string(bpp) + " " + path + ".ppm 2>/dev/null");
  std::remove((path + ".ppm").c_str());
  return bytes;
}

// The same file with a gap between the palette and the pixels: only the pixel offset says where they are.
std::string SzWithGap(std::string bytes, int cbGap) {
  uint32_t offset = static_cast<uint8_t>(bytes[10]) | static_cast<uint8_t>(bytes[11]) << 8 |
                    static_cast<uint8_t>(bytes[12]) << 16 |
                    static_cast<uint32_t>(static_cast<uint8_t>(bytes[13])) << 24;
  bytes.insert(offset, std::string(static_cast<size_t>(cbGap), '\x77'));
  std::string field;
  Put32(field, offset + static_cast<uint32_t>(cbGap));
  bytes.replace(10, 4, field);
  return bytes;
}

// Two 16-bit pixels a row, little-endian.
std::string SzWords(std::initializer_list<unsigned> rgw) {
  std::string s;
  for (unsigned w : rgw) Put16(s, w);
  return s;
}

TEST(BmpRead, EveryLayoutReadsThePixelsNetpbmReads) {
  if (!FHaveCommand("bmptopnm") || !FHaveCommand("ppmtobmp")) GTEST_SKIP() << "netpbm is not installed";
  const uint32_t rg565[] = {0xF800, 0x07E0, 0x001F};
  // Rows bottom-up, two pixels a row, each row padded to 4 bytes.
  std::string px555 = SzWords({31u << 10, 16u << 5 | 7}) + SzWords({5u << 10 | 31u << 5, 31});
  std::string px565 = SzWords({31u << 11, 32u << 5 | 7}) + SzWords({5u << 11 | 63u << 5, 31});
  std::string pxTopDown =
      std::string("\x10\x20\x30\xff\x00\x00\x00\x00", 8) + std::string("\x00\xff\x00\x01\x02\x03\x00\x00", 8);
  struct Case {
    const char* name;
    std::string bytes;
  } rgCase[] = {
      {"24-bit", SzFromPpmtobmp(24)},
      {"24-bit, pixels after a gap", SzWithGap(SzFromPpmtobmp(24), 16)},
      {"8-bit palette", SzFromPpmtobmp(8)},
      {"4-bit palette, pixels after a gap", SzWithGap(SzFromPpmtobmp(4), 6)},
      {"16-bit 5-5-5", SzCrafted({2, 2, 16, 0, cbInfoHeader, {}, {}, px555})},
      {"16-bit masks 5-6-5", SzCrafted({2, 2, 16, 3, cbV4Header, {rg565[0], rg565[1], rg565[2], 0}, {}, px565})},
      {"24-bit top-down", SzCrafted({2, -2, 24, 0, cbInfoHeader, {}, {}, pxTopDown})},
      // Nine pixels a row: the ninth is the top bit of the second byte.
      {"1-bit palette",
       SzCrafted({9, 2, 1, 0, cbInfoHeader, {}, {0x102030, 0xF0E0D0}, std::string("\xa5\x80\0\0\x0f\x00\0\0", 8)})},
  };
  for (const Case& c : rgCase) {
    ASSERT_GT(c.bytes.size(), 54u) << c.name;
    std::string path = TempName("layout");
    WriteFile(path, c.bytes);
    std::vector<int> theirs = NetpbmPixels(path);
    Bitmap bmp;
    ASSERT_TRUE(FReadOurs(path, bmp)) << c.name;
    std::vector<int> ours = OurPixels(bmp);
    ASSERT_FALSE(theirs.empty()) << c.name;
    ASSERT_EQ(ours.size(), theirs.size()) << c.name;
    for (size_t i = 0; i < ours.size(); i++)
      EXPECT_NEAR(ours[i], theirs[i], nChannelSlack) << c.name << ", channel " << i;
    std::remove(path.c_str());
  }
  // Masks after a 40-byte header read as those inside a longer one.
  std::string path = TempName("masks");
  WriteFile(path, SzCrafted({2, 2, 16, 3, cbInfoHeader, {rg565[0], rg565[1], rg565[2]}, {}, px565}));
  Bitmap short40, long108;
  ASSERT_TRUE(FReadOurs(path, short40));
  WriteFile(path, SzCrafted({2, 2, 16, 3, cbV4Header, {rg565[0], rg565[1], rg565[2], 0}, {}, px565}));
  ASSERT_TRUE(FReadOurs(path, long108));
  EXPECT_EQ(OurPixels(short40), OurPixels(long108));
  std::remove(path.c_str());
}

TEST(BmpRead, BrokenAndCraftedFilesAreRefused) {
  ExitLock lock;
  std::string good = SzCrafted({2, 2, 24, 0, cbInfoHeader, {}, {}, std::string(16, '\x40')});
  constexpr const char* szNotBmp = "This file does not look like a Windows bitmap.";
  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
  } rgCase[] = {
      {"text", "junk\n", szNotBmp},
      {"cut after 60 bytes", good.substr(0, 60), szNotBmp},
      {"cut in the header", good.substr(0, 30), szNotBmp},
      {"header longer than the file", good.substr(0, 14) + "\xf5\xff\xff\xff" + good.substr(18), szNotBmp},
      {"12-byte header", good.substr(0, 14) + std::string("\x0c\0\0\0\2\0\2\0\1\0\x18\0", 12), szNotBmp},
      {"no width", SzCrafted({0, 2, 24, 0, cbInfoHeader, {}, {}, std::string(16, '\0')}), szNotBmp},
      {"lowest height", SzCrafted({2, INT32_MIN, 24, 0, cbInfoHeader, {}, {}, std::string(16, '\0')}), szNotBmp},
      // A size whose byte count wraps in 32 bits, with no pixels behind the header.
      {"65535 by 21846, header only", SzCrafted({65535, 21846, 24, 0}), szNotBmp},
      {"run-length", SzCrafted({2, 2, 8, 1, cbInfoHeader, {}, {0, 0}, std::string(8, '\0')}),
       "This Windows bitmap can't be uncompressed."},
      // Row size times height beyond 64 bits.
      {"2147483647 by 2147483647", SzCrafted({INT32_MAX, INT32_MAX, 32, 0}), szNotBmp},
      {"more colours than a palette holds", SzCrafted({2, 2, 8, 0, cbInfoHeader, {}, std::vector<uint32_t>(257, 0)}),
       szNotBmp},
      {"2-bit", SzCrafted({2, 2, 2, 0, cbInfoHeader, {}, {0, 0xFFFFFF, 0, 0}, std::string(8, '\0')}),
       "This Windows bitmap has bad number of bits per pixel."},
  };
  for (const Case& c : rgCase) {
    std::string path = TempName("broken");
    WriteFile(path, c.bytes);
    Bitmap bmp;
    std::string err;
    EXPECT_FALSE(FReadOurs(path, bmp, &err)) << c.name;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.name << ": " << err;
    std::remove(path.c_str());
  }
}

TEST(BmpRead, ReadsNoFurtherThanTheHeaderPromises) {
  std::string good = SzCrafted({2, 2, 24, 0, cbInfoHeader, {}, {}, std::string(16, '\x40')});
  std::string path = TempName("tail");
  WriteFile(path, good + std::string(1 << 20, '\x11'));
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  Bitmap bmp;
  EXPECT_TRUE(FReadBmp(bmp, f));
  EXPECT_EQ(std::ftell(f), static_cast<long>(good.size()));
  std::fclose(f);
  std::remove(path.c_str());
}

TEST(BmpRead, PaletteEntriesMissingFromTheFileAreBlack) {
  // Colours used: 2; the second row points at entry 5, which the file does not hold.
  std::string pixels = std::string("\x05\x01\0\0", 4) + std::string("\x00\x01\0\0", 4);
  std::string path = TempName("palette");
  WriteFile(path, SzCrafted({2, 2, 8, 0, cbInfoHeader, {}, {0xFF0000, 0x00FF00}, pixels}));
  Bitmap bmp;
  ASSERT_TRUE(FReadOurs(path, bmp));
  EXPECT_EQ(BmpGetXY(bmp, 0, 0), 0x0000FF);  // Top row, entry 0: red (0x00BBGGRR).
  EXPECT_EQ(BmpGetXY(bmp, 1, 0), 0x00FF00);
  EXPECT_EQ(BmpGetXY(bmp, 0, 1), 0);
  std::remove(path.c_str());
}

TEST(BmpRead, AllocationRefusesSidesAndByteCountsThatDoNotFit) {
  ExitLock lock;
  struct Case {
    int w, h;
    const char* message;
  } rgCase[] = {
      {70000, 10, "Can't create color bitmap larger than 65535 by 65535!"},
      {0, 5, "Can't create color bitmap larger than 65535 by 65535!"},
      {65535, 21846, "Can't allocate color bitmap of size 65535 by 21846!"},  // 4.3e9 bytes: wraps in 32 bits.
  };
  for (const Case& c : rgCase) {
    Bitmap bmp;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(FAllocateBmp(bmp, c.w, c.h)) << c.w << " by " << c.h;
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_TRUE(bmp.pbPixels.empty());
  }
}

}  // namespace
