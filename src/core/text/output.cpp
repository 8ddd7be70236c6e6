#include "core/text/output.h"

#include <cstdarg>
#include <cstring>

#include "core/base/strings.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/messages.h"

FILE* fileTextInput = stdin;
FILE* fileTextScreen = stdout;

namespace {

enum { htmlOff = 0, htmlEscaped = 1, htmlRaw = 2, htmlPageOpen = 3 };
constexpr char chEscape = 27;
constexpr int ansiReset = 0, ansiReverse = 7, ansiBaseColor = 30;
constexpr int kBrightFirst = 8;  // Palette indexes 8..15 are the bright forms of 0..7.
constexpr int nColorBits = 7;
constexpr int iMainHtmlText = 2;     // kMainA entry of normal text in HTML.
constexpr int iRainbowNotice = 3;    // kRainbowA entry of notices.
constexpr int cchFieldBreakMin = 3;  // FieldWord breaks at no blank before this index.
constexpr const char* szPagerPrompt = "Press return to continue scrolling";
constexpr const char* szPromptTail = " > ";

// The HTML name of each palette index while the palette holds its default.
constexpr const char* szColorHTML[cColor] = {"Black",   "#7f0000", "#007f00", "#7f7f00", "#00007f", "Purple",
                                             "#007f7f", "#bfbfbf", "#7f7f7f", "Red",     "#00ff00", "Yellow",
                                             "Blue",    "Magenta", "Cyan",    "White"};

std::string g_szFieldLine;  // The partial line of FieldWord.

// HTML belongs to the output file alone: prompts, the pager and the farewell on the screen stay plain text.
int NHtmlState() {
  bool fScreen = is.fileTextOutput == nullptr || is.fileTextOutput == fileTextScreen;
  return fScreen ? htmlOff : is.nHtmlState;
}

bool FEscapeHtml() {
  return NHtmlState() == htmlEscaped || NHtmlState() == htmlPageOpen;
}

bool FPagingOn() {
  return us.nScrollRows > 0 && is.fileTextOutput == fileTextScreen;
}

FILE* FileOut() {
  return is.fileTextOutput ? is.fileTextOutput : stdout;
}

// Whether the last colour escape sent to the screen left a colour on, so that the exit knows whether the
// terminal needs its reset.
bool fScreenInColor = false;

// The entity of one character of text in escaped HTML; fFirst marks the first character of the text.
void AppendHtmlChar(std::string& out, std::string_view text, size_t i, bool fFirst) {
  char c = text[i];
  switch (c) {
    case '\n': out += "<br>\n"; return;
    case '"': out += "&quot;"; return;
    case '&': out += "&amp;"; return;
    case '<': out += "&lt;"; return;
    case '>': out += "&gt;"; return;
    case ' ': {
      // Only a single blank before a visible character may break; bytes of 128 and above count as invisible.
      unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
      out += (!fFirst && next > ' ' && next < 128) ? " " : "&nbsp;";
      return;
    }
    default: out += c; return;
  }
}

// The pause after a screen page: the reply may quit, toggle clipping, stop the pauses or switch colours.
void PauseScroll() {
  int nAnsiSave = us.nAnsiColor;
  us.nAnsiColor = 0;
  std::string szReply = InputString(szPagerPrompt);
  us.nAnsiColor = nAnsiSave;
  is.nLinesPrinted = 0;
  char ch = szReply.empty() ? '\0' : szReply[0];
  switch (ch) {
    case '.':
    case 'q': Terminate(exitQuit); break;
    case '8': us.fClipColumns = !us.fClipColumns; break;
    case 'Q': us.nScrollRows = 0; break;
    case 'k':
      if (us.nAnsiColor) {
        AnsiColor(kNormal);
        us.nAnsiColor = 0;
      } else {
        us.nAnsiColor = 1;
      }
      us.nCharMode = !us.nCharMode;
      break;
    default: break;
  }
}

// One line's worth of text without its line end: counted, clipped and escaped as the state asks.
void WriteSegment(std::string_view text, size_t iStart, size_t iEnd, bool fEscape) {
  FILE* file = FileOut();
  if (NHtmlState() == htmlRaw) {
    std::fwrite(text.data() + iStart, 1, iEnd - iStart, file);
    return;
  }
  size_t iKeep = iEnd;
  if (us.fClipColumns) {
    // Columns from nColumn + 1 on; a character whose column reaches the width is dropped.
    long cKeep = static_cast<long>(us.nTextColumns) - 1 - is.nColumn;
    if (cKeep < 0) cKeep = 0;
    if (static_cast<size_t>(cKeep) < iEnd - iStart) iKeep = iStart + static_cast<size_t>(cKeep);
  }
  is.nColumn += static_cast<int>(iEnd - iStart);
  if (!fEscape) {
    std::fwrite(text.data() + iStart, 1, iKeep - iStart, file);
    return;
  }
  std::string out;
  out.reserve((iKeep - iStart) * 2);
  for (size_t i = iStart; i < iKeep; i++) AppendHtmlChar(out, text, i, i == 0);
  std::fwrite(out.data(), 1, out.size(), file);
}

void WriteNewline(bool fEscape) {
  if (is.nColumn > is.nColumnMax) is.nColumnMax = is.nColumn;
  is.nLinesPrinted++;
  is.nColumn = 0;
  if (fEscape)
    std::fputs("<br>\n", FileOut());
  else
    std::fputc('\n', FileOut());
  if (FPagingOn() && is.nLinesPrinted >= us.nScrollRows) PauseScroll();
}

// The HTML colour of palette index k, as named or as the live value in red-green-blue order.
std::string SzHtmlColor(int k) {
  if (k < 0 || k >= cColor) k = colorWhite;
  int kv = pfnLivePaletteColor ? pfnLivePaletteColor(k) : -1;
  if (kv < 0) return szColorHTML[k];
  int rgb = (kv & 0xFF) << 16 | (kv & 0xFF00) | (kv >> 16 & 0xFF);
  return SzPrintf("#%06x", rgb);
}

void FieldLineOut(size_t cch) {
  PrintSz(std::string_view(g_szFieldLine).substr(0, cch));
  PrintCh('\n');
}

void FieldChar(char c) {
  if (c == '\n') {
    FieldLineOut(g_szFieldLine.size());
    g_szFieldLine.clear();
    return;
  }
  g_szFieldLine.push_back(c);
  size_t iLast = static_cast<size_t>(us.nTextColumns > 1 ? us.nTextColumns - 1 : 1);
  if (g_szFieldLine.size() - 1 < iLast) return;
  size_t iBreak = iLast;
  while (iBreak >= static_cast<size_t>(cchFieldBreakMin) && g_szFieldLine[iBreak] != ' ') iBreak--;
  std::string szRest;
  if (iBreak >= static_cast<size_t>(cchFieldBreakMin)) {
    FieldLineOut(iBreak);
    szRest = g_szFieldLine.substr(iBreak + 1);
  } else {
    FieldLineOut(iLast);
    szRest = g_szFieldLine.substr(iLast);
  }
  g_szFieldLine = "  " + szRest;
}

}  // namespace

