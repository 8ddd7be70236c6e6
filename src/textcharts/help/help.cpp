/*
 * Prints the lists of command switches and the framed credits. The switch lists are tables of
 * plain strings, and PrintS works out from the leading characters of each row how to indent and
 * colour it. It remembers the letters of the row before, so the colouring depends on rows being
 * printed in table order. The credits go through PrintW, which draws one line of a box per call
 * and leaves the frame colour set for the next, so a box has to be drawn from its top edge down.
 */
#include "textcharts/help/help.h"

#include <cstring>
#include <string>

#include "core/base/strings.h"
#include "core/model/consts.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/output.h"

namespace {

// Stands for the switch character in the tables. PrintHeld turns each one into '-', including
// those inside a description such as "_v_w_g", so a row can't show a real underscore.
constexpr char chSwitchHeld = '_';
// Columns between the two side walls, which makes the whole box 76 wide. PrintW doesn't wrap or
// cut, so a credits text has to fit in this width. Keep the number even: the centring in PrintW
// counts on it.
constexpr int cchBoxInside = 74;

// Frame characters of the credits box: plain ASCII, or code page 437 box characters.
struct Frame {
  // The two frames below are filled by position, so their values must follow this order. The tees
  // are the ends of a dividing line inside the box.
  char chTopLeft, chTopRight, chBottomLeft, chBottomRight, chHorizontal, chVertical, chTeeLeft, chTeeRight;
};
// Plain ASCII has no tee characters, so a dividing line ends in the same '|' as the side walls.
constexpr Frame frameAscii = {'+', '+', '+', '+', '-', '|', '|', '|'};
constexpr Frame frame437 = {'\xDA', '\xBF', '\xC0', '\xD9', '\xC4', '\xB3', '\xC3', '\xB4'};

// The setting is read on each call, so a box follows the character mode in force when it is drawn.
// The reference is to a constant and stays valid.
const Frame& FrameInUse() {
  return us.nCharMode != 0 ? frame437 : frameAscii;
}

// The one place that picks the frame's colour. PrintW sets it at the top edge and again after each
// text, so that walls and edges match whatever colour the text had.
int KFrame() {
  return kRainbowA[1];
}

// The letters remembered from the last row that was not a continuation.
char ch2Prev = 0, ch3Prev = 0, ch4Prev = 0;

// Works on a copy, so the tables stay as they are. One character replaces one character, which
// keeps lengths and positions equal to those of the stored row; PrintS relies on that when it cuts
// a row in two.
void PrintHeld(const std::string& sz) {
  std::string out = sz;
  for (char& c : out)
    if (c == chSwitchHeld) c = '-';
  PrintSz(out);
}

// True when a row starts a new group of switches, which PrintS shows in a stronger colour. The
// arguments are characters 2 to 4 of the row, the letters after the switch character, and they are
// compared with those of the row remembered last. This changes nothing itself; PrintS stores the
// new letters afterwards.
bool FOpensGroup(char c2, char c3, char c4) {
  // For most switches the first letter alone makes the group: _w after _v3 opens one, _v0 after _v
  // doesn't.
  if (c2 != ch2Prev) return true;
  // These families are large, so the second letter divides them further: _Xp after a row for _Xb
  // opens a group, while _Xb[n,c,v,a,b,w] after _Xb stays in the same one.
  if ((c2 == 'W' || c2 == 'X' || c2 == 'Y' || c2 == '~') && c3 != ch3Prev) return true;
  // The _YX switches are divided once more by their third letter, so _YXD after _YXG opens a
  // group, but _YXk0 after _YXk doesn't.
  return c2 == 'Y' && c3 == 'X' && c4 != ch4Prev;
}

// The length of the coloured part of a row.
size_t CchColoured(const std::string& row, bool fKey) {
  // Key rows are coloured up to the first word that begins with a small t, taken as the "to"
  // before the description. For " Press 'H' to display" the blank before "to" is at index 10, so
  // 11 characters are coloured. An earlier word with a small t would end the colour sooner.
  if (fKey) {
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
    // string.
    for (size_t i = 0; i + 1 < row.size(); i++)
      if (row[i] == ' ' && row[i + 1] == 't') return i + 1;
    // With no such word, the whole row counts as the key part.
    return row.size();
  }
  // Switch rows are coloured up to and including their first colon, so " _v: Display" has 4
  // coloured characters. Colons later in the description, as in "(0: after)", don't matter, but
  // the switch and its parameters must not contain one before the end.
  size_t colon = row.find(':');
  // A row without a colon is coloured whole. This happens when the parameters are too long for one
  // row and go on in the next, as with _YE.
  return colon == std::string::npos ? row.size() : colon + 1;
}

// Goes strictly from first to last, because PrintS compares each row with the one before it.
void PrintRows(const char* const* rgsz, size_t c) {
  for (size_t i = 0; i < c; i++) PrintS(rgsz[i]);
}

// Takes the table by reference so that its length comes from its type, and a row added to a table
// needs no count changed. It accepts real arrays only, not a bare pointer. The call inside has two
// arguments and so reaches the function above, not this one again.
template <size_t N>
void PrintRows(const char* const (&rgsz)[N]) {
  PrintRows(rgsz, N);
}

// The main switch list, up to the graphics switches.
const char* const rgszMain1[] = {
    " _H: Display this help list.",
    " _Hc: Display program credits and copyright.",
    " _HC: Display names of zodiac signs and houses.",
    " _HO: Display available planets and other celestial objects.",
    " _HA: Display available aspects, their angles, and present orbs.",
    " _HF: Display names of astronomical constellations.",
    " _HS: Display information about planets in the solar system.",
    " _H7: Display information about the esoteric seven Rays.",
    " _HI: Display meanings of signs, houses, planets, and aspects.",
    nullptr,  // The -He row, built with its list of tables.
    " _Q: Prompt for more command switches after display finished.",
    " _Q0: Like _Q but prompt for additional switches on startup.",
    " _M <1-48>: Run the switch command macro with the given number.",
    " _M0 <1-48> <string>: Define the switch command macro with the given number.",
    " _M[1-6][0] <string>: Switches run before (0: after) chart slot 1..6 is cast.",
    " _Y: Display help list of less commonly used switches.",
    "\nSwitches which determine the type of chart to display:",
    " _v: Display list of object positions (chosen by default).",
    " _v0: Like _v but express velocities relative to average speed.",
    " _v3: Like _v but display decan information in place of latitude speed.",
    " _w [<rows>]: Display chart in a graphic house wheel format.",
    " _w0 [<rows>]: Like _w but list houses 4 to 9 in the other direction.",
    " _g: Display aspect and midpoint grid among planets.",
    " _g0: Like _g but don't display aspect configurations.",
    " _gm: Like _g but show midpoints instead of aspects for comparison charts.",
    " _ga: Like _g but show orbs as applying or separating.",
    " _gp: Like _g but use parallel and contraparallel aspects.",
    " _a: Display list of all aspects ordered by influence.",
    " _a0: Like _a but display the aspect list without a summary.",
    " _aa: Like _a but show orbs as applying or separating.",
    " _ap: Like _a but use parallel and contraparallel aspects.",
    " _a[jonOPACDm]: Sort aspects by power, orb, orb difference, first object,",
    "  second object, aspect, first position, second position, or midpoint.",
    " _m: Display all object midpoints in sorted zodiac order.",
    " _m0: Like _m but display the midpoint list without a summary.",
    " _ma: Like _m but also list the aspects that objects make to midpoints.",
    " _Z: Display planet locations with respect to the local horizon.",
    " _Z0: Like _Z but express coordinates relative to the polar center.",
    " _Zd: Search the day for object rising, setting and culmination times.",
    " _Zd[m,y,Y] [<years>]: Like _Zd but search a month, a year or years.",
    " _S: Display x,y,z coordinate positions of planets in space.",
    " _l: Display Gauquelin sectors for each planet in chart.",
    " _l0: Like _l but approximate the sectors using Placidus cusps.",
    " _j: Display astrological influences of each object in chart.",
    " _j0: Like _j but include the influences of each zodiac sign as well.",
    " _7: Display summary of the esoteric Rays in chart.",
    " _L [<step> [<dist>]]: Display astro-graph locations of planetary angles.",
    " _L0 [<step> [<dist>]]: Like _L but don't list latitude crossings.",
    " _K: Display a calendar for the given month.",
    " _Ky: Like _K but display a calendar for the entire year.",
    " _d [<step>]: Print all aspects and changes occurring in a day.",
    " _dm: Like _d but print all aspects for the entire month.",
    " _dy: Like _d but print all aspects for the entire year.",
    " _dY <years>: Like _d but search within a number of years.",
    " _dp <month> <year>: Print aspects within progressed chart.",
    " _dpy <year>: Like _dp but search for aspects within the entire year.",
    " _dpY <year> <years>: Like _dp but search within a number of years.",
    " _dp[y]n: Search for progressed aspects in the current month or year.",
    " _D: Like _d but display aspects by influence instead of time.",
    " _B: Like _d but graph all aspects occurring in a day.",
    " _B[m,y,Y]: Like _B but graph aspects within a month, year, or five years.",
    " _B0: Like _B but don't skip the faster moving objects.",
    " _E: Display planetary ephemeris for the given month.",
    " _Ey: Display planetary ephemeris for the entire year.",
    " _EY <years>: Display planetary ephemeris for a number of years.",
    " _E[]0 <step>: Like _E but step by the given days, months (m) or years (y).",
    " _8: Display positions and aspects of the planetary moons.",
    " _e: Print all charts together (i.e. _v_w_g_a_m_Z_S_l_K_j_7_L_E_P_Zd_d_D_B_8).",
    " _t <month> <year>: Compute all transits to natal planets in month.",
    " _tp <month> <year>: Compute progressions to natal planets in month.",
    " _tr <month> <year>: Compute all returns of the transiting planets in month.",
    " _t[p]d <month> <day> <year>: Compute transits (or progressions) in a day.",
    " _t[p]y <year>: Compute transits (or progressions) for the entire year.",
    " _t[p]Y <year> <years>: Compute transits for a number of years.",
    " _t[py]n: Compute transits to natal planets for the current time now.",
    " _T <month> <day> <year>: Display transits ordered by influence.",
    " _Tt <month> <day> <year> <time>: Like _T but at the given time of day.",
    " _T[t]p <month> <day> <year>: Display progressions ordered by influence.",
    " _T[p]n: Display transits ordered by influence for the current time now.",
    " _V <month> <year>: Graph the influence of transits to natal planets.",
    " _V[d,y,Y] <date>: Like _V but graph a day, a year, or five years.",
    " _V[..]0: Like _V but don't skip the faster moving transiting objects.",
    " _P [<parts>]: Display list of Arabic parts and their positions.",
    " _P0 [<parts>]: Like _P but display formulas with the terms reversed.",
    " _P[z,n,f] [<parts>]: Like _P but sort by position, name, or formula.",
    " _N [<rows>]: Look up the chart's place in the atlas.",
    " _Nl [<rows>]: Display the atlas cities nearest to the chart's place.",
    " _Nz [<rows>]: Display the time changes in the zone of the chart's place.",
    " _I [<columns>]: Print interpretation of selected charts.",
    "\nSwitches which affect how the chart parameters are obtained:",
    " _n: Compute chart for this exact moment using current time.",
    " _n[d,m,y]: Compute chart for start of current day, month, year.",
    " _z [<zone>]: Change the default time zone (for _d_E_t_q options).",
    " _z0 [<offset>]: Change the default daylight time setting (24 automatic).",
    " _zl <long> <lat>: Change the default longitude and latitude.",
    " _zv <elev>: Change the default elevation above sea level.",
    " _zj <name> <place>: Change the default name and place for charts.",
    " _zt <time>: Set only the time of the current chart.",
    " _zd <date>: Set only the day of the current chart.",
    " _zm <month>: Set only the month of the current chart.",
    " _zy <year>: Set only the year of the current chart.",
    " _zi <name> <place>: Set the name and place of the current chart.",
    " _zL <city>: Set the default location to that of a city in the atlas.",
    " _zN <city>: Like _zL but also set the default time zone of the city.",
    " _q <month> <date> <year> <time>: Compute chart with defaults.",
    " _qd <month> <date> <year>: Compute chart for noon on the given date.",
    " _qm <month> <year>: Compute chart for the first of the month.",
    " _qy <year>: Compute chart for the first day of the year.",
    " _qa <month> <date> <year> <time> <zone> <long> <lat>:",
    "  Compute chart automatically given specified data.",
    " _qb <month> <date> <year> <time> <daylight> <zone> <long> <lat>:",
    "  Like _qa but takes an additional parameter for daylight offset.",
    " _qj <day>: Compute chart for the time of the given Julian day.",
    " _i <file>: Compute a chart based on info in file.",
    " _i[2-6] <file>: Load the chart info in the file into chart slot 2 to 6.",
    " _o <file> [..]: Write parameters of current chart to file.",
    " _o0 <file> [..]: Like _o but output planet and house positions.",
    " _oa <file> [..]: Output the current chart as an AAF chart file.",
    " _od <file>: Output the current settings to a default settings file.",
    " _os <file>, > <file>: Redirect the text output of the chart to a file.",
    "\nSwitches which affect what information is used in a chart:",
    " _R [<obj1> [<obj2> ..]]: Restrict specific bodies from displays.",
    " _R0 [<obj1> ..]: Like _R but restrict everything but specified bodies.",
    " _R1 [<obj1> ..]: Unrestrict every body, then restrict those listed.",
    " _R[C,u,u0,8,U]: Restrict all cusps, Uranians, dwarfs, moons, or stars.",
    " _RT[0,1,C,u,u0,8,U] [..]: Restrict transiting planets in _t lists.",
    " _RA [<asp1> ..]: Restrict specific aspects from displays.",
    " _RO <object>: Show only aspects and configurations that include object.",
    " _C: Include angular and intermediate house cusps in the charts.",
    " _u: Include transneptunian and Uranian bodies in the charts.",
    " _u0: Include the dwarf planets in the charts.",
    " _u8: Include the planetary moons in the charts.",
    " _ub: Include the centers of body of the outer planets in the charts.",
    " _U: Include locations of fixed background stars in the charts.",
    " _U[z,l,n,b,d,v]: Sort the stars by zodiac position, latitude, name,",
    "  brightness, distance, or speed.",
    " _A <0-18>: Specify the number of aspects to use in the charts.",
    " _A3: Compute aspects with respect to latitude as well as longitude.",
    " _Ap: Apply the orb limits to the latitude of aspects as well.",
    " _AP: Compute parallel aspects from latitude instead of declination.",
    " _Ao <aspect> <orb>: Specify the maximum orb for an aspect.",
    " _Am <planet> <orb>: Specify the maximum orb allowed to a planet.",
    " _Ad <planet> <orb>: Specify the orb addition given to a planet.",
    " _Aa <aspect> <angle>: Change the actual angle of an aspect.",
    "\nSwitches which affect how a chart is computed:",
    " _b: Toggle between the ephemeris library and the built-in formulas.",
    " _b0: Like _b but display the positions and times to the second.",
    " _bj: Use the library's JPL file engine; toggles the library too.",
    " _bs: Use the library's analytic formulas, no files; toggles it too.",
    " _bp: Use the Series routines (=bp); _bp alone also toggles the library.",
    " _bm: Like _b: toggle between the library and the built-in formulas.",
    " _bU: Use the built-in formulas for fixed stars; toggles the library too.",
    " _c <value>: Select a different default system of house division.",
    "  0 = Placidus, 1 = Koch, 2 = Equal, 3 = Campanus, 4 = Meridian,",
    "  5 = Regiomontanus, 6 = Porphyry, 7 = Morinus, 8 = Topocentric,",
    "  9 = Alcabitius, 10 = Krusinski, 11 = Equal (MC), 12 = Harnox Sinusoidal",
    "  Ratio, 13 = Harnox Sinusoidal Delta, 14 = Whole, 15 = Vedic,",
    "  16 = Sripati, 17 = Horizon, 18 = APC, 19 = Carter, 20 = Sunshine,",
    "  21 = Savard-A, 22 = Null.",
    " _c3 [<mode>]: Place objects in houses by latitude as well (3D houses).",
    " _s [<offset>]: Compute a sidereal instead of the normal tropical chart.",
    " _sr [<offset>]: Compute right ascension locations relative to the equator.",
    " _sr0: Like _sr but display declination in place of latitude only.",
    " _s[z,h,n,d]: Display zodiac, hours and minutes, nakshatras or decimals.",
    " _h [<objnum>]: Compute positions centered on specified object.",
    " _p <month> <day> <year>: Cast 2ndary progressed chart for date.",
    " _p0 <month> <day> <year>: Cast solar arc progressed chart for date.",
    " _p1 <month> <day> <year>: Like _p0 but progress the cusps only.",
    " _p[0]t <month> <day> <year> <time>: Like _p but at the given time.",
    " _p[0]n: Cast progressed chart based on current date now.",
    " _pd <days>: Set the number of days to progress a day (default 365.24).",
    " _pC <rate>: Set the rate at which the cusps progress.",
    " _x <value>: Cast harmonic chart based on specified factor.",
    " _1 [<objnum>]: Cast chart with specified object on Ascendant.",
    " _2 [<objnum>]: Cast chart with specified object on Midheaven.",
    " _3: Display objects in their zodiac decan positions.",
    " _4 [<nest>]: Display objects in their (nested) dwad positions.",
    " _f: Display houses as sign positions (flip them).",
    " _G: Compute houses based on geographic location only.",
    " _J: Display wheel charts in Vedic format.",
    " _9: Display objects in their zodiac navamsa positions.",
    " _F <objnum> <sign> <deg>: Force an object's position to be a value.",
    " _Fm <objnum> <obj1> <obj2>: Force an object to be at a midpoint.",
    " _+ [<days>]: Cast chart for specified number of days into the future.",
    " _- [<days>]: Cast chart for specified number of days into the past.",
    " _+[m,y] [<value>]: Cast chart for number of months or years in future.",
    "\nSwitches for relationship and comparison charts:",
    " _r <file1> <file2>: Compute a relationship synastry chart.",
    " _rc <file1> <file2>: Compute a composite chart.",
    " _rm <file1> <file2>: Compute a time space midpoint chart.",
    " _r[c,m]0 <file1> <file2> <ratio1> <ratio2>: Weighted _rc or _rm chart.",
    " _rd <file1> <file2>: Print the time span between two charts.",
    " _rb <file1> <file2>: Display a biorhythm for the two charts.",
    " _r0 <file1> <file2>: Keep the charts separate in a comparison chart.",
    " _rp[0] <file1> <file2>: Progress the first chart to the time of the second.",
    " _rt <file1> <file2>: Treat the second chart as transits to the first.",
    " _r[2-6]: Show the two to six charts of the chart slots (_i2 to _i6) together.",
    " _y <file>: Like _r0 but compare the chart in the file with the time now.",
    " _y[b,d,p,t] <file>: Like _rb, _rd, _rp or _rt with the current time now.",
    "\nSwitches to access graphics options:",
    " _k: Display text charts using ANSI color and box characters.",
    " _k0: Like _k but only use special characters, without color.",
    " _kh: Write text output to a file as HTML instead of plain text.",
};

// Kept apart from the main list so that DisplaySwitchesX can print it alone. It has no heading of
// its own: in the full list it follows the graphics heading and the _k rows that end the main
// table. Rows starting with two blanks continue the row above and must stay directly below it.
const char* const rgszGraphics[] = {
    " _X: Create a graphics chart instead of displaying it as text.",
    " _Xb: Create bitmap file instead of putting graphics on screen.",
    " _Xb[n,c,v,a,b,w]: Set bitmap file output mode to X11 normal, compacted,",
    "  very compact, as ASCII art, Windows BMP with 16 colors, or 2 with _Xm",
    "  (b), or Windows BMP with 24-bit true colors (w).",
    " _Xp: Create encapsulated PostScript file instead of screen graphics.",
    " _Xp0: Like _Xp but create a PostScript file of a full page.",
    " _XM[0]: Create Windows metafile instead of bitmap (0: toggle system fonts).",
    " _X3: Create Tessaryn wireframe vector file instead of bitmap.",
    " _Xo <file>: Write output bitmap or graphic to specified file.",
    " _XB: Display the X11 chart on the root window as a background.",
    " _XI <file>: Draw the picture in the bitmap file behind the chart.",
    " _XI0 <percent> <fit>: Set the picture's transparency and fit (-1 to 1).",
    " _XIW <file>: Read the world map picture of the charts from the file.",
    " _Xm: Create monochrome graphic instead of one in color.",
    " _Xr: Create chart graphic in reversed colors (white on black).",
    " _Xw <hor> [<ver>]: Change the size of chart graphic.",
    " _Xs <100,200,300,400>: Change the size of characters by a percentage.",
    " _XS <100,200,300,400>: Change the size of text by a percentage.",
    " _XQ: Make the chart square, even for charts that are not round.",
    " _Xi: Create chart graphic in slightly modified form.",
    " _Xt: Create chart graphic without the text for a chart.",
    " _Xu: Create chart graphic without border.",
    " _Xx: Create chart graphic with thicker lines and dots.",
    " _Xl: Toggle the labels of the objects in the sky charts.",
    " _XA: Toggle the glyphs drawn on the aspect lines of wheels.",
    " _Xj: Keep the trails of moving objects while animating.",
    " _Xe: Draw the equator in the sky and map charts.",
    " _XU: Create chart graphic with all stars of the star catalogue.",
    " _XU[0-3]: Like _XU but also draw star names, magnitudes or links.",
    " _XE <low> <high>: Draw the numbered asteroids from low to high.",
    " _XE[0-3] <low> <high>: Like _XE but also mark them in the given way.",
    " _XL: Create chart graphic with the cities of the atlas.",
    " _XL[1-5]: Like _XL but color the cities by the given mode.",
    " _XC: Draw the house boundaries in the sky and map charts.",
    " _X1 <object>: Rotate wheel charts so object is at left edge.",
    " _X2 <object>: Rotate wheel charts so object is at top edge.",
    " _Xd <name>: Open the graphics window on the named X11 display.",
    " _Xv <fill>: Set how the wedges of the wheel charts are filled.",
    " _XX[0] [<degrees> [<degrees>]]: Display chart sphere instead of wheel.",
    " _XW [<degrees>]: Simply create an image of the world map.",
    " _XW0: Like _XW but do a non-rectangular Mollewide projection.",
    " _XG[0] [<degrees> [<degrees>]]: Display the world as a globe.",
    " _XP[0] [<degrees>]: Like _XG but as seen from the pole.",
    " _XPv [<degrees>]: Like _XP but list the map regions while drawing to a file.",
    " _XZ [<object>]: Display the sky through a telescope aimed at object.",
    " _XF: Display the chart over the constellations of the sky.",
    " _Xn [<mode>]: Start up chart or animate chart in real time.",
    " _XN: Animate the time in map charts instead of their rotation.",
    " _XM[1-6][0] <string>: Switches run before (0: after) ring 1..6 is cast.",
    " _HX: Display list of key press options for screen graphics.",
};

// Same row format as the other tables: a row that starts with a newline is a heading with an empty
// line before it, and two leading blanks mark a continuation. Rows that share their letters should
// stay together, because a row placed between them would make the group open twice.
const char* const rgszRare[] = {
    " _Y: Display this help list.",
    " _YT: Compute true positions in space instead of apparent positions.",
    " _YV: Compute topocentric positions instead of from center of Earth.",
    " _Yh: Compute location of solar system barycenter instead of Sun.",
    " _Ym: Compute the planetary moons around their central object.",
    " _Ys: Compute sidereal positions in the plane of the solar system.",
    " _Yn: Compute location of true instead of mean node and Lilith.",
    " _Yn0: Don't consider nutation in tropical zodiac positions.",
    " _Yu: Display eclipse and occultation information in charts.",
    " _Yu0: Like _Yu but show the maximum eclipse anywhere on the Earth.",
    " _Yd: Display dates in D/M/Y instead of M/D/Y format.",
    " _Yt: Display times in 24 hour instead of am/pm format.",
    " _Yv: Display distances in metric instead of imperial units.",
    " _Yr: Round positions to the nearest unit shown instead of cutting off.",
    " _YC: Automatically ignore insignificant house cusp aspects.",
    " _YO: Automatically adjust settings when exporting or printing.",
    " _Y8: Clip text output at the end of the screen columns.",
    " _YQ <rows>: Pause text scrolling after a page full has printed.",
    " _Yq[0-9] <strings>: Define command lines to run one after another.",
    " _Yi[0-9] <path>: Define the directories searched for files.",
    " _Yo: Write chart info and position files in the old style format.",
    " _Yc: Treat angular cusp objects as house positions, not angles.",
    " _Yp: Keep the Ascendant instead of the Midheaven in polar houses.",
    " _Yz <min>: Change the minute offset added to the clock for now charts.",
    " _Yz0 <sec>: Set a fixed value of Delta T in seconds.",
    " _YzO <hours>: Move the object positions forward by the given hours.",
    " _YzC <hours>: Move the house cusps forward by the given hours.",
    " _Y1[0] <obj1> <obj2>: Rotate chart so obj1 (0: its sign) is at obj2.",
    " _Yl <1-36>: Toggle plus zone status of a Gauquelin sector.",
    " _YP <-1,0,1>: Set how Arabic parts reverse in night charts.",
    " _Yb <days>: Set the number of days in a biorhythm chart.",
    " _Ye <obj> <index>: Define an object as a body of the ephemeris library.",
    " _Yeb <obj> <index>: Like _Ye but the body is an asteroid.",
    " _Yem <obj> <index>: Like _Ye but the body is a planetary moon.",
    " _YeO <obj> <index>: Like _Ye but the body is a point of the program.",
    " _Ye[..]n <obj> <index>: Like _Ye but compute the body's ascending node.",
    " _Ye[..]s <obj> <index>: Like _Ye but compute the descending node.",
    " _Ye[..]a <obj> <index>: Like _Ye but compute the body's aphelion.",
    " _Ye[..]p <obj> <index>: Like _Ye but compute the body's perihelion.",
    " _Ye[..]HSBNTV <obj> <index>: Compute heliocentric, without speeds,",
    "  barycentric, without nutation, true positions, or topocentric.",
    " _YE <obj> <semi-major axis> <eccentricity (3)> <inclination (3)>",
    "  <perihelion (3)> <ascending node (3)> <time offset (3)>:",
    "  Change the orbital elements of an object of the built-in formulas.",
    " _YU <star> <name>: Set the catalogue name searched for a star.",
    " _YUb: Adjust star brightness to the apparent magnitude by distance.",
    " _YUb0: Show the absolute magnitude of the stars instead.",
    " _YS <obj> <size>: Set the diameter of an object.",
    " _YR <obj1> <obj2> <flag1>..: Set restrictions for a range of objects.",
    " _YRT <obj1> <obj2> <flag1>..: Like _YR but for the transiting planets.",
    " _YR0 <sign> <direction>: Set restrictions of sign and direction changes.",
    " _YR1 <latitude> <distance>: Set restrictions of latitude and distance turns.",
    " _YRZ <rise> <zenith> <set> <nadir>: Set restrictions for _Zd chart.",
    " _YR7 <rul> <eso> <hier> <exalt> <ray>: Set restrictions of ruler systems.",
    " _YRd <divisions>: Set the number of divisions of a sign for _d events.",
    " _YRh: Don't change the restrictions when the central object changes.",
    " _YRU[0] <list>: Restrict (0: focus on) the listed catalogue stars.",
    " _YAo <asp1> <asp2> <orb1> ..: Set the maximum orbs of a range of aspects.",
    " _YAm <obj1> <obj2> <orb1> ..: Set the maximum orbs of a range of objects.",
    " _YAd <obj1> <obj2> <orb1> ..: Set the orb additions of a range of objects.",
    " _YAa <asp1> <asp2> <angle1> ..: Set the angles of a range of aspects.",
    " _YAD <asp> <name> <abbrev> <glyph>: Customize the names of an aspect.",
    " _Yj <obj1> <obj2> <inf1> ..: Set the influence of a range of objects.",
    " _YjC <hou1> <hou2> <inf1> ..: Set the influence of a range of houses.",
    " _YjA <asp1> <asp2> <inf1> ..: Set the influence of a range of aspects.",
    " _YjT <obj1> <obj2> <inf1> ..: Set the transit influence of objects.",
    " _Yj0 <sign1> <sign2> <house1> <house2>: Set the influence of a planet in",
    "  a sign or house it rules or is exalted in.",
    " _Yj7 <sign1> <sign2> <sign3> <house1> <house2> <house3>: Like _Yj0 but for",
    "  the esoteric, hierarchical and Ray rulerships.",
    " _YJ <obj> <sign> <cosign>: Set the signs a planet rules and co-rules.",
    " _YJ0 <obj> <sign>: Set the sign a planet is exalted in.",
    " _YJ7 <obj> <sign> <cosign>: Set the signs a planet rules esoterically.",
    " _YJ70 <obj> <sign> <cosign>: Set the signs a planet rules hierarchically.",
    " _Y7O <obj1> <obj2> <ray1> ..: Set the Rays of a range of objects.",
    " _Y7C <sign1> <sign2> <rays1> ..: Set the Rays of a range of signs.",
    " _YI <obj> <string>: Customize the interpretation of an object.",
    " _YIa <sign> <string>: Customize the interpreted description of a sign.",
    " _YIv <sign> <string>: Customize the interpreted desire of a sign.",
    " _YIC <house> <string>: Customize the interpretation of a house.",
    " _YIA <asp> <string>: Customize the interpretation of an aspect.",
    " _YIA0 <asp> <string>: Customize the closing sentence of an aspect.",
    " _YkO <obj1> <obj2> <col1> ..: Customize the colors of a range of objects.",
    " _YkC <fir> <ear> <air> <wat>: Customize the colors of the elements.",
    " _YkA <asp1> <asp2> <col1> ..: Customize the colors of a range of aspects.",
    " _Yk7 <1..7> <1..7> <col1> ..: Customize the colors of a range of Rays.",
    " _Yk0 <1..7> <1..7> <col1> ..: Customize the colors of the rainbow.",
    " _Yk <0..8> <0..8> <col1> ..: Customize the main colors of the program.",
    " _YkU <list>: Customize the colors of the catalogue stars.",
    " _YkE <list>: Customize the colors of the extra asteroids.",
    " _YD <obj> <name>: Customize the display name of an object.",
    " _YF <obj> <7 values>: Give the position of an object directly.",
    "\nSwitches to access obscure graphics options:",
    " _YXG <0-2><0-3><0-2><0-2>: Select among the glyphs of Capricorn,",
    "  Uranus, Pluto, Lilith and others.",
    " _YXD <obj> <glyph> <glyph2>: Customize the glyphs drawn for an object.",
    " _YXA <asp> <glyph> <glyph2>: Customize the glyphs drawn for an aspect.",
    " _YXv <type> [<size> [<lines>]]: Set the style of the wheel decorations.",
    " _YXt <text>: Add a line of text of your own to the sidebar.",
    " _YXg <cells>: Set the number of cells in a graphic aspect grid.",
    " _YXS <AU>: Set the radius of the solar system orbit charts.",
    " _YXj <count>: Set the length of the trails of animated objects.",
    " _YXj0 <step>: Set how fast the trails of animated objects rise.",
    " _YX7 <width>: Set the width of the bars of the esoteric graph.",
    " _YXk: Color the sign boundaries of the wheels by element.",
    " _YXk0: Like _YXk but color the house boundaries too.",
    " _YXK <color> <value>: Change the color value of a palette entry.",
    " _YXK0: Switch to the palette made for a white background.",
    " _YXe: Align the sky charts with the ecliptic instead of the equator.",
    " _YXa <number>: Set the longest dash of dashed aspect lines.",
    " _YXU <stars> <links>: Set the star names and links to draw.",
    " _YXU0 <stars> <links>: Like _YXU but add to the present lists.",
    " _YXW <degrees>: Set the spacing of the grid lines on globes.",
    " _YXf <digits>: Set the fonts of text, signs, houses, objects, aspects.",
    " _YXp <-1,0,1>: Set the page orientation of PostScript output.",
    " _YXp0 <hor> <ver>: Set the paper size of PostScript output.",
    "\nSwitches to access obscure system options:",
    " _YB: Make the terminal beep.",
    " _YY <file>: Load the atlas cities from the file.",
    " _YY1 <file>: Load the time zone changes of the cities from the file.",
    " _YY2 <file>: Load the daylight time rules of the zones from the file.",
    " _YY3 <file>: Load the list of zone names from the file.",
    " _0[o,i,q,X,n,~]: Permanently disable file output, file input, exiting,",
    "  graphics, internet queries, or KelvoExpressions.",
    " _;: Ignore the rest of the command line (a comment).",
    "\nSwitches to define KelvoExpressions:",
    " _~ <string>: Parse KelvoExpression and display the result.",
    " _~g <string>: Filter the aspect configurations.",
    " _~a <string>: Adjust the power of the aspects in the aspect list.",
    " _~a0 <string>: Notify with the count and power of the aspect list.",
    " _~m <string>: Filter the midpoints in the midpoint list.",
    " _~ma <string>: Filter the aspects to the midpoints.",
    " _~j <string>: Adjust the influence of the objects.",
    " _~j0 <string>: Adjust the influence of the signs.",
    " _~L <string>: Filter the latitude crossings of the astro-graph.",
    " _~E <string>: Filter the lines of the ephemeris table.",
    " _~P <string>: Filter and adjust the Arabic parts.",
    " _~d <string>: Filter the events found within a day.",
    " _~dv <string>: Adjust the void of course results of the Moon.",
    " _~t <string>: Filter the transits found.",
    " _~O <string>: Adjust each object as it is calculated.",
    " _~C <string>: Adjust each house cusp as it is calculated.",
    " _~A <string>: Adjust the orb of each aspect as it is looked for.",
    " _~p[0] <string>: Adjust the progression (0: solar arc) offset.",
    " _~kO <string>: Adjust the colors of the objects.",
    " _~kA <string>: Adjust the colors of the aspects.",
    " _~kv <string>: Adjust the fill colors of the wheels.",
    " _~F[O,C,A] <string>: Adjust the fonts of signs, objects, cusps, aspects.",
    " _~v <string>: Adjust the order in which the objects are displayed.",
    " _~v3 <string>: Adjust the decan marks of the wheels.",
    " _~Xt <string>: Notify before the sidebar of a chart is drawn.",
    " _~U <string>: Filter the stars of the catalogue.",
    " _~U0 <string>: Filter the extra asteroids.",
    " _~q[1-2] <string>: Notify before (1) or after (2) a chart is cast.",
    " _~Q[1-2] <string>: Notify before (1) or after (2) a chart is shown.",
    " _~M <0-26> <string>: Define the KelvoExpression macro with the number.",
    " _~1 <string>: Simply parse KelvoExpression (don't show result).",
    " _~0: Disable all automatic KelvoExpression checks in the program.",
};

// Credits rows, with the colour that each takes.
struct CreditRow {
  // Not owned, so the string must outlive the printing. It must not be null either: PrintW would
  // take that as a request for an edge and read the colour as the kind of edge.
  const char* szText;
  // Colour of the text alone; the walls beside it keep the frame colour.
  int kColor;
};

// Prints text rows only. The caller draws the top edge first, since that is what sets the frame
// colour for the first wall, and the dividing and bottom edges after.
void PrintFramedRows(const CreditRow* rgRow, size_t c) {
  for (size_t i = 0; i < c; i++) PrintW(rgRow[i].szText, rgRow[i].kColor);
}

}  // namespace

