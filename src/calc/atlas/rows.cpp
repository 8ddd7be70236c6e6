/*
 * Fetches rows from a switch file and turns their words into numbers. A loader reads a row with
 * FReadDataRow, splits it with RowWords and gives single words to the converters. The words are
 * views into the row, so the row must outlive them unchanged.
 */
#include "calc/atlas/rows.h"

#include <charconv>
#include <cstring>

#include "core/text/parse.h"

namespace {

constexpr int nPartMax = 99999;  // Keeps hours * 3600 within int.

int NParsePart(std::string_view text, size_t* pos) {
  int n = 0;
  while (*pos < text.size() && std::isdigit(static_cast<unsigned char>(text[*pos]))) {
    if (n < nPartMax) n = n * 10 + (text[*pos] - '0');
    (*pos)++;
  }
  return n;
}

}  // namespace

bool FReadDataRow(FILE* file, std::string& row) {
  // Room for 254 characters, the newline and the null, so a row of exactly that length is not
  // taken for a longer line.
  char sz[cchRowMax + 2];
  for (;;) {
    if (fgets(sz, sizeof(sz), file) == nullptr) return false;
    size_t cch = strlen(sz);
    if (cch > 0 && sz[cch - 1] != '\n') {  // A longer line: drop the rest of it.
      int ch;
      while ((ch = getc(file)) != EOF && ch != '\n') {
      }
    }
    while (cch > 0 && (sz[cch - 1] == '\n' || sz[cch - 1] == '\r' || sz[cch - 1] == ' ')) cch--;
    if (cch > cchRowMax) cch = cchRowMax;
    if (cch > 0) {
      row.assign(sz, cch);
      return true;
    }
  }
}

RowWordList RowWords(std::string_view row) {
  RowWordList words;
  size_t i = 0;
  while (i < row.size() && words.cWord < RowWordList::cWordMax) {
    while (i < row.size() && static_cast<unsigned char>(row[i]) < '!') i++;
    const size_t start = i;
    while (i < row.size() && static_cast<unsigned char>(row[i]) >= '!') i++;
    if (i > start) words.rgsz[words.cWord++] = row.substr(start, i - start);
  }
  return words;
}

int NTimeText(std::string_view text) {
  size_t pos = 0;
  const bool fNegative = !text.empty() && text[0] == '-';
  if (fNegative) pos++;
  int seconds = NParsePart(text, &pos) * 3600;
  if (pos < text.size() && text[pos] == ':') {
    pos++;
    seconds += NParsePart(text, &pos) * 60;
    if (pos < text.size() && text[pos] == ':') {
      pos++;
      seconds += NParsePart(text, &pos);
    }
  }
  return fNegative ? -seconds : seconds;
}

bool FIntText(std::string_view text, int* value) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first < last && *first == '+') first++;
  const auto result = std::from_chars(first, last, *value);
  // Parsing stops at the first character that is no digit, so "12x" gives 12. On failure *value
  // keeps what it held.
  return result.ec == std::errc() && result.ptr != first;
}

int NMonthText(std::string_view text) {
  const int n = NParseSz(std::string(text).c_str(), kindMonth);
  return n >= 1 && n <= 12 ? n : 0;
}

int NWeekdayText(std::string_view text) {
  const int n = NParseSz(std::string(text).c_str(), kindWeekday);
  // Sunday is 0, so failure needs -1 here, where NMonthText can use 0.
  return n >= 0 && n <= 6 ? n : -1;
}