void PrintSz(std::string_view text) {
  size_t iNul = text.find('\0');
  if (iNul != std::string_view::npos) text = text.substr(0, iNul);
  if (text.empty()) return;
  bool fEscape = FEscapeHtml();
  bool fRaw = NHtmlState() == htmlRaw;
  // Whole runs in one write when nothing clips, escapes or pauses.
  if (!fEscape && !FPagingOn() && (fRaw || !us.fClipColumns)) {
    std::fwrite(text.data(), 1, text.size(), FileOut());
    size_t iLine = 0;
    for (size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1)) {
      if (!fRaw) is.nColumn += static_cast<int>(i - iLine);
      if (is.nColumn > is.nColumnMax) is.nColumnMax = is.nColumn;
      is.nLinesPrinted++;
      is.nColumn = 0;
      iLine = i + 1;
    }
    if (!fRaw) is.nColumn += static_cast<int>(text.size() - iLine);
    return;
  }
  size_t iStart = 0;
  while (iStart < text.size()) {
    size_t iEnd = text.find('\n', iStart);
    if (iEnd == std::string_view::npos) iEnd = text.size();
    if (iEnd > iStart) WriteSegment(text, iStart, iEnd, fEscape);
    if (iEnd == text.size()) break;
    WriteNewline(fEscape);
    // A pause may change the state of what follows (clipping, colours).
    fEscape = FEscapeHtml();
    iStart = iEnd + 1;
  }
}

