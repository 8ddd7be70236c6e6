// The expression language: prefix terms (a function name followed by its parameters, each itself a term),
// numbers, variables (@A), variable numbers (%A) and named values (O_Moon). Values are integers or reals. A term
// that fails prints a warning and turns the automatic hooks off.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/expression/hooks.h"
#include "core/expression/variables.h"

// Evaluates every term of text in turn and returns the last one's value, as an integer (a real truncated toward
// zero) or a real. Nothing is evaluated, and 0 returned, while the hooks are off or expressions are locked. After
// a warning the result is 0.
int NParseExpression(std::string_view text);
double RParseExpression(std::string_view text);

// The same, evaluated also while the hooks are off (not while locked), and "Expression returned: " with the value
// printed as a notice. Returns 1, or 0 when expressions are locked.
int ShowParseExpression(std::string_view text);

// Builds the name lookup once per process; the entry points do it on first use.
void FCreateTries();

// For the function table: evaluates the one term at the start of text into out, or every term of text in turn
// (out receiving the last value). False after a warning; the caller's term then fails too.
bool FEvalTerm(std::string_view text, ExpParameter* out);
bool FEvalTerms(std::string_view text, ExpParameter* out);

// The lookup tree of names: cells of 16 bits, one node per prefix that more than one name continues, a leaf for
// the rest of a name that no other shares. With fold, names match whatever their case. CsCreateTrie returns the
// number of cells used, or -1 when the names do not fit or one is longer than 254 characters. ILookupTrie
// returns the row of the name equal to text, or -1.
int CsCreateTrie(std::span<const std::string_view> names, std::span<int16_t> cells, bool fFold);
int ILookupTrie(std::span<const int16_t> cells, std::string_view text, bool fFold);
