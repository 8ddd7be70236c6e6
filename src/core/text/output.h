// The text sink: every text the program shows passes through PrintSz, which writes to is.fileTextOutput
// (standard output, or the -os file), counts lines and columns, clips long lines with -Y8, pauses after a
// screen page, and escapes HTML. Colours are ANSI escapes, or font tags in HTML output.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Where InputString reads its lines and where the screen is: standard input and standard output unless a caller
// (a test) puts other streams here. Only text written to the screen pauses after a page.
extern FILE* fileTextInput;
extern FILE* fileTextScreen;

// The palette's live colour 0x00BBGGRR of index k, or -1 while the entry holds its default (HTML output then
// names the colour). The graphics palette sets it; while it is null every entry counts as default.
inline int (*pfnLivePaletteColor)(int k) = nullptr;

void PrintSz(std::string_view text);
// printf through PrintSz.
void PrintF(const char* format, ...) __attribute__((format(printf, 1, 2)));
// One character; NUL prints nothing.
void PrintCh(char c);
// The character n times (nothing for n <= 0).
void PrintTab(char c, int n);
// PrintSz to standard output even while the text output is a file.
void PrintSzScreen(std::string_view text);
// Writes out what the text output holds; done before prompts and before messages on standard error.
void FlushTextOutput();

// Text colour: 0..15 a palette index, -1 normal, -2 reverse video (only with colour level 2).
inline constexpr int kNormal = -1;
inline constexpr int kReverse = -2;
void AnsiColor(int k);
// Whether a colour escape sent to the screen is still in force (no reset has followed it).
bool FScreenInColor();

// Appends text to the word-wrapped line of the interpretation displays, wrapping at the text width with
// continuation lines indented by two blanks; null flushes the line.
void FieldWord(const char* text);

// Prints prompt and " > " on standard output and reads one line typed at the terminal, without its line end.
// The end of input ends the program with exit code 2, also while exiting is locked.
std::string InputString(const char* prompt);
// The same, false at the end of input instead of ending the program.
bool FInputString(const char* prompt, std::string* out);

// The HTML form of a text as written in HTML state 1: newlines as "<br>\n", the markup characters as entities,
// and blanks as "&nbsp;" except a single blank between visible characters.
std::string SzHtmlEscape(std::string_view text);
