/*
 * Turns the chart canvas into text, either as C source for an X11 bitmap or as one character a
 * pixel. Both writers fetch a canvas row as palette indices, build its text in a string and write
 * that before taking the next row.
 */
#include "graphics/devices/bitmap_text.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/records.h"

namespace {

constexpr char szHex[] = "0123456789abcdef";
constexpr int kInkValue = 15;

// Set bits are the pixels that look dark.
bool FDark(int v) {
  // A middle colour such as 7 counts as light normally but as dark in reverse, since each case
  // tests for one value only.
  return gs.fReverseColors ? v != kInkValue : v == 0;
}

}  // namespace

// For example dir/9a-b.bmp gives _9a_b, and .bmp leaves an empty name that becomes a lone
// underscore.
std::string SzBitmapIdentifier(const std::string& file) {
  size_t start = file.find_last_of("/\\");
  std::string s = file.substr(start == std::string::npos ? 0 : start + 1);
  s = s.substr(0, s.find('.'));
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') c = '_';
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) s = "_" + s;
  return s;
}

void WriteXBitmap(FILE* file, const std::string& name, char style) {
  std::string id = SzBitmapIdentifier(name);
  int w = gi.nCanvasX, h = gi.nCanvasY;
  int bits = style == 'V' ? 16 : 8;
  int perLine = style == 'N' ? 12 : style == 'V' ? 11 : 15;
  const char* indent = style == 'N' ? "  " : style == 'V' ? "" : " ";
  std::string out;
  out += "#define " + id + "_width " + std::to_string(w) + "\n";
  out += "#define " + id + "_height " + std::to_string(h) + "\n";
  out += "static " + std::string(style == 'V' ? "short" : "char") + " " + id + "_bits[] = {";
  long count = 0;
  std::vector<uint8_t> rgIndex;
  for (int y = 0; y < h; y++) {
    CanvasRowIndexes(y, rgIndex);
    for (int x = 0; x < w; x += bits) {
      unsigned v = 0;
      // The leftmost pixel goes to the lowest bit, as X11 bitmaps require. In bytes, a width of 10
      // puts pixels 8 and 9 in bits 0 and 1 of the second byte and leaves its other bits 0.
      for (int k = 0; k < bits; k++)
        if (x + k < w && FDark(rgIndex[static_cast<size_t>(x + k)])) v |= 1u << k;
      // The count runs on across rows, so line breaks do not mark canvas rows.
      if (count > 0) out += ',';
      if (count % perLine == 0) out += std::string("\n") + indent;
      if (style == 'N') out += ' ';
      out += "0x";
      for (int d = bits / 4 - 1; d >= 0; d--) out += szHex[v >> (4 * d) & 15];
      count++;
    }
    // Written a row at a time: the text of a whole large canvas would be many times its pixels.
    fwrite(out.data(), 1, out.size(), file);
    out.clear();
  }
  out += "};\n";
  fwrite(out.data(), 1, out.size(), file);
}

void WriteAscii(FILE* file) {
  std::string row;
  std::vector<uint8_t> rgIndex;
  for (int y = 0; y < gi.nCanvasY; y++) {
    row.clear();
    CanvasRowIndexes(y, rgIndex);
    for (uint8_t v : rgIndex) row += gs.fColorGraphics ? szHex[v & 15] : (v == 0 ? '#' : '-');
    row += '\n';
    fwrite(row.data(), 1, row.size(), file);
  }
}
