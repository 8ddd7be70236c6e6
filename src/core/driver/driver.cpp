#include "core/driver/driver.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "calc/aspects.h"
#include "calc/calendar.h"
#include "calc/cast.h"
#include "calc/star_bright.h"
#include "core/base/nesting.h"
#include "core/driver/chart_input.h"
#include "core/driver/prompt_switches.h"
#include "core/expression/eval.h"
#include "core/expression/hooks.h"
#include "core/files/chart_files.h"
#include "core/files/file_search.h"
#include "core/files/switch_file.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/switches/dispatch.h"
#include "core/switches/frame.h"
#include "core/switches/program.h"
#include "core/switches/restrictions.h"
#include "core/text/alloc.h"
#include "core/text/file_commit.h"
#include "core/text/finalize_hook.h"
#include "core/text/messages.h"
#include "core/text/output.h"
#include "graphics/driver.h"
#include "graphics/glyphs/glyph_tables.h"
#include "graphics/palette.h"
#include "graphics/records.h"
#include "textcharts/dispatch.h"
#include "textcharts/help/tables.h"
#include "textcharts/relation.h"

namespace {

constexpr const char* szDefaultSettingsFile = "kelvoran.kr";
constexpr const char* szPairBreak = "\n\n";

// A chart that the default settings file gave (its -n): cast when the command line gives none, but no reason to
// go on to a chart, perhaps in a window, after the help tables that the command line asked for.
bool fChartFromDefaults = false;

// States of the HTML text output.
enum { htmlNone = 0, htmlColorFont = 1, htmlRaw = 2, htmlPageOpen = 3 };

// Quotes a file name for the -i line, with the quote character that the name does not hold.
std::string QuotedFileName(const std::string& name) {
  char chQuote = name.find('"') == std::string::npos ? '"' : '\'';
  return std::string("-i ") + chQuote + name + chQuote;
}

// Moves the chart date by the pending day offset, in the calendar of the chart's own date.
void ApplyDayOffset() {
  if (us.nDayOffset == 0) return;
  if (ciCore.nMonth != monthPositionsGiven) {
    is.rJulianDay = MdyToJulian(ciCore.nMonth, ciCore.nDay, ciCore.nYear) + us.nDayOffset;
    JulianToMdy(is.rJulianDay, &ciCore.nMonth, &ciCore.nDay, &ciCore.nYear);
  }
  us.nDayOffset = 0;
}

// In text mode -Xr swaps the light and dark colours of the main table while the chart is printed.
void SwapMainColors() {
  std::swap(kMainA[0], kMainA[1]);
  std::swap(kMainA[2], kMainA[3]);
}

// Every chart of the run on the calendar date and at the time of day that it is cast for, so that the headers
// show the day the chart stands for (a time of -1 on January 1 is 11pm of December 31).
void NormalizeChartMoments() {
  for (ChartInfo* pci : rgpci) NormalizeMoment(&pci->nMonth, &pci->nDay, &pci->nYear, &pci->rTime);
}

// Casts the chart of this run. False when chart data was asked for and not given.
bool FCastForRun() {
  ClearFailedObjects();
  if (us.nRelationMode != relSingle) {
    NormalizeChartMoments();
    ciMain = ciCore;
    CastRelation();
  } else {
    if (!is.fChartDataSet && !FInputData("tty")) return false;
    NormalizeChartMoments();
    ciMain = ciCore;
    CastChart(1);
  }
  if (ciMain.nMonth != monthPositionsGiven && FNoPlanetPlaced()) {
    PrintError("No planet could be placed in this chart.");
    return false;
  }
  return true;
}

void ShowChart() {
  if (us.fGraphicsOut) {
    FActionX();
    return;
  }
  if (gs.fReverseColors) {
    SwapMainColors();
    AnsiColor(-1);
  }
  PrintChart(is.fProgressedSearch);
  if (gs.fReverseColors) SwapMainColors();
}

// One run of an action. False when the action must end at once.
bool FRunOnce(int iRun, int cRunLines) {
  if (iRun < cRunLines && !is.rgszRunCommand[iRun].empty()) FProcessCommandLine(is.rgszRunCommand[iRun]);
  is.fEphemerisErrorShown = 0;
  is.fArgvPersistent = 0;
  InitColors();
  AnsiColor(-1);
  RestrictSwitchedOffClasses();
  if (FPrintTables()) return true;
  if (fChartFromDefaults) is.fChartDataSet = 1;
  if (is.fSeparatorPending) {
    PrintSz(szPairBreak);
    is.fSeparatorPending = 0;
  }
  ApplyDayOffset();
  RunHook(us.szHookBeforeShow);
  if (!FCastForRun()) return false;
  ciSave = ciMain;
  ShowChart();
  RunHook(us.szHookAfterShow);
  return true;
}

bool FOpenTextOutput() {
  is.fileTextOutput = stdout;
  if (is.szTextOutputFile.empty() || FFileOutputLocked()) return false;
  FILE* file = FileCreate(is.szTextOutputFile, false);
  if (file == nullptr) {
    PrintErrorF("File %s can not be created.", is.szTextOutputFile.c_str());
    return false;
  }
  is.fileTextOutput = file;
  return true;
}

// Closes the action's output file, reporting a failed write.
void CloseTextOutput(bool fOpened) {
  FILE* file = is.fileTextOutput;
  is.fileTextOutput = stdout;
  if (!fOpened) return;
  FCloseWrittenFile(file, is.szTextOutputFile);
}

bool FBeginHtml(bool fToFile) {
  if (!us.fHtmlText || us.fGraphicsOut || !fToFile) {
    is.nHtmlState = htmlNone;
    return false;
  }
  is.nHtmlState = htmlRaw;
  PrintSz("<html><body>");
  PrintSz("<font face=\"Courier\">");
  is.nHtmlState = htmlPageOpen;
  return true;
}

// Closes whatever the HTML page has open: the colour font when one is, the page font, the page.
void EndHtml() {
  bool fColorFont = is.nHtmlState == htmlColorFont;
  is.nHtmlState = htmlRaw;
  PrintSz(fColorFont ? "</font>\n</font>" : "</font>\n");
  PrintSz("</body></html>\n");
  is.nHtmlState = htmlNone;
}

// A standard stream closed by the caller would be taken by the next file opened, and messages meant for the
// terminal would land in a chart file: each closed one is opened on /dev/null first.
void OpenClosedStandardStreams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; fd++) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    int fdNew = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (fdNew >= 0 && fdNew != fd) {
      dup2(fdNew, fd);
      close(fdNew);
    }
  }
}

