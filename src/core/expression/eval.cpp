/*
 * Evaluates expressions in prefix form: a function name is followed by its parameters, separated
 * by blanks, and a parameter may itself be a function call. The entry points lead, directly or
 * through FEvalText, to ReadTerm; it hands a function name to ReadFunction, which calls ReadTerm
 * again for each parameter. Names are found in a lookup tree packed into one array of 16-bit
 * cells, built at the first evaluation and shared by later ones. A position of npos carries a
 * failure up through all levels, and the warnings and errors raised here also set
 * us.fExprHooksOff.
 */
#include "core/expression/eval.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "core/base/strings.h"
#include "core/expression/functions.h"
#include "core/model/settings.h"
#include "core/text/messages.h"
#include "core/text/parse.h"

namespace {

// Node positions must stay positive as int16_t, because negative slots stand for function rows.
constexpr int cTrieCell = 16000;  // 32,000 bytes.
constexpr int cchTrieNameMax = 254;
constexpr int cchLeafMax = 255;  // A leaf's length shares its cell with no high byte.
constexpr int cDepthMax = 500;   // Terms nested in one another, also through macros and hooks.
constexpr size_t cchNumberMax = 79;
constexpr size_t cchRealMax = 255;
constexpr size_t cchWarningMax = 255;
constexpr size_t cchWordMax = 254;
constexpr char chBlank = ' ';
constexpr int rowNone = -1;  // A term read outside any function's parameters.

std::array<int16_t, cTrieCell> rgTrie{};
bool fTrieMade = false;
int nDepth = 0;

// Counts one level of nesting for as long as it lives.
struct DepthLevel {
  DepthLevel() { ++nDepth; }
  ~DepthLevel() { --nDepth; }
  DepthLevel(const DepthLevel&) = delete;
  DepthLevel& operator=(const DepthLevel&) = delete;
};

void Warn(const std::string& sz) {
  us.fExprHooksOff = 1;
  PrintWarning(sz);
}

void Error(const std::string& sz) {
  us.fExprHooksOff = 1;
  PrintError(sz);
}

unsigned char ChFold(unsigned char ch, bool fFold) {
  return fFold ? static_cast<unsigned char>(ChUpper(static_cast<char>(ch))) : ch;
}

// Keeps the 16 bits as they are: a branch whose highest character is 0x80 or above gives a
// negative cell, which CellU turns back before the value is compared or shifted.
int16_t Cell(int value) {
  return static_cast<int16_t>(static_cast<uint16_t>(value));
}

int CellU(int16_t cell) {
  return static_cast<uint16_t>(cell);
}

// ---- The lookup tree ----

struct TrieBuild {
  std::span<const std::string_view> names;
  std::span<int16_t> cells;
  bool fFold;
  std::vector<int> order;  // Rows sorted by their (folded) names.
  // Cells are handed out from the front, so the root lies at 0 and no child ever does; a slot of 0
  // can therefore mean "no such character".
  int cUsed = 0;

  unsigned char Ch(int iOrder, size_t i) const {
    return ChFold(static_cast<unsigned char>(names[order[iOrder]][i]), fFold);
  }
  size_t Len(int iOrder) const { return names[order[iOrder]].size(); }

  int Alloc(int cCell) {
    if (cUsed + cCell > static_cast<int>(cells.size())) return -1;
    int a = cUsed;
    cUsed += cCell;
    // The zeros are needed: Node leaves the slots of absent characters untouched, and Leaf ORs its
    // characters into the cells.
    std::fill(cells.begin() + a, cells.begin() + cUsed, int16_t{0});
    return a;
  }

