// The plain-text bitmap styles: X11 bitmap source ('N' normal, 'C' compact, 'V' very compact, 16-bit) and
// ASCII art, written from the bitmap canvas.
#pragma once

#include <cstdio>
#include <string>

// The C identifier of a file name: after the last '/' or '\', before the first '.', other characters than
// letters, digits and '_' made '_', and '_' before a leading digit or an empty name.
std::string SzBitmapIdentifier(const std::string& file);
void WriteXBitmap(FILE* file, const std::string& name, char style);
void WriteAscii(FILE* file);