bool FKeepPrompting() {
  return us.fPromptLoop || us.fLockExit;
}

// The rulership table that colours objects by element: the first system in use, in the order rulers,
// exaltation, esoteric, hierarchical; none when the Rays come first (objects then take their Ray's colour).
const int* RulerTableForColors() {
  struct System {
    int iIgnore;
    const int* pSign;
  };
  const System rgSystemOrder[] = {
      {0, ruler1.data()}, {3, exalt.data()}, {1, rgObjEso1.data()}, {2, rgObjHie1.data()}, {4, nullptr}};
  for (const System& sys : rgSystemOrder)
    if (!ignore7[sys.iIgnore]) return sys.pSign;
  return ruler1.data();
}

}  // namespace

void InitProgram() {
  is.fileTextOutput = stdout;
  InitDisplayNames();
  for (int i = 0; i < cObj; i++) rgobjList[i] = i;
  ExpInit();
  InitColorPalette(-1);  // The normal palette, whole.
  InitGlyphTables();
  EnsureRay();
}

int FProcessCommandLine(const std::string& line) {
  if (line.empty()) return 1;
  NestingGuard nesting;
  if (!nesting.Ok()) {
    ErrorNesting(nesting.Refusal(), "Macros and command lines call each other too deeply.");
    return 0;
  }
  std::string work = line;
  if (!FSwitchPrefix(line[0]) && FReadableRegularFile(line)) work = QuotedFileName(line);
  std::vector<char*> words(cArgMax + 1);
  int count = NParseCommandLine(work.data(), words.data());
  int fSavedPersistent = is.fArgvPersistent;
  is.fArgvPersistent = 0;
  int result = FProcessSwitches(count, words.data());
  is.fArgvPersistent = fSavedPersistent;
  return result;
}

int NParseCommandLine(char* text, char** words) {
  static char szProgramName[] = "Kelvoran";
  constexpr int cWordMax = cArgMax - 2;
  int count = 0;
  words[count++] = szProgramName;
  char* pch = text;
  auto FEnd = [](char ch) { return static_cast<unsigned char>(ch) < ' ' && ch != '\t'; };
  while (!FEnd(*pch)) {
    while (*pch == ' ' || *pch == '\t') *pch++ = '\0';
    if (FEnd(*pch)) break;
    if (count > cWordMax) {
      PrintWarning("Too many parameters! Rest of line ignored.");
      break;
    }
    char chQuote = (*pch == '"' || *pch == '\'') ? *pch : '\0';
    if (chQuote) {
      words[count++] = ++pch;
      while (!FEnd(*pch) && *pch != chQuote) pch++;
      if (*pch == chQuote) *pch++ = '\0';
    } else {
      words[count++] = pch;
      while (!FEnd(*pch) && *pch != ' ' && *pch != '\t') pch++;
    }
  }
  *pch = '\0';
  words[count] = nullptr;
  return count;
}

