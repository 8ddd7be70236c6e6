// Text and glyph drawing: lines of text in the built-in font (or an installed text font on the vector devices),
// and the sign, house, object, aspect and star glyphs, each through its expression hook.
#pragma once

#include <string_view>

struct ExtraStar;

// DrawSz flags.
enum {
  dtLeft = 1,     // x is the left end (else the centre).
  dtTop = 2,      // y is the top of the text.
  dtBottom = 4,   // y is the bottom (neither: the middle).
  dtErase = 8,    // A box in the paper colour behind the text.
  dtScale = 16,   // Scaled by the glyph unit.
  dtScale2 = 32,  // Scaled by the text step (neither: one unit a device pixel).
};

void DrawSz(std::string_view text, int x, int y, int flags);
void DrawSign(int sign, int x, int y);
void DrawHouse(int house, int x, int y);
void DrawObject(int obj, int x, int y);  // ~obj forbids the text fallback.
void DrawAspect(int asp, int x, int y);
void DrawStar(int x, int y, const ExtraStar* star);
// Runs a glyph hook: variables 21..26 hold index, character, font, x, y and size, read back after.
void AdjustGlyph(int* ch, int* x, int* y, int* font, int* size, int index, const std::string& hook);
