/*
 * Builds a 16-bit Windows metafile in a memory buffer, word by word, and writes it out at the end.
 * MetaInit must come first, as it writes the headers and creates the objects that later records
 * select by number. The drawing calls note the pen, brush, font and text settings they want;
 * MetaSelect then closes an open polyline and writes a record for each setting that differs from
 * the one in force. Line segments that join up grow one polyline record in place. Once the buffer
 * is full nothing more is added, and WriteMeta then writes no file.
 */
#include "graphics/devices/metafile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "core/model/consts.h"
#include "core/text/messages.h"
#include "graphics/glyphs/glyph_tables.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

// Record functions of the 16-bit Windows metafile format.
enum : int {
  mfEof = 0x0000,
  mfSaveDC = 0x001E,
  mfSetBkMode = 0x0102,
  mfRestoreDC = 0x0127,
  mfSelectObject = 0x012D,
  mfSetTextAlign = 0x012E,
  mfSetTextColor = 0x0209,
  mfSetWindowOrg = 0x020B,
  mfSetWindowExt = 0x020C,
  mfCreatePen = 0x02FA,
  mfCreateFont = 0x02FB,
  mfCreateBrush = 0x02FC,
  mfPolyline = 0x0325,
  mfIntersectClipRect = 0x0416,
  mfEllipse = 0x0418,
  mfRectangle = 0x041B,
  mfSetPixel = 0x041F,
  mfFloodFill = 0x0548,
  mfEscape = 0x0626,
  mfExtTextOut = 0x0A32,
};

constexpr uint32_t lPlaceableKey = 0x9AC6CDD7;  // The published signature of a placeable metafile.
constexpr int wPlaceableCheck = 0x5711;         // The XOR of the signature's two words.
constexpr int cPlaceableWords = 11;
constexpr int cHeaderWords = 9;
constexpr int wVersion = 0x0300;
constexpr int cRecordHeaderWords = 3;
constexpr int cInchesWide = 6;  // The picture's width in inches.
constexpr int escComment = 15;
constexpr int cPenStyles = 4;
constexpr int objBrushFirst = 64;  // Object indices: pens 0..63, brushes 64..80, fonts 81..88.
constexpr int brushHollow = 16;
constexpr int objFontBase = 80;
constexpr int cFonts = 8;
constexpr int cObjectsNoFonts = 81;
constexpr int cObjectsFonts = 89;
constexpr int cPolylineMax = 32766;  // Points in one POLYLINE record: its count word is signed.
constexpr int wShortMax = 32767;

// Offsets in the standard header (bytes from the buffer start).
constexpr size_t ibFileSize = 2 * cPlaceableWords + 6;
constexpr size_t ibMaxRecord = 2 * cPlaceableWords + 12;

int cMaxRecordWords = 0;

// The smaller of the real buffer and the stated limit, so a write stays inside both; a limit of
// zero or less leaves no room.
size_t CapacityBytes() {
  return std::min<size_t>(gi.pDeviceBuffer.size(), gi.nMetaCapacity > 0 ? static_cast<size_t>(gi.nMetaCapacity) : 0);
}

// Stores the low byte first and keeps the low 16 bits, so -1 becomes FF FF. The range is not
// checked here: MetaWord does that for new words, and patches go to words already written.
void PutWordAt(size_t ib, int w) {
  gi.pDeviceBuffer[ib] = static_cast<uint8_t>(w & 0xFF);
  gi.pDeviceBuffer[ib + 1] = static_cast<uint8_t>((w >> 8) & 0xFF);
}

int GetWordAt(size_t ib) {
  return gi.pDeviceBuffer[ib] | (gi.pDeviceBuffer[ib + 1] << 8);
}

void PutLongAt(size_t ib, uint32_t v) {
  PutWordAt(ib, static_cast<int>(v & 0xFFFF));
  PutWordAt(ib + 2, static_cast<int>(v >> 16));
}

// The header has to state the longest record, so record writers report their length here in words,
// and a growing polyline does so again after each added point.
void NoteRecord(int cWords) {
  cMaxRecordWords = std::max(cMaxRecordWords, cWords);
}

// A record of fixed parameters, each one word.
void MetaRecord(int function, std::initializer_list<int> params) {
  int cWords = cRecordHeaderWords + static_cast<int>(params.size());
  MetaLong(cWords);
  MetaWord(function);
  for (int w : params) MetaWord(w);
  NoteRecord(cWords);
}