// Prints one row and its line end, choosing among four kinds by the first two characters: no
// leading blank is a heading, two blanks a continuation, a blank and 'P' a key row, and anything
// else a switch row. The letters kept from one call to the next decide whether a switch row opens
// a group, so calls for unrelated text in the middle of a table would change its colours.
void PrintS(const char* row) {
  // Null is treated as an empty row. That counts as a heading, since its first character isn't a
  // blank, so it prints as an empty line and clears the remembered letters.
  std::string sz = row != nullptr ? row : "";
  // c[i] is the row's character i (0 past its end): 0 the blank of a row, 1 the switch character or 'P', 2 to 4
  // the switch's letters.
  auto ch = [&](size_t i) { return i < sz.size() ? sz[i] : '\0'; };
  // The headings inside the tables begin with a newline, which passes this test and also prints
  // the empty line above them.
  bool fHeading = ch(0) != ' ';
  bool fContinuation = !fHeading && ch(1) == ' ';
  // A switch row has the held switch character in this place, so a switch named P, as in " _P", is
  // not mistaken for a key row: its P is at index 2.
  bool fKey = !fHeading && ch(1) == 'P';
  if (fHeading) {
    AnsiColor(kRainbowA[1]);
    PrintHeld(sz);
  } else if (fContinuation) {
    AnsiColor(kNormal);
    // Together with the two blanks of the row itself this indents a continuation by five columns,
    // clear of the switches, which are indented by one.
    PrintSz("   ");
    PrintHeld(sz);
  } else {
    // A key row always gets the stronger colour; a switch row gets it only as the first of its
    // group. The test has to come before the letters are stored below, or each row would be
    // compared with itself.
    AnsiColor(fKey || FOpensGroup(ch(2), ch(3), ch(4)) ? kRainbowA[4] : kMainA[5]);
    // The length is measured on the stored row and used to cut it before the replacement in
    // PrintHeld. That works because the replacement doesn't move any character.
    size_t cch = CchColoured(sz, fKey);
    PrintHeld(sz.substr(0, cch));
    AnsiColor(kNormal);
    // When the whole row is coloured, cch equals its size; substr then gives an empty string, not
    // an error.
    PrintHeld(sz.substr(cch));
  }
  // The colour goes back to normal before the line end, so none of it carries over to the next row
  // or to text printed after the list.
  AnsiColor(kNormal);
  PrintSz("\n");
  // The letters of a continuation are ordinary words and must not be remembered. After _qa and its
  // continuation "Compute chart automatically", the _qb row is compared with 'q' and stays in the
  // group; compared with the 'C' of that text it would open a new one.
  if (fContinuation) return;
  // Headings get here too. Those in the tables leave the letters "wit" of "Switches" behind, which
  // no first row after them shares, so that row opens a group.
  ch2Prev = ch(2);
  ch3Prev = ch(3);
  ch4Prev = ch(4);
}