void InitColors() {
  const int* pRuler = RulerTableForColors();
  for (int obj = 0; obj < cObjNoStar; obj++) {
    int code = kObjU[obj];
    if (pRuler == nullptr || code == kRay) {
      kObjA[obj] = kRayA[rgObjRay[obj]];
    } else if (code == kPlanet) {
      int parent = FCob(obj) ? obj - (objFirstCob - objJupiter) : ObjOrbit(obj);
      kObjA[obj] = parent >= 0 && parent < obj ? (kObjA[parent] ^ 8) : kMainA[1];
    } else if (code == kElement) {
      int sign = pRuler[obj];
      kObjA[obj] = sign >= signAries && sign <= signPisces ? kElemA[(sign - 1) & 3] : kMainA[1];
    } else if (code >= cColor) {
      kObjA[obj] = kMainA[1];  // A star's colour code on a body: no star magnitude to go by.
    } else {
      kObjA[obj] = code;
    }
  }
  // Stars coloured by brightness need their magnitudes, which cost a catalogue look-up each: only when shown.
  int codeStar = kObjU[objStarsEntry];
  bool fByMagnitude = codeStar >= cColor && us.nStarMode != 0;
  if (fByMagnitude) EnsureStarBright();
  for (int obj = objFirstStar; obj <= objLastStar; obj++) {
    if (codeStar < cColor)
      kObjA[obj] = codeStar;
    else if (fByMagnitude)
      kObjA[obj] = rStarBright[obj - objFirstStar + 1] < 1.0 ? kRainbowA[2] : kMainA[4];
    else
      kObjA[obj] = kMainA[4];
  }
}

void InitVariables() {
  is.fSeparatorPending = 0;
  is.fChartDataSet = 0;
  us.fProgressed = 0;
  us.fShowInterpretation = 0;
  us.nRelationMode = relSingle;
  is.szTextOutputFile.clear();
  // A file saved in one pass must not be written over by the next.
  us.fSaveChartFile = 0;
  us.fSavePositions = 0;
  us.fSaveSettings = 0;
  us.fSaveAAF = 0;
  is.pszOutputComments.clear();
  ClearChartTypeFlags();
}

void Action() {
  bool fToFile = FOpenTextOutput();
  is.nColumnMax = 0;
  is.nLinesPrinted = 0;
  is.nColumn = 0;
  bool fHtml = FBeginHtml(fToFile);
  int cRunLines = us.nRunLines;
  int cRun = cRunLines > 0 ? cRunLines : 1;
  bool fComplete = true;
  for (int iRun = 0; iRun < cRun; iRun++) {
    if (!FRunOnce(iRun, cRunLines)) {
      fComplete = false;
      break;
    }
    if (iRun + 1 < cRun && !us.fGraphicsOut) PrintSz(szPairBreak);
  }
  if (fHtml) EndHtml();
  if (fComplete && us.fSaveChartFile) FOutputData();
  CloseTextOutput(fToFile);
}

void FinalizeProgram(int quiet) {
  DeallocateP(grid);
  grid = nullptr;
  if (!quiet && is.nAllocLive != 0)
    PrintWarningF("Number of memory allocations not freed before exiting: %d", is.nAllocLive);
}

int RunMain(int argc, char** argv) {
  OpenClosedStandardStreams();
  pfnFinalizeProgram = FinalizeProgram;
  InitProgram();
  is.szProgramPath = argv[0] != nullptr ? argv[0] : szAppName;
  // The default settings file runs first, but under the locks of the command line.
  TakeCommandLineLocks(argc, argv);
  FProcessSwitchFile(szDefaultSettingsFile, nullptr);
  fChartFromDefaults = is.fChartDataSet != 0;
  is.fChartDataSet = 0;

  std::string line;
  std::vector<char*> words(cArgMax + 1);
  int count = argc;
  char** rgWord = argv;
  is.fArgvPersistent = 1;
  for (bool fFirstPass = true;; fFirstPass = false) {
    int result = FProcessSwitches(count, rgWord);
    bool fStraightToPrompt = false;
    if (result != 0) {
      fStraightToPrompt = us.fPromptRounds == 0 && us.fPromptFirst;
      if (fStraightToPrompt)
        us.fPromptRounds = 1;
      else
        Action();
    } else if (fFirstPass && !FKeepPrompting()) {
      Terminate(1);  // The command line failed, even if only with a warning, and no prompt follows.
    }
    if (!fStraightToPrompt) {
      if (!FKeepPrompting()) break;
      PrintSz(szPairBreak);
      InitVariables();
      fChartFromDefaults = false;
      us.fPromptRounds = 1;
      us.fPromptLoop = 1;
    }
    is.fArgvPersistent = 0;
    count = NPromptSwitches(line, words.data());
    rgWord = words.data();
  }
  Terminate(0);
  return 0;
}