// Coordinates are stored as signed 16-bit words, so a larger one would wrap to a wrong place;
// callers drop the record instead.
bool FFits(std::initializer_list<int> coords) {
  for (int c : coords)
    if (c < -wShortMax || c > wShortMax) return false;
  return true;
}

int ColorValue(int k) {
  // The mask works as a range limit only while the palette size is a power of two.
  return rgbbmp[k & (cPalette - 1)];
}

void MetaColorRecord(int function, int kv, std::initializer_list<int> tail) {
  // The colour takes two words, so a pixel record has 3 + 2 + 2 = 7 words and a flood fill 3 + 2 +
  // 3 = 8.
  int cWords = cRecordHeaderWords + 2 + static_cast<int>(tail.size());
  MetaLong(cWords);
  MetaWord(function);
  if (function == mfFloodFill) {
    // EXTFLOODFILL has its mode before the colour.
    auto it = tail.begin();
    MetaWord(*it);
    MetaLong(kv);
    for (++it; it != tail.end(); ++it) MetaWord(*it);
  } else {
    MetaLong(kv);
    for (int w : tail) MetaWord(w);
  }
  NoteRecord(cWords);
}

void SetPixelRecord(int k, int x, int y) {
  if (!FFits({x, y})) return;
  MetaColorRecord(mfSetPixel, ColorValue(k), {y, x});
}

// A filled or outlined shape in the standard's order: bottom, right, top, left.
void ShapeRecord(int function, int left, int top, int right, int bottom) {
  // Tested before MetaSelect, so a dropped shape leaves an open polyline able to grow.
  if (!FFits({left, top, right, bottom})) return;
  MetaSelect();
  MetaRecord(function, {bottom, right, top, left});
}

void ClosePolyline() {
  if (gi.kPolyline < 0) return;
  int xEnd = gi.nPointX, yEnd = gi.nPointY, k = gi.kPolyline;
  gi.kPolyline = -1;
  gi.pPolylineOpen = 0;
  gi.fPointSet = 0;
  gi.nPointX = gi.nPointY = -1;
  // The polyline leaves its end pixel out.
  SetPixelRecord(k, xEnd, yEnd);
}

void WriteFontRecord(int k) {
  std::string_view name = rgszFontName[k];
  // A name of 5 characters takes 3 words, its zero filling the last one; a name of 6 takes 4, the
  // last all zero.
  int cNameWords = static_cast<int>(name.size()) / 2 + 1;  // Always a terminating zero.
  int cWords = 12 + cNameWords;
  // Windows reads a negative height as the character height and a positive one as the height of
  // the whole cell.
  int height = k <= 5 ? -12 * gi.nGlyphUnit : 5 * gi.nTextStep;
  int charset = k == 1 ? 2 : 0;
  int quality = k >= 2 && k <= 5 ? 0 : 1;
  int pitch = k == 1 ? 0x11 : k <= 5 ? 0x02 : k <= 7 ? 0x31 : 0x32;
  constexpr int cOutPrecision = 4;
  constexpr int nWeightNormal = 400;
  MetaLong(cWords);
  MetaWord(mfCreateFont);
  MetaWord(height);
  MetaWord(0);  // Width.
  MetaWord(0);  // Escapement.
  MetaWord(0);  // Orientation.
  MetaWord(nWeightNormal);
  MetaWord(0);                     // Italic, underline.
  MetaWord(charset << 8);          // Strike-out, character set.
  MetaWord(cOutPrecision);         // Output precision, clip precision.
  MetaWord(quality | pitch << 8);  // Quality, pitch and family.
  MetaSz(name);
  if (name.size() % 2 == 0) MetaWord(0);
  NoteRecord(cWords);
}

}  // namespace

bool FMetaOverflow() {
  return gi.fMetaOverflow;
}

void MetaWord(int w) {
  if (gi.fMetaOverflow) return;
  // Later words are dropped by the test above, so the error is shown once for a metafile.
  if (gi.pMetaWrite + 2 > CapacityBytes()) {
    gi.fMetaOverflow = true;
    PrintErrorF("Metafile would be more than %ld bytes.", static_cast<long>(gi.nMetaCapacity));
    return;
  }
  PutWordAt(gi.pMetaWrite, w);
  gi.pMetaWrite += 2;
}

