/*
 * Formats, compares and picks apart text for the rest of the program. Case folding goes through
 * ChUpper and touches ASCII letters only, so results do not depend on the locale. Prefix matching
 * of typed names builds on the caseless comparison and adds a minimum length.
 */
#include "core/base/strings.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr int cchPrefixMin = 3;  // A typed prefix shorter than this must be the whole name.

bool FSeparator(char c) {
  return c == ',' || c == ';';
}

}  // namespace

std::string SzVPrintf(const char* format, va_list args) {
  va_list copy;
  // The measuring pass uses up its argument list, so it works on a copy and leaves args for the
  // writing pass.
  va_copy(copy, args);
  int cch = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string sz;
  if (cch > 0) {
    sz.resize(static_cast<size_t>(cch));
    // The extra byte is the string's own terminator, which vsnprintf overwrites with another zero.
    std::vsnprintf(sz.data(), sz.size() + 1, format, args);
  }
  return sz;
}

std::string SzPrintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string sz = SzVPrintf(format, args);
  va_end(args);
  return sz;
}

char ChUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

int NCompareSz(const char* a, const char* b) {
  for (; *a && *a == *b; a++, b++) {
  }
  // Unsigned bytes make characters above 127 sort after ASCII whether or not char is signed.
  return static_cast<unsigned char>(*a) - static_cast<unsigned char>(*b);
}

bool FMatchSz(std::string_view typed, std::string_view name) {
  return FCompareSzSubI(typed, name) &&
         (typed.size() == name.size() || typed.size() >= static_cast<size_t>(cchPrefixMin));
}

bool FCompareSzSubI(std::string_view a, std::string_view b) {
  if (a.size() > b.size()) return false;
  for (size_t i = 0; i < a.size(); i++)
    if (ChUpper(a[i]) != ChUpper(b[i])) return false;
  return true;
}

const char* SzInList(const char* word, const char* list, int* index) {
  size_t cch = std::strlen(word);
  for (int i = 0; *list; i++) {
    const char* end = list;
    while (*end && !FSeparator(*end)) end++;
    // Comparing the length first stops a word from matching the start of a longer entry.
    if (static_cast<size_t>(end - list) == cch && std::strncmp(list, word, cch) == 0) {
      *index = i;
      // The caller gets the text after the entry: "b" in "a,b;c" sets index 1 and returns "c". For
      // the last entry it is the empty end of the list, not null.
      return *end ? end + 1 : end;
    }
    if (!*end) break;
    list = end + 1;
  }
  *index = -1;
  return nullptr;
}

void UpperRgch(char* buf, int n) {
  for (int i = 0; i < n; i++) buf[i] = ChUpper(buf[i]);
}

std::string FormatR(double value, int n) {
  int cDecimal = n < 0 ? -n : n;
  std::string sz = SzPrintf("%.*f", cDecimal, value);
  if (!std::isfinite(value) || sz.find('.') == std::string::npos) return sz;
  while (sz.back() == '0') sz.pop_back();
  // The sign of n decides how a whole number looks: 2 gives "2.0" for n = 2 and "2" for n = -2.
  if (sz.back() == '.') {
    if (n > 0)
      sz.push_back('0');
    else
      sz.pop_back();
  }
  return sz;
}

std::string SzProcessProgname(std::string_view path) {
  size_t slash = path.rfind('/');
  if (slash != std::string_view::npos && slash > 0) path.remove_prefix(slash + 1);
  size_t dot = path.rfind('.');
  // A dot in first place is no extension, so ".rc" stays whole, while "/usr/bin/tool.exe" gives
  // "tool".
  if (dot != std::string_view::npos && dot > 0 && path.find('/', dot) == std::string_view::npos)
    path = path.substr(0, dot);
  return std::string(path);
}
