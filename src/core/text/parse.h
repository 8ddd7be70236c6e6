// Typed values: switch arguments, answers at the prompts, AAF fields and named values of expressions. A text
// that starts with '~' is an expression whose value is used.
#pragma once

// The kinds of value NParseSz and RParseSz read. Any other kind reads a plain number.
enum {
  kindPlain = -1,  // FValueN and FValueR only: a number by the rules of NFromSz and RFromSz.
  kindNone = 0,
  kindMonth = 1,       // N: a month name or number
  kindDay = 2,         // N: a number
  kindYear = 3,        // N: a number, with an optional BC form (1 BC is 0)
  kindTime = 4,        // R: hours: M, N, h:mm[:ss] or decimal, am/pm
  kindDst = 5,         // R: daylight hours: yes, no, auto or a number
  kindZone = 6,        // R: zone in hours west: an abbreviation, or hours with E/W
  kindLon = 7,         // R: degrees west: degrees, E/W, minutes [seconds]
  kindLat = 8,         // R: degrees north: the same with N/S
  kindDistance = 9,    // R: kilometres; a text ending in I or E is miles
  kindElevation = 10,  // R: metres; a text ending in T or F is feet
  kindLength = 11,     // R: inches; a text ending in M or C is centimetres
  kindObject = 12,     // N: object 0..130 by name, alias or number
  kindAspect = 13,     // N: aspect 1..20 by abbreviation, alias or number
  kindSystem = 14,     // N: house system 0..33 by name, alias or number
  kindSign = 15,       // N: sign 1..12 by name or number
  kindColor = 16,      // N: palette index by colour, element, object, aspect or Ray name
  kindRGB = 17,        // N: colour value 0x00BBGGRR from #rrggbb, r,g,b or a number 0xRRGGBB
  kindWeekday = 18,    // N: weekday 0..6 by name
};

// Plain numbers: the leading integer or real of text (0 when there is none), or the value of the expression
// after a leading '~'.
int NFromSz(const char* text);
double RFromSz(const char* text);

// A value of the kind. NParseSz gives -1 for a name not found (objects, colours, weekdays); RParseSz gives
// 10000 (rLarge) for text that does not start like a number: a digit must come first, after an optional sign
// or point. Values that are not finite are returned as read, so that every range test refuses them.
int NParseSz(const char* text, int kind);
double RParseSz(const char* text, int kind);

// The checked readers that every typed value goes through (switch arguments, prompt answers, file fields): the
// value of text as NParseSz and RParseSz (or, for kindPlain, NFromSz and RFromSz) read it, and whether text is a
// value of the kind at all. False, with the value left alone, for a text that is no number in the kind's form and
// no name of the kind, and for a value that is not finite; an expression after '~' counts by its value.
// Plain numbers and the day, month, sign, object, aspect and system numbers must be whole: "12abc" is no number.
bool FValueN(const char* text, int kind, int& n);
bool FValueR(const char* text, int kind, double& r);

// True when the readers above would run text as an expression: its first byte after leading blanks and control
// bytes is '~'. Readers of files that other programs write refuse such fields, which are data, not commands.
bool FExpressionSz(const char* text);

// The plain ASCII classes that every reader of words uses, whatever the locale.
bool FDigit(char ch);
bool FLetter(char ch);