// Draws one line of the box. With a text, colour is the colour of that text, which is centred
// between the walls. With a null text it draws an edge, and colour selects which: negative for the
// top, zero for a dividing line, positive for the bottom.
void PrintW(const char* text, int colour) {
  const Frame& f = FrameInUse();
  if (text == nullptr) {
    char chLeft = colour < 0 ? f.chTopLeft : (colour == 0 ? f.chTeeLeft : f.chBottomLeft);
    char chRight = colour < 0 ? f.chTopRight : (colour == 0 ? f.chTeeRight : f.chBottomRight);
    // Only the top edge sets the frame colour. The dividing and bottom edges use the colour that
    // the row before left behind, so a box that doesn't start with its top edge would take
    // whatever colour was last in use.
    if (colour < 0) AnsiColor(KFrame());
    PrintCh(chLeft);
    PrintTab(f.chHorizontal, cchBoxInside);
    PrintCh(chRight);
    PrintSz("\n");
    return;
  }
  // The length is in bytes, so a character stored as several bytes would count more than once and
  // shift the right wall. Keep the texts to single-byte characters.
  int n = static_cast<int>(std::strlen(text));
  // Half of the free columns, rounded down: a text of 45 characters leaves 29, so c is 14.
  int c = (cchBoxInside - n) / 2;
  PrintCh(f.chVertical);
  // An odd length leaves an odd number of free columns, and the one lost in the halving goes to
  // the left: 15 + 45 + 14 fills the 74 columns. The test on n gives the right answer only because
  // the inner width is even.
  PrintTab(' ', c + (n % 2));
  AnsiColor(colour);
  PrintSz(text);
  PrintTab(' ', c);
  // Back to the frame colour for the right wall. It also stays in force for the left wall or edge
  // of the next call, which doesn't set a colour first.
  AnsiColor(KFrame());
  PrintCh(f.chVertical);
  PrintSz("\n");
}