  // The node of the names order[first..last), which share their first d characters. Returns its cell or -1.
  int Node(int first, int last, size_t d) {
    int terminal = 0;
    int iCont = first;
    for (; iCont < last && Len(iCont) == d; iCont++) terminal = order[iCont] + 1;  // Equal names: the last wins.
    int cCont = last - iCont;
    if (cCont <= 1) return Leaf(iCont, cCont, d, terminal);
    // The names are sorted, so the first and last give the range of characters. Each character
    // from lo to hi gets a slot: names going on with 'B' and 'D' take 2 + 3 = 5 cells, and the
    // slot for 'C' stays 0.
    int lo = Ch(iCont, d), hi = Ch(last - 1, d);
    int a = Alloc(2 + hi - lo + 1);
    if (a < 0) return -1;
    cells[a] = Cell(terminal);
    // With hi in the high byte the value exceeds 255, which is how ILookupTrie tells a branch from
    // a leaf, whose length stands in the same cell.
    cells[a + 1] = Cell(lo | hi << 8);
    for (int g0 = iCont; g0 < last;) {
      unsigned char ch = Ch(g0, d);
      int g1 = g0;
      bool fDeeper = false;
      int rowEnd = -1;
      for (; g1 < last && Ch(g1, d) == ch; g1++) {
        if (Len(g1) > d + 1)
          fDeeper = true;
        else
          rowEnd = order[g1];
      }
      int slot;
      if (!fDeeper) {
        // Every name of the group ends with this character, so no child is made and the slot holds
        // the row itself, inverted to be negative: row 0 becomes -1, row 5 becomes -6.
        slot = ~rowEnd;
      } else {
        // A name that ends here while others go on is kept as the terminal of the child node.
        slot = Node(g0, g1, d + 1);
        if (slot < 0) return -1;
      }
      cells[a + 2 + ch - lo] = Cell(slot);
      g0 = g1;
    }
    return a;
  }

