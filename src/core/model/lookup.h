// Look-ups in the alias tables (StrLook) by the rule for typed names.
#pragma once

#include <string_view>

#include "core/model/tables.h"

// The value of the first entry whose name matches text by FMatchSz; -1 when none does.
int SzLookup(const StrLook* table, std::string_view text);