void DisplayCredits() {
  // Held in a variable because the box is drawn further down and PrintW takes a plain pointer,
  // which must still be valid then.
  const std::string szTitle = SzPrintf("** %s version %s%s **", szAppName, szVersionCore, "");
  // The rows are built on each call, so they take the colours that the tables hold at that moment.
  // The texts are string literals and live as long as the program.
  const CreditRow rgHead[] = {
      {"Released in December 2026 as the Kelvoran astrology project.", kMainA[2]},
      {"Report faults to the project's issue tracker.", kRainbowA[5]},
  };
  // Each row is centred by itself and nothing is wrapped, so longer statements are broken by hand
  // to fit the box. Rows of one statement share a colour, which is what shows that they belong
  // together.
  const CreditRow rgSources[] = {
      {"Planetary positions come from the Swiss Ephemeris library,", kRainbowA[4]},
      {"used under its GNU Affero General Public License. The Series", kRainbowA[4]},
      {"routines follow the form of published analytic theories, with", kRainbowA[4]},
      {"coefficients and data files made from that library's positions.", kRainbowA[4]},
      {"The built-in planetary formulas are mean orbital elements with", kMainA[5]},
      {"periodic terms in the classical form, their coefficients fitted", kMainA[5]},
      {"by least squares to the Swiss Ephemeris over 1800 to 2200.", kMainA[5]},
      {"Atlas cities: GeoNames (geonames.org), CC BY 3.0.", kMainA[8]},
      {"Time zone rules: the tz database (tzdata),", kRainbowA[7]},
      {"which is in the public domain.", kRainbowA[7]},
      {"The PostScript output is the program's own procedure set.", kRainbowA[3]},
      {"This program is free software: you can redistribute it and", kMainA[2]},
      {"modify it under the terms of the GNU Affero General Public License,", kMainA[2]},
      {"version 3, in the file LICENSE of the project. It is distributed", kMainA[2]},
      {"in the hope that it will be useful, but WITHOUT ANY WARRANTY;", kMainA[2]},
      {"without even the implied warranty of MERCHANTABILITY or FITNESS", kMainA[2]},
      {"FOR A PARTICULAR PURPOSE. See the licence for the details.", kMainA[2]},
  };
  // A group of its own so that a dividing line can be drawn before it.
  const CreditRow rgThanks[] = {
      {"Thanks to NASA Visible Earth for the world picture, to Natural Earth", kRainbowA[6]},
      {"for the map outlines and to the IAU for the constellation bounds.", kRainbowA[6]},
  };
  // The -1, 0 and 1 passed with a null text select the top edge, the dividing lines and the bottom
  // edge. The top has to come first, as it sets the frame colour.
  PrintW(nullptr, -1);
  PrintW(szTitle.c_str(), kMainA[1]);
  // The count comes from the array itself, so rows can be added above without a change here.
  PrintFramedRows(rgHead, std::size(rgHead));
  PrintW(nullptr, 0);
  PrintFramedRows(rgSources, std::size(rgSources));
  PrintW(nullptr, 0);
  PrintFramedRows(rgThanks, std::size(rgThanks));
  PrintW(nullptr, 1);
  // PrintW ends with the frame colour still set, so it is put back before other text follows.
  AnsiColor(kNormal);
}

