// Strings: comparison and the matching rule for names a user types, lists, copies, and real numbers as text.
// Case folding touches only the ASCII letters a..z.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

// The degree signs of the two 8-bit character sets that text output knows.
inline constexpr char chDegree437 = static_cast<char>(0xF8);     // Code page 437.
inline constexpr char chDegreeLatin1 = static_cast<char>(0xB0);  // Latin-1.

// printf into a std::string of whatever length the text needs.
std::string SzPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string SzVPrintf(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

// Difference of the first differing bytes, 0 when equal.
int NCompareSz(const char* a, const char* b);
// The rule for typed names: typed matches name when every character of typed equals name's (folded) and name
// ends there too, or typed has at least 3 characters. So "Sun" and "SUN" match "Sunday"; "Su" matches only "Su".
bool FMatchSz(std::string_view typed, std::string_view name);
// True when a is a prefix of b, folded.
bool FCompareSzSubI(std::string_view a, std::string_view b);
// Entries of list are separated by ',' or ';'. Finds the first entry equal to word (case-sensitive); returns
// the text after that entry's separator (the list's end for the last entry) and sets *index from 0, or returns
// null and sets *index to -1.
const char* SzInList(const char* word, const char* list, int* index);

char ChUpper(char c);
void UpperRgch(char* buf, int n);

// value with |n| decimals and the trailing zeros removed; n > 0 keeps one zero after a bare point ("3.0"),
// n < 0 drops the bare point ("3").
std::string FormatR(double value, int n);

// The bare name of a file path: no directory and no extension (the last '.' after the last '/', unless it starts
// the name). "dir/chart.old.kr" gives "chart.old".
std::string SzProcessProgname(std::string_view path);
