/*
 * Scans an alias table up to its end mark, an entry with a negative value.
 */
#include "core/model/lookup.h"

#include "core/base/strings.h"

int SzLookup(const StrLook* table, std::string_view text) {
  for (const StrLook* p = table; p->nValue >= 0; p++)
    if (FMatchSz(text, p->szName)) return p->nValue;
  return -1;
}