void PrintF(const char* format, ...) {
  va_list args;
  va_start(args, format);
  char sz[256];
  va_list copy;
  va_copy(copy, args);
  int cch = std::vsnprintf(sz, sizeof(sz), format, copy);
  va_end(copy);
  if (cch >= 0 && static_cast<size_t>(cch) < sizeof(sz)) {
    PrintSz(std::string_view(sz, static_cast<size_t>(cch)));
  } else if (cch > 0) {
    std::string szLong(static_cast<size_t>(cch), '\0');
    std::vsnprintf(szLong.data(), szLong.size() + 1, format, args);
    PrintSz(szLong);
  }
  va_end(args);
}

void PrintCh(char c) {
  if (c != '\0') PrintSz(std::string_view(&c, 1));
}

void PrintTab(char c, int n) {
  if (n <= 0 || c == '\0') return;
  PrintSz(std::string(static_cast<size_t>(n), c));
}

void PrintSzScreen(std::string_view text) {
  FILE* fileSave = is.fileTextOutput;
  is.fileTextOutput = fileTextScreen;
  PrintSz(text);
  is.fileTextOutput = fileSave;
}

void FlushTextOutput() {
  std::fflush(FileOut());
}

void AnsiColor(int k) {
  if (us.nAnsiColor == 0 || (k == kReverse && us.nAnsiColor < 2)) return;
  int nColumnSave = is.nColumn;
  is.nColumn = 0;
  if (NHtmlState() <= htmlOff) {
    if (FileOut() == fileTextScreen) fScreenInColor = k != kNormal;
    if (k == kNormal)
      PrintF("%c[%dm", chEscape, ansiReset);
    else if (k == kReverse)
      PrintF("%c[%dm", chEscape, ansiReverse);
    else
      PrintF("%c[%c;%dm", chEscape, k >= kBrightFirst ? '1' : '0', ansiBaseColor + (k & nColorBits));
  } else {
    int nStateOld = is.nHtmlState;
    is.nHtmlState = htmlRaw;
    if (nStateOld != htmlPageOpen) PrintSz("</font>");
    if (k < 0) k = kMainA[iMainHtmlText];
    PrintSz("<font color=\"" + SzHtmlColor(k) + "\">");
    is.nHtmlState = htmlEscaped;
  }
  is.nColumn = nColumnSave;
}

bool FScreenInColor() {
  return fScreenInColor;
}

void FieldWord(const char* text) {
  if (text == nullptr) {
    FieldChar('\n');
    return;
  }
  if (!g_szFieldLine.empty()) FieldChar(' ');
  for (const char* p = text; *p; p++) FieldChar(*p);
}

std::string InputString(const char* prompt) {
  std::string sz;
  if (!FInputString(prompt, &sz)) TerminateAlways(exitQuit);
  return sz;
}

bool FInputString(const char* prompt, std::string* out) {
  FILE* fileSave = is.fileTextOutput;
  is.fileTextOutput = fileTextScreen;
  PrintSz(prompt);
  AnsiColor(kRainbowA[iRainbowNotice]);
  PrintSz(szPromptTail);
  AnsiColor(kNormal);
  FlushTextOutput();
  std::string sz;
  int c;
  bool fAny = false;
  while ((c = std::fgetc(fileTextInput)) != EOF) {
    fAny = true;
    if (c == '\n') break;
    sz.push_back(static_cast<char>(c));
  }
  is.fileTextOutput = fileSave;
  if (!fAny) return false;
  while (!sz.empty() && static_cast<unsigned char>(sz.back()) < ' ') sz.pop_back();
  is.nColumn = 0;
  *out = sz;
  return true;
}

std::string SzHtmlEscape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); i++) AppendHtmlChar(out, text, i, i == 0);
  return out;
}