void MetaLong(int32_t v) {
  MetaWord(static_cast<int>(static_cast<uint32_t>(v) & 0xFFFF));
  MetaWord(static_cast<int>(static_cast<uint32_t>(v) >> 16));
}

void MetaSz(std::string_view text) {
  for (size_t i = 0; i < text.size(); i += 2) {
    int lo = static_cast<unsigned char>(text[i]);
    // An odd last character shares its word with a zero byte, which keeps records on word
    // boundaries.
    int hi = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    MetaWord(lo | hi << 8);
  }
}

void MetaSelect() {
  // This comes first because new points are appended at the write position: a select record behind
  // an open polyline would make it impossible to extend.
  ClosePolyline();
  if (gi.nPenWanted != gi.nPenSelected && gi.nPenWanted >= 0) {
    MetaRecord(mfSelectObject, {gi.nPenWanted});
    gi.nPenSelected = gi.nPenWanted;
  }
  if (gi.nBrushWanted != gi.nBrushSelected && gi.nBrushWanted >= 0) {
    MetaRecord(mfSelectObject, {objBrushFirst + gi.nBrushWanted});
    gi.nBrushSelected = gi.nBrushWanted;
  }
  // Font objects exist only if MetaInit created them, which depends on the same setting.
  if (gi.nFontWanted != gi.nFontSelected && gi.nFontWanted > 0 && gs.nSystemFonts >= 1) {
    MetaRecord(mfSelectObject, {objFontBase + gi.nFontWanted});
    gi.nFontSelected = gi.nFontWanted;
  }
  if (gi.kTextWanted != gi.kTextSelected && gi.kTextWanted >= 0) {
    MetaColorRecord(mfSetTextColor, ColorValue(gi.kTextWanted), {});
    gi.kTextSelected = gi.kTextWanted;
  }
  if (gi.nAlignWanted != gi.nAlignSelected && gi.nAlignWanted >= 0) {
    MetaRecord(mfSetTextAlign, {gi.nAlignWanted});
    gi.nAlignSelected = gi.nAlignWanted;
  }
}

