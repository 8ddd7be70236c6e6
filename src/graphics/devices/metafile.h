// The Windows metafile device, built in gi.pDeviceBuffer (allocated by the driver, gi.nMetaCapacity bytes;
// gi.pMetaWrite is the write position). The primitives route here when gs.nOutputDevice is gdevMetafile.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

void MetaWord(int w);
void MetaLong(int32_t v);
void MetaSz(std::string_view text);
void MetaSelect();           // Brings the pen, brush, font, text colour and alignment up to the wishes.
void MetaInit();             // Headers and object table; resets every writer state and the current point.
void WriteMeta(FILE* file);  // Ends the buffer and writes it; writes nothing after an overflow.
// The chart outgrew the buffer (after the error message): the chart is to be abandoned.
bool FMetaOverflow();

// Entry points of the primitives. Colours are palette indices; the device selects pens and brushes itself.
void MetaColor(int k);                                    // The pen wanted: solid, colour k.
void MetaPoint(int x, int y);                             // A small filled ellipse (larger with heavy lines).
void MetaSpot(int x, int y);                              // A larger filled ellipse.
void MetaBlock(int x1, int y1, int x2, int y2);           // A filled rectangle with the pen margin.
void MetaBox(int x1, int y1, int x2, int y2);             // A hollow rectangle, no pen margin.
void MetaLine(int x1, int y1, int x2, int y2, int dash);  // Merged into the open polyline when it continues it.
void MetaEllipse(int x1, int y1, int x2, int y2);         // Ellipse outline inscribed in the box.
void MetaFillEllipse(int x1, int y1, int x2, int y2);     // Filled ellipse inscribed in the box.
void MetaFill(int x, int y);                              // Flood fill of the paper colour around the point.
// Characters in the low bytes of the words (two characters for a two-digit house number); align 6 centre-top,
// 14 centre-bottom; font an rgszFontName index.
void MetaText(int x, int y, int font, int align, std::string_view text);