  // A node that at most one name continues.
  int Leaf(int iCont, int cCont, size_t d, int terminal) {
    // The rest of a single name is stored two characters to a cell, the first in the low byte: 5
    // characters take 3 + 3 = 6 cells. When no name goes on, as for an empty list, the length is 0
    // and the row -1.
    size_t m = cCont > 0 ? Len(iCont) - d : 0;
    int a = Alloc(3 + static_cast<int>((m + 1) / 2));
    if (a < 0) return -1;
    cells[a] = Cell(terminal);
    cells[a + 1] = Cell(static_cast<int>(m));
    cells[a + 2] = Cell(cCont > 0 ? order[iCont] : -1);
    for (size_t i = 0; i < m; i++) {
      int shift = (i & 1) ? 8 : 0;
      int16_t& cell = cells[a + 3 + i / 2];
      cell = Cell(CellU(cell) | Ch(iCont, d + i) << shift);
    }
    return a;
  }
};

// ---- Terms ----

size_t ReadTerm(std::string_view text, size_t pos, ExpParameter* out, int row, int iParam, bool fEval);

std::string SzFunctionName(int row) {
  const ExpFunction* fn = FunctionRow(row);
  return fn ? fn->szName : "";
}

void WarnEndOfLine(int row, int iParam) {
  std::string sz = "Couldn't get parameter " + std::to_string(iParam);
  if (row != rowNone) sz += " of function " + SzFunctionName(row);
  Warn(sz + " due to end of line.");
}

void WarnUnknown(std::string_view word, std::string_view context) {
  std::string sz = "Unknown parameter: '" + std::string(word.substr(0, cchWordMax)) + "'\nContext: '";
  sz += context;
  sz += "'";
  if (sz.size() > cchWarningMax) sz.resize(cchWarningMax);
  Warn(sz);
}

// A number term: a real when it holds a point, else hexadecimal after '#', binary after "##", or decimal. Integer
// digits wrap at 32 bits.
ExpParameter ReadNumber(std::string_view term) {
  if (term.find('.') != std::string_view::npos) {
    // Filled with zeros and one longer than the copy, so the text that strtod reads is terminated.
    std::array<char, cchRealMax + 1> sz{};
    term.substr(0, cchRealMax).copy(sz.data(), cchRealMax);
    return ExpParameter{0, std::strtod(sz.data(), nullptr), 1};
  }
  term = term.substr(0, cchNumberMax);
  uint32_t u = 0;
  if (term.starts_with("##")) {
    for (char ch : term.substr(2)) u = u << 1 | (ch == '1' ? 1u : 0u);
  } else if (term.starts_with('#')) {
    // The low four bits of 'A' to 'F' in either case are 1 to 6, so letters add 9: "#1F" gives 1 *
    // 16 + 6 + 9 = 31.
    for (char ch : term.substr(1)) u = u * 16u + (static_cast<unsigned char>(ch) & 15u) + (FLetter(ch) ? 9u : 0u);
  } else {
    size_t i = 0;
    bool fNeg = false;
    if (i < term.size() && (term[i] == '-' || term[i] == '+')) fNeg = term[i++] == '-';
    for (; i < term.size() && FDigit(term[i]); i++) u = u * 10u + static_cast<uint32_t>(term[i] - '0');
    // Negated as unsigned, so that "-2147483648" comes out as the lowest int without signed
    // overflow.
    if (fNeg) u = 0u - u;
  }
  return ExpParameter{static_cast<int>(u), 0.0, 0};
}

// The variable number of the character after '@' or '%': A..Z 1..26, 0..9 themselves.
int NVarIndex(char ch) {
  // Digits and letters share numbers: "@3" and "@C" read the same variable.
  if (FDigit(ch)) return ch - '0';
  return ChFold(static_cast<unsigned char>(ch), true) - 'A' + 1;
}

// The value kind of the letter before '_' in a named value, or 0.
int NNamedKind(char ch) {
  switch (ChFold(static_cast<unsigned char>(ch), true)) {
    case 'A': return kindAspect;
    case 'H': return kindSystem;
    case 'K': return kindColor;
    case 'M': return kindMonth;
    case 'O': return kindObject;
    case 'S': return kindSign;
    case 'W': return kindWeekday;
    default: return kindNone;
  }
}

// The type rules, then the function itself. False when the function failed.
bool FEvalFunction(int row, ExpCall& call) {
  const ExpFunction* fn = FunctionRow(row);
  if (fn == nullptr) {
    Error("Function " + std::to_string(row) + " is undefined.");
    return false;
  }
  bool fAnyReal = false;
  for (int i = 1; i <= fn->nParam; i++) {
    ExpParameter& par = call.par[i];
    uint32_t type = fn->Type(i);
    if (type == typInt && par.fReal) par = ExpParameter{NTruncate(par.r), 0.0, 0};
    if (type == typReal && !par.fReal) par = ExpParameter{0, static_cast<double>(par.n), 1};
    if (type == typEither && par.fReal) fAnyReal = true;
  }
  // One real among the parameters of either type makes the others real too: 2 and 1.5 reach the
  // function as 2.0 and 1.5, and call.fReal tells it to work in reals if its result is of either
  // type.
  if (fAnyReal) {
    for (int i = 1; i <= fn->nParam; i++) {
      ExpParameter& par = call.par[i];
      if (fn->Type(i) == typEither && !par.fReal) par = ExpParameter{0, static_cast<double>(par.n), 1};
    }
  }
  uint32_t result = fn->Type(0);
  call.fReal = result == typReal || (result == typEither && fAnyReal);
  call.par[0] = ExpParameter{};
  fn->pfn(call);
  // A function that left its result at 0 of the other type (an index out of range) gives the declared type.
  ExpParameter& res = call.par[0];
  if (result == typReal && !res.fReal) res = ExpParameter{0, static_cast<double>(res.n), 1};
  if (result == typInt && res.fReal) res = ExpParameter{NTruncate(res.r), 0.0, 0};
  return !call.fFailed;
}

size_t ReadFunction(std::string_view text, size_t pos, int row, ExpParameter* out, bool fEval) {
  const ExpFunction* fn = FunctionRow(row);
  ExpCall call;
  int iLazy = 0;
  for (int i = 1; i <= fn->nParam; i++) {
    bool fLazy = (fn->lazyMask >> (i - 1) & 1u) != 0;
    // The stored text runs to the end of the expression, not of the parameter; FLazy later reads
    // just one term from it. The index counts lazy parameters only, from 0.
    if (fLazy && iLazy < cExpLazyMax) call.lazy[iLazy++] = text.substr(pos);
    // A lazy parameter is still read here without evaluation, since only reading finds where the
    // next one starts. An unknown name in it thus fails the whole call, even if the function would
    // not have used it.
    pos = ReadTerm(text, pos, &call.par[i], row, i, fEval && !fLazy);
    if (pos == std::string_view::npos) return pos;
  }
  if (!fEval) return pos;
  if (!FEvalFunction(row, call)) return std::string_view::npos;
  *out = call.par[0];
  return pos;
}

// Reads the term at pos into out (evaluating it when fEval) and returns the position after it, or npos after a
// warning. row and iParam name the function and parameter being read, for the messages.
size_t ReadTerm(std::string_view text, size_t pos, ExpParameter* out, int row, int iParam, bool fEval) {
  constexpr auto npos = std::string_view::npos;
  // Tested before the level is counted, so the refused term leaves nDepth as it was.
  if (nDepth >= cDepthMax) {
    Error("Expression nested deeper than " + std::to_string(cDepthMax) + " terms.");
    return npos;
  }
  DepthLevel level;
  while (pos < text.size() && text[pos] == chBlank) pos++;
  if (pos >= text.size()) {
    WarnEndOfLine(row, iParam);
    return npos;
  }
  size_t end = std::min(text.find(chBlank, pos), text.size());
  std::string_view term = text.substr(pos, end - pos);
  char ch = term[0];
  // A lone '-' or '#' is not a number and goes on to the function lookup below.
  if (FDigit(ch) || ((ch == '-' || ch == '#') && term.size() > 1)) {
    if (fEval) *out = ReadNumber(term);
    return end;
  }
  if ((ch == '@' || ch == '%') && term.size() > 1 && (FLetter(term[1]) || FDigit(term[1]))) {
    int n = NVarIndex(term[1]);
    // '@' gives the variable's value, '%' its number: "%C" is 3 whatever the variable holds.
    if (fEval) *out = ch == '@' ? ExpGet(n) : ExpParameter{n, 0.0, 0};
    return end;
  }
  if (FLetter(ch) && term.size() > 1 && term[1] == '_') {
    int kind = NNamedKind(ch);
    std::string_view name = term.substr(2);
    // Terms are split at blanks only, so a tab or other control character may still follow the
    // name and is cut off here.
    name = name.substr(0, static_cast<size_t>(std::find_if(name.begin(), name.end(),
                                                           [](char c) { return static_cast<unsigned char>(c) < 33; }) -
                                              name.begin()));
    int n = kind != kindNone ? NParseSz(std::string(name).c_str(), kind) : -1;
    // A name that NParseSz does not know is no error yet: the whole term is tried as a function
    // name next.
    if (n >= 0) {
      if (fEval) *out = ExpParameter{n, 0.0, 0};
      return end;
    }
  }
  int k = ILookupTrie(rgTrie, term, true);
  if (k < 0) {
    WarnUnknown(term, text.substr(end));
    return npos;
  }
  return ReadFunction(text, end, k, out, fEval);
}

// Evaluates the terms of the text in order, each with its side effects, and gives the value of the
// last: "1 2" gives 2. Empty text warns and fails, and after a failure out is left alone.
bool FEvalText(std::string_view text, ExpParameter* out) {
  FCreateTries();
  ExpParameter par;
  size_t pos = 0;
  do {
    pos = ReadTerm(text, pos, &par, rowNone, 1, true);
    if (pos == std::string_view::npos) return false;
  } while (pos < text.size());
  *out = par;
  return true;
}

}  // namespace

