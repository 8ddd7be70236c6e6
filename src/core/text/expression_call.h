// The call from value parsing up to the expression evaluator, for arguments that start with '~'. The evaluator
// defines these; this header lets the text layer call them without including anything above it.
#pragma once

#include <string_view>

int NParseExpression(std::string_view text);
double RParseExpression(std::string_view text);