// Prints the full list: a heading with name and version, the main table, then the graphics table.
// The main table is walked here and not by PrintRows, because one of its entries is filled in on
// the way.
void DisplaySwitches() {
  // The formatted string is a temporary that lives until the call returns, and PrintS copies the
  // text first, so the pointer is good for long enough. With no blank in front, the line is
  // printed as a heading.
  PrintS(SzPrintf("%s (version %s) command switches:", szAppName, szVersionCore).c_str());
  // The text for the null entry in the main table. It is written like any other row: the
  // underscores of the inserted names become '-' when printed, and the colour ends at the first
  // colon, right after _He.
  const std::string szAll =
      SzPrintf(" _He: Display all tables together (_Hc_H_Y_HX_HC_HO_HA%s_HS_H7%s).", "_HF", "_HI");
  // A null entry marks the place of the row built above. Each null would print that same row, so
  // the table should hold just one; passed straight to PrintS it would come out as an empty line.
  for (const char* sz : rgszMain1) PrintS(sz != nullptr ? sz : szAll.c_str());
  // Follows without a heading, since the main table ends with the graphics heading and the first
  // rows under it.
  DisplaySwitchesX();
}

// Can also be called alone, and then prints no heading. Its last row is _HX, which leaves 'H' as
// the remembered letter, so a second printing straight after opens the _X group again.
void DisplaySwitchesX() {
  PrintRows(rgszGraphics);
}

// Prints the list of less common switches under its own heading. DisplaySwitches doesn't call it;
// the main list only names the _Y switch for it.
void DisplaySwitchesRare() {
  PrintS(SzPrintf("%s (version %s) obscure command switches:", szAppName, szVersionCore).c_str());
  // The heading has to be printed before this: besides its place at the top, it replaces the
  // letters left over from an earlier list.
  PrintRows(rgszRare);
}
