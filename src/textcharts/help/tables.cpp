/*
 * Walks a table that pairs help options with the routines that print them, and runs each routine
 * whose option is set. FPrintTables takes the rows from top to bottom, reads the options from us,
 * and keeps outputs apart through is.fSeparatorPending. Its result depends both on whether
 * something was printed and on is.fChartDataSet. The key and mouse lists are plain text arrays,
 * which DisplayKeysX prints under a heading; that routine is itself reached through one of the
 * rows.
 */
#include "textcharts/help/tables.h"

#include "core/base/strings.h"
#include "core/model/consts.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/text/output.h"
#include "textcharts/charts.h"
#include "textcharts/help/help.h"
#include "textcharts/help/reference.h"

namespace {

// Joins two texts under one option, in the argument-free form that a TableRow needs.
void PrintMeanings() {
  InterpretGeneral();
  InterpretAspectGeneral();
}

// The tables in the order they print, each with the flag that asks for it.
struct TableRow {
  // A pointer to a member, not to a value: FPrintTables applies it to us when it runs, so it sees
  // the option as set at that moment.
  int UserOptions::*pfShow;
  void (*pfnPrint)();
};

// Row order is print order. A new table needs only a row here, with an int option in UserOptions
// and a void function without arguments.
constexpr TableRow rgTable[] = {
    {&UserOptions::fHelpCredits, DisplayCredits},   {&UserOptions::fHelpSwitches, DisplaySwitches},
    {&UserOptions::fHelpRare, DisplaySwitchesRare}, {&UserOptions::fHelpKeys, DisplayKeysX},
    {&UserOptions::fHelpSigns, PrintSigns},         {&UserOptions::fHelpObjects, PrintObjects},
    {&UserOptions::fHelpAspects, PrintAspects},     {&UserOptions::fHelpConstellations, PrintConstellations},
    {&UserOptions::fHelpSolarSystem, PrintOrbit},   {&UserOptions::fHelpRays, PrintRay},
    {&UserOptions::fHelpMeanings, PrintMeanings},
};

// Each string is printed as it stands, as one PrintS call. An entry too long for one line goes on
// in the next string, indented by two blanks, so such strings must stay together and in order.
const char* const rgszKeys[] = {
    " Press '?' to display this list of key options.",
    " Press 'p' to toggle pause status on or off.",
    " Press 'x' to toggle fg/bg colors on screen.",
    " Press 'm' to toggle color/monochrome display on screen.",
    " Press 'i' to toggle the modified form of the chart.",
    " Press 't' to toggle header info on current chart on screen.",
    " Press 'b' to toggle drawing of a border around the chart.",
    " Press 'l' to toggle labeling of object points in chart.",
    " Press 'k' to toggle the glyphs drawn on the aspect lines.",
    " Press 'j' to toggle keeping the trails of moving objects.",
    " Press 'v' to display current chart positions on text screen.",
    " Press 'R', 'C', 'u', 'y', '`', '~', 'U' to toggle restriction status",
    "  of minor objects, cusps, Uranians, dwarfs, moons, body centers, stars.",
    " Press 'c' to toggle relationship comparison chart mode.",
    " Press 's', 'h', 'a', 'f', 'g', 'z' to toggle status of sidereal zodiac,",
    "  heliocentric charts, 3D houses, domal charts, decan charts,",
    "  and Vedic format wheel charts.",
    " Press 'O' and 'o' to recall/store a previous chart from memory.",
    " Press 'B' to make the chart the background of the root window.",
    " Press 'Q' to resize chart display to a square.",
    " Press '<' and '>' to decrease/increase the scale size of the glyphs",
    "  (from 100 up to 400 percent).",
    " Press '[' and ']' to decrease/increase the tilt in globe display.",
    " Press '{' and '}' to increase/decrease the rotation of the globe.",
    " Press '+' and '-' to add/subtract a time step (a day) to the chart.",
    " Press 'n' to set chart information to the current time now.",
    " Press 'N' to toggle animation status on or off. Charts will be",
    "  updated to the current time or animated by the time step.",
    " Press '!' to '(' to set the time step of the animation to",
    "  !: seconds, @: minutes, #: hours, $: days, %: months, ^: years,",
    "  &: decades, *: centuries, (: millennia.",
    " Press 'r' to reverse the direction of the time step of the animation.",
    " Press '1' to '9' to set the rate of the animation to that many steps.",
    " Press 'V','A','Z','S','H','K','J','L','E','X','W','G','P','T' to switch",
    "  to normal (_v), grid (_g), local (_Z), space (_S), sector (_l),",
    "  calendar (_K), dispositor (_j), astro-graph (_L), ephemeris (_E),",
    "  sphere (_XX), map (_XW), globe (_XG), polar (_XP),",
    "  and telescope (_XZ) modes.",
    " Press 'Y' to switch to the biorhythm chart of two charts (_rb).",
    " Press '0' to toggle between _Z,_Z0 & _XW,_XW0 & _E,_Ey modes.",
    " Press 'F' to toggle the constellations over the sky charts.",
    " Press 'd' to toggle drawing of the house boundaries.",
    " Press 'e' to toggle drawing of the equator.",
    " Press 'w' to toggle drawing the world maps from the world picture.",
    " Press 'space' to force redraw of current graphics display.",
    " Press 'del' to clear the graphics screen and not redraw.",
    " Press 'enter' to input a command line of new switches.",
    " Press 'escape' to close graphics window and exit program.",
};

// Kept apart from the keys so that DisplayKeysX can set a break between the two lists.
const char* const rgszMouse[] = {
    " Left   mouse button: Scribble lines over chart in window.",
    " Middle mouse button: Print coordinates of pointer on world map.",
    " Right  mouse button: Close window and exit the program.",
};

}  // namespace

// With two options set and no chart given, both tables print and the result is true; with a chart
// given the same tables print but the result is false, so the run goes on to the chart.
bool FPrintTables() {
  bool fPrinted = false;
  for (const TableRow& row : rgTable) {
    if (!(us.*row.pfShow)) continue;
    // The break goes before a table, not after it, so the last table leaves no trailing blank
    // lines. The flag may already be set on entry, and then even the first table gets a break.
    if (is.fSeparatorPending) PrintSz("\n\n");
    row.pfnPrint();
    // Stays set after the return, because it lives in is and not in a local.
    is.fSeparatorPending = 1;
    fPrinted = true;
  }
  // Only tables printed now end the run: a chart of an earlier run of the same action (typed at the prompt, so
  // that no chart data counts as given) must not keep the later runs from asking for theirs.
  return fPrinted && !is.fChartDataSet;
}

void DisplayKeysX() {
  PrintS(SzPrintf("%s graphics screen key press options (version %s):", szAppName, szVersionCore).c_str());
  for (const char* sz : rgszKeys) PrintS(sz);
  PrintSz("\n");
  for (const char* sz : rgszMouse) PrintS(sz);
}