bool ExpCall::FLazy(int k, ExpParameter* out) {
  // Nothing is remembered between calls, so each one evaluates the term anew. A failure sticks:
  // later calls return false too, and FEvalFunction then fails the function.
  if (!FEvalTerm(lazy[k], out)) fFailed = true;
  return !fFailed;
}

// Reads one term and ignores whatever follows it. It does not build the lookup tree, so function
// names are found only once an earlier evaluation has done so.
bool FEvalTerm(std::string_view text, ExpParameter* out) {
  return ReadTerm(text, 0, out, rowNone, 1, true) != std::string_view::npos;
}

bool FEvalTerms(std::string_view text, ExpParameter* out) {
  return FEvalText(text, out);
}

int NParseExpression(std::string_view text) {
  // While either flag is set the text is not read at all; the 0 returned looks the same as a
  // result of 0.
  if (us.fExprHooksOff || us.fLockExpressions) return 0;
  ExpParameter par;
  if (!FEvalText(text, &par)) return 0;
  return par.fReal ? NTruncate(par.r) : par.n;
}

double RParseExpression(std::string_view text) {
  if (us.fExprHooksOff || us.fLockExpressions) return 0.0;
  ExpParameter par;
  if (!FEvalText(text, &par)) return 0.0;
  return par.fReal ? par.r : static_cast<double>(par.n);
}