void MetaInit() {
  // Nothing of an earlier metafile of the run carries over.
  gi.fMetaOverflow = false;
  cMaxRecordWords = 0;
  gi.pMetaWrite = 0;
  gi.pPolylineOpen = 0;
  gi.kPolyline = -1;
  gi.fPointSet = 0;
  gi.nPointX = gi.nPointY = -1;
  gi.kPen = -1;
  // Units per inch: a width of 600 gives 100, so the picture is 6 inches wide.
  int w = gs.nPixelsX, h = gs.nPixelsY, inch = w / cInchesWide;
  bool fFonts = gs.nSystemFonts >= 1;

  MetaLong(static_cast<int32_t>(lPlaceableKey));
  MetaWord(0);  // Handle.
  MetaWord(0);
  MetaWord(0);
  MetaWord(w);
  MetaWord(h);
  MetaWord(inch);
  MetaLong(0);
  // The checksum is the XOR of the ten words before it; the zero words drop out, and the constant
  // stands for the signature.
  MetaWord((w ^ h ^ inch ^ wPlaceableCheck) & 0xFFFF);

  MetaWord(1);  // In memory.
  MetaWord(cHeaderWords);
  MetaWord(wVersion);
  MetaLong(0);  // File size, filled in at the end.
  MetaWord(fFonts ? cObjectsFonts : cObjectsNoFonts);
  MetaLong(0);  // Largest record, filled in at the end.
  MetaWord(0);

  // A comment naming the program that wrote the file.
  constexpr std::string_view szSignature = "Klvr";
  std::string szProgram = std::string(szAppName) + " " + szVersionCore;
  int cbProgram = static_cast<int>(szProgram.size()) + 1;
  // Signature, one word, one long, then the program name with its zero. A name of 11 characters
  // gives 4 + 2 + 4 + 12 = 22 bytes and a record of 16 words.
  int cbData = static_cast<int>(szSignature.size()) + 2 + 4 + cbProgram;
  int cWords = cRecordHeaderWords + 2 + (cbData + 1) / 2;
  MetaLong(cWords);
  MetaWord(mfEscape);
  MetaWord(escComment);
  MetaWord(cbData);
  MetaSz(szSignature);
  MetaWord(4);
  MetaLong(cbProgram);
  MetaSz(szProgram);  // Its odd length ends in a zero byte.
  if (szProgram.size() % 2 == 0) MetaWord(0);
  NoteRecord(cWords);

  // Paired with the restore in WriteMeta, so the player gets its drawing state back.
  MetaRecord(mfSaveDC, {});
  MetaRecord(mfSetWindowOrg, {0, 0});
  MetaRecord(mfSetWindowExt, {h, w});
  // Text and shapes that run past the edge are cut there, as on the bitmap; readers that size the picture by
  // what it draws then keep the page. The rectangle goes bottom, right, top, left.
  MetaRecord(mfIntersectClipRect, {h, w, 0, 0});
  MetaRecord(mfSetBkMode, {1});  // Transparent.

  // Objects are numbered in the order of their creation, so pens, brushes and fonts must be
  // created in just this order. Style 2 in colour 5 becomes pen 2 * 16 + 5 = 37, the number
  // MetaLine works out for dash 2.
  for (int style = 0; style < cPenStyles; style++) {
    int nStyle = style <= 1 ? 0 : style - 1;  // Solid, solid, dash, dot.
    // Width 0 draws one pixel wide, which the dashed and dotted pens need: Windows draws wider
    // ones solid.
    int width = style == 0 ? (gs.fHeavyLines + 1) * gi.nPenWidthBase : 0;
    for (int k = 0; k < cPalette; k++) {
      MetaLong(8);
      MetaWord(mfCreatePen);
      MetaWord(nStyle);
      MetaWord(width);
      MetaWord(width);
      MetaLong(ColorValue(k));
      NoteRecord(8);
    }
  }
  // One brush more than there are colours; the last is hollow and serves the outlines.
  for (int k = 0; k <= cPalette; k++) {
    bool fHollow = k == cPalette;
    MetaLong(7);
    MetaWord(mfCreateBrush);
    MetaWord(fHollow ? 1 : 0);
    MetaLong(fHollow ? 0 : ColorValue(k));
    MetaWord(0);
    NoteRecord(7);
  }
  if (fFonts)
    for (int k = 1; k <= cFonts; k++) WriteFontRecord(k);

  // A selected value of -1 makes the first real wish of each kind differ, so it is written; a wish
  // of -1 means none yet.
  gi.nPenSelected = gi.nPenWanted = -1;
  gi.nBrushSelected = gi.nBrushWanted = -1;
  gi.nFontSelected = gi.nFontWanted = -1;
  gi.kTextSelected = gi.kTextWanted = -1;
  gi.nAlignSelected = gi.nAlignWanted = -1;
}

void WriteMeta(FILE* file) {
  MetaSelect();  // Closes an open polyline.
  MetaRecord(mfRestoreDC, {-1});
  MetaRecord(mfEof, {});
  if (gi.fMetaOverflow || file == nullptr) return;
  // Sizes count words and leave out the placeable header: 1022 bytes give (1022 - 22) / 2 = 500.
  // They are patched only now because the end record counts too.
  PutLongAt(ibFileSize, static_cast<uint32_t>((gi.pMetaWrite - 2 * cPlaceableWords) / 2));
  PutLongAt(ibMaxRecord, static_cast<uint32_t>(cMaxRecordWords));
  std::fwrite(gi.pDeviceBuffer.data(), 1, gi.pMetaWrite, file);
}

void MetaColor(int k) {
  // Writes no record; the next MetaSelect does, so a colour replaced before anything is drawn
  // costs nothing.
  gi.nPenWanted = k;
}

void MetaPoint(int x, int y) {
  // Windows leaves out the right and bottom edges, so the far side reaches further: with a pen
  // width of 1 the box runs from x - 1 to x + 2 and covers x - 1 to x + 1.
  int p = gi.nPenWidthBase, q = (gs.fHeavyLines ? 3 : 2) * p;
  gi.nPenWanted = gi.nBrushWanted = gi.kPen;
  ShapeRecord(mfEllipse, x - p, y - p, x + q, y + q);
}

void MetaSpot(int x, int y) {
  int p = gi.nPenWidthBase, q = (3 + (gs.fHeavyLines ? 1 : 0)) * p;
  gi.nPenWanted = gi.nBrushWanted = gi.kPen;
  ShapeRecord(mfEllipse, x - 2 * p, y - 2 * p, x + q, y + q);
}

