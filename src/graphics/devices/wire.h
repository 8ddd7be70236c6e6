// The wireframe device: three-dimensional segments in gi.pDeviceBuffer (allocated by the driver), written as
// text at the end. The primitives route here when gs.nOutputDevice is gdevWireframe.
#pragma once

#include <cstdio>

struct ExtraStar;

void WireLine(int x1, int y1, int z1, int x2, int y2, int z2);  // One segment in the current colour gi.kPen.
void WireNum(int n);
void WireSpot(int x, int y, int z);
void WireOctahedron(int x, int y, int z, int r);
void WireStar(int x, int y, int z, const ExtraStar* star);
void WriteWire(FILE* file);  // "TW#", the segment count, then the records as text; nothing after an overflow.
// Starts an empty buffer: no segments, no colour yet, depth 0.
void WireBegin();
// The chart outgrew the buffer (after the error message): the chart is to be abandoned.
bool FWireOverflow();
