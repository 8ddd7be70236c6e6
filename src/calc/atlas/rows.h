// Reading the raw rows that follow a table switch in a switch file, shared by the atlas and the time-zone loaders.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

inline constexpr size_t cchRowMax = 254;  // Longest row kept; the rest of a longer line is dropped.

// Reads the next row that is not blank into row, without its line end. False at the end of the file.
bool FReadDataRow(FILE* file, std::string& row);

// The first words of a row, runs of bytes above the blank: as many as a row of the zone sections uses.
struct RowWordList {
  static constexpr size_t cWordMax = 8;
  std::string_view rgsz[cWordMax];
  size_t cWord = 0;
  size_t size() const { return cWord; }
  std::string_view operator[](size_t i) const { return rgsz[i]; }
};
RowWordList RowWords(std::string_view row);

// A time text h, h:mm or h:mm:ss in seconds, negative as a whole when it begins with '-' (-1:30 is -5400).
// Letters after the digits are ignored.
int NTimeText(std::string_view text);

// A whole number at the start of the text (after an optional sign); false when there is none or it exceeds
// the range of int.
bool FIntText(std::string_view text, int* value);

// Month 1..12 from a name or a number; 0 when neither.
int NMonthText(std::string_view text);

// Weekday 0..6 (Sunday 0) from a name; -1 when none.
int NWeekdayText(std::string_view text);