// Does not look at us.fExprHooksOff, so it still evaluates after a failed expression has silenced
// the two parsers above. A failure is shown as 0.
int ShowParseExpression(std::string_view text) {
  if (us.fLockExpressions) return 0;
  ExpParameter par;
  if (!FEvalText(text, &par)) par = ExpParameter{};
  PrintNotice("Expression returned: " + (par.fReal ? FormatR(par.r, 6) : std::to_string(par.n)));
  return 1;
}

void FCreateTries() {
  if (fTrieMade) return;
  std::array<std::string_view, cExpFunction> names{};
  // Names go in by table row, so the number that a lookup returns can be passed straight to
  // FunctionRow.
  for (int k = 0; k < cExpFunction; k++) names[k] = FunctionRow(k)->szName;
  fTrieMade = CsCreateTrie(names, rgTrie, true) > 0;
}

// Returns the number of cells used, or -1 when a name is too long or the cells run out; the cells
// may then be partly written.
int CsCreateTrie(std::span<const std::string_view> names, std::span<int16_t> cells, bool fFold) {
  for (std::string_view name : names)
    if (name.size() > cchTrieNameMax) return -1;
  TrieBuild build{names, cells, fFold, std::vector<int>(names.size())};
  std::iota(build.order.begin(), build.order.end(), 0);
  // Stable, so equal names keep their row order and the last row wins in Node. Characters compare
  // as unsigned and folded, just as Node reads them; otherwise its lo and hi would not bound the
  // group.
  std::stable_sort(build.order.begin(), build.order.end(), [&](int a, int b) {
    return std::lexicographical_compare(
        names[a].begin(), names[a].end(), names[b].begin(), names[b].end(), [fFold](char x, char y) {
          return ChFold(static_cast<unsigned char>(x), fFold) < ChFold(static_cast<unsigned char>(y), fFold);
        });
  });
  if (build.Node(0, static_cast<int>(names.size()), 0) < 0) return -1;
  return build.cUsed;
}

// Only the text is folded here, as the stored characters were folded at building, so fFold must be
// the same in both calls. Returns the row, or -1 when the whole text is not a name.
int ILookupTrie(std::span<const int16_t> cells, std::string_view text, bool fFold) {
  if (cells.size() < 3) return -1;
  size_t a = 0;
  for (size_t i = 0;; i++) {
    // The text ends at this node: the terminal is the row plus one, so 0 becomes -1, not found.
    if (i == text.size()) return cells[a] - 1;
    int v = CellU(cells[a + 1]);
    if (v <= cchLeafMax) {
      size_t m = static_cast<size_t>(v);
      // The leaf must match the whole rest; a mere beginning of a name is not accepted.
      if (text.size() - i != m) return -1;
      for (size_t j = 0; j < m; j++) {
        int shift = (j & 1) ? 8 : 0;
        unsigned char chStored = static_cast<unsigned char>(CellU(cells[a + 3 + j / 2]) >> shift & 0xFF);
        if (ChFold(static_cast<unsigned char>(text[i + j]), fFold) != chStored) return -1;
      }
      return cells[a + 2];
    }
    int lo = v & 0xFF, hi = v >> 8;
    int ch = ChFold(static_cast<unsigned char>(text[i]), fFold);
    if (ch < lo || ch > hi) return -1;
    int slot = cells[a + 2 + static_cast<size_t>(ch - lo)];
    if (slot == 0) return -1;
    // The name ends with this character, so the text must end here as well.
    if (slot < 0) return i + 1 == text.size() ? ~slot : -1;
    a = static_cast<size_t>(slot);
  }
}
