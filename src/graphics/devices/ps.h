// The PostScript device. The primitives route here when gs.nOutputDevice is gdevPostScript and gi.fToFile is set.
// Coordinates are device units (11 a pixel once the page is set up).
#pragma once

#include <string_view>

void PsBegin();           // Header, procedure set and initial state; called by the driver once the file is open.
void PsEnd();             // Strokes what is pending and writes the trailer.
void PsStroke(int n);     // Adds n to the stroke count; writes "stroke" past the batch size.
void PsStrokeForce();     // Writes "stroke" when anything is pending.
void PsLineCap(int cap);  // Written only when it changes.
void PsDash(int n);       // 0 solid; n > 0 dots one pixel long with gaps of n pixels.
void PsLineWidth(int width);
void PsFont(int font);  // Index into rgszFontName; 0 the text font.
void PsPageSetup();     // The page transform; scales gs.nPixelsX/Y, gs.nGlyphScalePct and gi.nGlyphUnit by 11.

// Entry points of the primitives (each writes its own colour, cap, dash and stroke batching).
void PsColor(int k);                                    // Palette entry k; a pending path is stroked first.
void PsPoint(int x, int y);                             // A dot; heavy lines are the line width's business.
void PsSpot(int x, int y);                              // A dot of three times the line width.
void PsBlock(int x1, int y1, int x2, int y2);           // A filled rectangle, corners included.
void PsLine(int x1, int y1, int x2, int y2, int dash);  // Dash as given to PsDash; continues the current point.
void PsEllipse(int x1, int y1, int x2, int y2);         // The outline of the ellipse inscribed in the box.
void PsFillEllipse(int x1, int y1, int x2, int y2);     // The filled ellipse inscribed in the box.
// One line of text centred at (x, y) in font (an rgszFontName index); '(', ')' and '\' are escaped here.
void PsText(int x, int y, std::string_view text, int font);