void MetaBlock(int x1, int y1, int x2, int y2) {
  int h = gi.nPenWidthBase / 2;
  gi.nBrushWanted = gi.kPen;
  ShapeRecord(mfRectangle, x1 - h, y1 - h, x2 + h, y2 + h);
}

void MetaBox(int x1, int y1, int x2, int y2) {
  gi.nBrushWanted = brushHollow;
  ShapeRecord(mfRectangle, x1, y1, x2, y2);
}

void MetaLine(int x1, int y1, int x2, int y2, int dash) {
  int pen = std::min(dash, 3) * cPalette + (gi.kPen & (cPalette - 1));
  // A segment that continues the open polyline in its colour and dash only adds a point.
  if (gi.kPolyline >= 0 && gi.fPointSet && x1 == gi.nPointX && y1 == gi.nPointY && pen == gi.nPenSelected &&
      FFits({x2, y2}) && gi.fMetaOverflow == false) {
    size_t ib = gi.pPolylineOpen;
    // The record holds its length in bytes 0 to 3, its function in 4 and 5 and its point count in
    // 6 and 7; the points follow.
    int cPoints = GetWordAt(ib + 6);
    if (cPoints < cPolylineMax) {
      MetaWord(x2);
      MetaWord(y2);
      if (gi.fMetaOverflow) return;
      // A point is two words: the first segment makes a record of 8 words with 2 points, the next
      // makes it 10 words with 3.
      uint32_t cWords = static_cast<uint32_t>(GetWordAt(ib) | GetWordAt(ib + 2) << 16) + 2;
      PutLongAt(ib, cWords);
      PutWordAt(ib + 6, cPoints + 1);
      NoteRecord(static_cast<int>(cWords));
      gi.nPointX = x2;
      gi.nPointY = y2;
      return;
    }
  }
  if (x1 == x2 && y1 == y2) {
    DrawPoint(x2, y2);
    SetPixelRecord(gi.kPen, x2, y2);
    return;
  }
  if (!FFits({x1, y1, x2, y2})) return;
  gi.nPenWanted = pen;
  MetaSelect();
  // Taken after MetaSelect, which may write records itself and so move the write position.
  gi.pPolylineOpen = gi.pMetaWrite;
  gi.kPolyline = gi.kPen;
  MetaRecord(mfPolyline, {2, x1, y1, x2, y2});
  gi.fPointSet = 1;
  gi.nPointX = x2;
  gi.nPointY = y2;
}

void MetaEllipse(int x1, int y1, int x2, int y2) {
  int p = gi.nPenWidthBase;
  gi.nBrushWanted = brushHollow;
  ShapeRecord(mfEllipse, x1, y1, x2 + 2 * p, y2 + 2 * p);
}

void MetaFillEllipse(int x1, int y1, int x2, int y2) {
  // With a pen width of 3, sides at 10 and 20 become 11 and 22: a shift of a third of the pen, and
  // one more for the edge Windows leaves out.
  int p3 = gi.nPenWidthBase / 3;
  gi.nBrushWanted = gi.kPen;
  ShapeRecord(mfEllipse, x1 + p3, y1 + p3, x2 + p3 + 1, y2 + p3 + 1);
}

void MetaFill(int x, int y) {
  if (!FFits({x, y})) return;
  // Flips one bit of the pen colour, so pen 4 fills with 12 and pen 12 with 4.
  gi.nBrushWanted = (gi.kPen ^ 8) & (cPalette - 1);
  MetaSelect();
  MetaColorRecord(mfFloodFill, ColorValue(gi.kPaper), {1, y, x});  // Mode 1: fill the surface of one colour.
}

void MetaText(int x, int y, int font, int align, std::string_view text) {
  if (text.empty() || !FFits({x, y})) return;
  gi.nFontWanted = font;
  gi.kTextWanted = gi.kPen;
  gi.nAlignWanted = align;
  MetaSelect();
  // Seven words and then the text, two characters a word: 3 characters make 9 words.
  int cWords = cRecordHeaderWords + 4 + (static_cast<int>(text.size()) + 1) / 2;
  MetaLong(cWords);
  MetaWord(mfExtTextOut);
  MetaWord(y);
  MetaWord(x);
  MetaWord(static_cast<int>(text.size()));
  MetaWord(0);  // Options.
  MetaSz(text);
  NoteRecord(cWords);
}
