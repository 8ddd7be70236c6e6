/*
 * Checks the expression language from its results down to its name table. Expressions are in
 * prefix form: a function name is followed by its parameters, each of which may be a further call.
 * The evaluation tests share global state, namely the hook switch, the lock, the variables and the
 * macros, which the fixture resets around each test. A failing term turns the hooks off and later
 * calls then give 0, so many tests finish by checking that the switch is still 0. The last tests
 * need no fixture: they check the function rows and the trie that finds a row by name.
 */
#include "core/expression/eval.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "core/base/setting_override.h"
#include "core/expression/functions.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphics/records.h"

namespace {

// Every test starts with the hooks on, no lock, all variables 0 and no macros.
class Expression : public ::testing::Test {
 protected:
  void SetUp() override {
    us.fExprHooksOff = 0;
    us.fLockExpressions = 0;
    ExpInit();
    rgszExpMacro.fill("");
  }
  // The same reset runs afterwards, so tests outside this fixture do not inherit variables, macros
  // or a switched-off hook.
  void TearDown() override { SetUp(); }
};

ExpParameter Evaluate(const char* text) {
  ExpParameter par;
  // A value outside the expected results, so an evaluation that stores nothing shows up and is not
  // taken for a 0.
  par.n = -999;
  FEvalTerms(text, &par);
  return par;
}

struct IntCase {
  const char* text;
  int value;
};

struct RealCase {
  const char* text;
  double value;
};

TEST_F(Expression, IntegerResults) {
  // Several terms in a row are evaluated in turn and the last one is the result, so "1 2 3" gives
  // 3. # starts a hexadecimal number and ## a binary one. Mod takes the sign of its first
  // parameter, and a zero divisor gives that parameter back. Shift counts use only their low five
  // bits, so 33 shifts by 1. Red is the lowest byte of a colour, which makes Rgb 1 2 3 equal to
  // 0x030201.
  const IntCase cases[] = {
      {"Add 1 2", 3},
      {"add 1 2", 3},
      {"ADD 1 2", 3},
      {"Div 7 2", 3},
      {"Div -7 2", -3},
      {"1 2 3", 3},
      {"#ff", 255},
      {"#FF", 255},
      {"##101", 5},
      {"Mod 7 -3", 1},
      {"Mod -7 3", -1},
      {"Mod 5 0", 5},
      {"Div 1 0", 1},
      {">> -8 1", -4},
      {"<< 1 33", 2},
      {"Sgn2 0", 1},
      {"Sgn 0", 0},
      {"Sgn -5", -1},
      {"Signs", 12},
      {"LonSign 359.9", 12},
      {"LonSign 0", 1},
      {"Int 3.9", 3},
      {"Int -3.9", -3},
      {"Type 1.0", 1},
      {"Type 1", 0},
      {"?: 0 1 2", 2},
      {"?: 5 1 2", 1},
      {"Tween 2 1 3", 1},
      {"Tween 4 1 3", 0},
      {"Equ 2 2.0", 1},
      {"Lt 1 1.5", 1},
      {"Gte 1 2", 0},
      {"Not 0", 1},
      {"And 12 10", 8},
      {"Or 12 10", 14},
      {"Xor 12 10", 6},
      {"Inv 0", -1},
      {"Odd 7", 1},
      {"Min 3 -4", -4},
      {"Max 3 -4", 3},
      {"Squ -7", 49},
      {"Rgb 1 2 3", 0x030201},
      {"RgbG #30201", 2},
      {"RgbB #30201", 3},
      {"Hue 0", 0x0000FF},
      {"Hue 120", 0x00FF00},
      {"Hue 480", 0x00FF00},
      {"Hue -240", 0x00FF00},
      {"Blend 0 #FFFFFF 0.5", 0x7F7F7F},
      {"%c", 3},
      {"%5", 5},
      {"Switch 0", 0},
      {"Macro 1", 0},
  };
  for (const IntCase& c : cases) {
    // Each text is run through the typed evaluation and the plain integer call, which must agree;
    // fReal tells a whole number from a real one.
    ExpParameter par = Evaluate(c.text);
    EXPECT_EQ(par.fReal, 0) << c.text;
    EXPECT_EQ(par.n, c.value) << c.text;
    EXPECT_EQ(NParseExpression(c.text), c.value) << c.text;
  }
  EXPECT_EQ(us.fExprHooksOff, 0);
}

TEST_F(Expression, RealResults) {
  // One real parameter makes Add and Div real, so Div 7.0 2 is 3.5 where Div 7 2 is 3. Fract
  // measures up from the floor: -1.25 lies 0.75 above -2. LonDeg is the position within a sign of
  // 30 degrees, so 45.5 gives 15.5. A number ends at the first character that does not fit, as in
  // 1.5abc.
  const RealCase cases[] = {
      {"Add 1 2.0", 3.0},    {"Div 7.0 2", 3.5},     {"Div 1.0 0", 1.0},        {"-.5", -0.5},
      {"1.5abc", 1.5},       {"Pow 2 10", 1024.0},   {"Sqr 2", std::sqrt(2.0)}, {"Version", 7.3},
      {"LonDeg 45.5", 15.5}, {"LonDeg 359.5", 29.5}, {"Real 3", 3.0},           {"Abs -2.5", 2.5},
      {"Floor -1.5", -2.0},  {"Fract -1.25", 0.75},  {"Log10 1000", 3.0},       {"AngD 0 1", 90.0},
      {"AngD -1 0", 180.0},  {"AngD 0 -1", 270.0},   {"Dist 3 4", 5.0},         {"SinD 90", 1.0},
      {"AtanD 1", 45.0},     {"Neg 2.5", -2.5},      {"?: 1 2.5 1", 2.5},
  };
  for (const RealCase& c : cases) {
    ExpParameter par = Evaluate(c.text);
    EXPECT_EQ(par.fReal, 1) << c.text;
    EXPECT_NEAR(par.r, c.value, 1e-12) << c.text;
    EXPECT_NEAR(RParseExpression(c.text), c.value, 1e-12) << c.text;
  }
  EXPECT_EQ(us.fExprHooksOff, 0);
}

// Integer arithmetic wraps at 32 bits and real-to-integer conversions saturate; nothing traps or loops.
TEST_F(Expression, OverflowWrapsAndNeverTraps) {
  // Products keep their low 32 bits: 65536 squared is 2^32, which leaves 0. A real too large for
  // an integer stops at the limit and NaN becomes 0. LonSign then adds 1, which turns the upper
  // limit into INT_MIN and NaN into sign 1. Rgb adds its shifted parameters without masking them,
  // so the last row is 2147483647 - 256 - 65536 = 2147417855.
  const IntCase cases[] = {
      {"Div -2147483648 -1", INT_MIN},
      {"Mod -2147483648 -1", 0},
      {"Add 2147483647 1", INT_MIN},
      {"Sub -2147483648 1", INT_MAX},
      {"Mul 65536 65536", 0},
      {"Mul 2147483647 2147483647", 1},
      {"Neg -2147483648", INT_MIN},
      {"Abs -2147483648", INT_MIN},
      {"Inc 2147483647", INT_MIN},
      {"Dec -2147483648", INT_MAX},
      {"Squ 65536", 0},
      {"<< 1 31", INT_MIN},
      {"<< 1 -1", INT_MIN},
      {">> -1 40", -1},
      {"4294967297", 1},
      {"#1FFFFFFFF", -1},
      {"Int Pow 10 300", INT_MAX},
      {"Int Neg Pow 10 300", INT_MIN},
      {"Int Sqr -1", 0},
      {"LonSign Pow 10 300", INT_MIN},
      {"LonSign Sqr -1", 1},
      {"Hue Pow 10 20", 0xFF00AA},  // 10^20 is 280 degrees past a whole turn.
      {"Hue Sqr -1", 0x0000FF},
      {"Hue Pow 10 400", 0x0000FF},
      {"Rgb 2147483647 2147483647 2147483647", 2147417855},
  };
  for (const IntCase& c : cases) {
    ExpParameter par = Evaluate(c.text);
    EXPECT_EQ(par.fReal, 0) << c.text;
    EXPECT_EQ(par.n, c.value) << c.text;
  }
  EXPECT_EQ(us.fExprHooksOff, 0);
}

// The random range is x..y for any x <= y, also for ranges beyond 16 bits times the generator's 14.
TEST_F(Expression, RandomValuesStayInTheirRange) {
  // The third range holds 2^32 values, more than an int can count, and the last holds just one.
  const std::array<std::array<int, 2>, 4> ranges = {{{1, 6}, {0, 1000000}, {-2147483647 - 1, 2147483647}, {5, 5}}};
  for (const auto& range : ranges) {
    std::string text = "Rnd " + std::to_string(range[0]) + " " + std::to_string(range[1]);
    for (int i = 0; i < 200; i++) {
      int n = NParseExpression(text);
      ASSERT_GE(n, range[0]) << text;
      ASSERT_LE(n, range[1]) << text;
    }
  }
  std::vector<int> first, second;
  NParseExpression("RndSeed 5");
  for (int i = 0; i < 10; i++) first.push_back(NParseExpression("Rnd 1 1000"));
  // RndSeed returns its parameter and restarts the sequence, so the second ten draws must repeat
  // the first ten.
  EXPECT_EQ(NParseExpression("RndSeed 5"), 5);
  for (int i = 0; i < 10; i++) second.push_back(NParseExpression("Rnd 1 1000"));
  EXPECT_EQ(first, second);
}

TEST_F(Expression, ControlFlowAndVariables) {
  // %A is the number of variable A, which For needs so that it can store the counter. The counter
  // stops one past the end, and that 4 is also the result.
  EXPECT_EQ(NParseExpression("For %A 1 3 Inc %B"), 4);
  EXPECT_EQ(NExpGet(1), 4);
  EXPECT_EQ(NParseExpression("For %A 5 3 =B 9"), 5);
  EXPECT_EQ(NExpGet(2), 0);  // The body never ran.
  ExpInit();
  // ExpInit has just set B to 0, so the loop adds 1, 2 and 3 to it.
  EXPECT_EQ(NParseExpression("For %A 1 3 =B Add @b @a"), 4);
  EXPECT_EQ(NExpGet(2), 6);
  EXPECT_EQ(NParseExpression("@b"), 6);
  EXPECT_EQ(NParseExpression("@2"), 6);
  ExpSetN(1, 42);
  EXPECT_EQ(NParseExpression("@10"), 42);  // Only the character after '@' counts.
  EXPECT_EQ(NParseExpression("%10"), 1);
  ExpParameter start = Evaluate("For %C 1.5 3 =D 0");  // Counts from 1 after the real start.
  EXPECT_EQ(start.n, 4);
  EXPECT_EQ(Evaluate("For %C 3.5 3 0").r, 3.5);  // A real start above the end is the result as it is.
  // The parameter of an If that fails is stepped over without running, so E keeps its 0.
  EXPECT_EQ(NParseExpression("If 0 =E 7"), 0);
  EXPECT_EQ(NExpGet(5), 0);
  EXPECT_EQ(NParseExpression("If 2 =E 7"), 7);
  // Only the chosen branch runs; if both did, the result alone would not show it.
  EXPECT_EQ(NParseExpression("IfElse 0 =F 1 =F 2"), 2);
  EXPECT_EQ(NExpGet(6), 2);
  EXPECT_EQ(NParseExpression("IfElse 0.5 1 2"), 1);
  ExpInit();
  EXPECT_EQ(NParseExpression("DoCount 3 =A Inc @a"), 3);
  EXPECT_EQ(NParseExpression("DoCount 0 =A 9"), 0);
  // A is still 3 from the first DoCount, since the one with count 0 ran nothing. It goes 5, 7, 9,
  // 11, and the loop ends once 11 is no longer below 10.
  EXPECT_EQ(NParseExpression("While Lt @a 10 =A Add @a 2"), 11);
  EXPECT_EQ(NParseExpression("While 0 =A 99"), 0);
  // The body runs before its condition is looked at, so it runs once even for 0.
  EXPECT_EQ(NParseExpression("DoWhile 0 =A 42"), 42);
  EXPECT_EQ(NParseExpression("Do =A 5 Add @a 1"), 6);
  EXPECT_EQ(NParseExpression("Do2 1 2 3"), 3);
  EXPECT_EQ(NParseExpression("Do3 1 2 3 4"), 4);
  EXPECT_EQ(NParseExpression("Assign 26 8"), 8);
  // The left side needs the number of Z and the right side its value: % gives 26 and @ gives 8, so
  // 9 is stored.
  EXPECT_EQ(NParseExpression("= %Z Add @z 1"), 9);
  EXPECT_EQ(NParseExpression("Var 26"), 9);
  // Variables are numbered 1 to 26. Other numbers give 0 without counting as an error, so the
  // hooks stay on.
  EXPECT_EQ(NParseExpression("Assign 27 8"), 0);
  EXPECT_EQ(NParseExpression("Var -1"), 0);
  // The integer call cuts its result to 2, but the variable keeps the real 2.75.
  EXPECT_EQ(NParseExpression("=A 2.75"), 2);
  EXPECT_EQ(ExpGet(1).fReal, 1);
  EXPECT_EQ(us.fExprHooksOff, 0);
}

TEST_F(Expression, VariablesKeepTheirType) {
  ExpSetR(26, 2.75);
  EXPECT_EQ(NExpGet(26), 2);
  EXPECT_EQ(RExpGet(26), 2.75);
  EXPECT_EQ(SzFormatExpression(26), "2.750000");
  // Storing an integer replaces the type as well as the value, so the text below has no decimals.
  ExpSetN(26, 3);
  EXPECT_EQ(RExpGet(26), 3.0);
  EXPECT_EQ(SzFormatExpression(26), "3");
  ExpSetR(25, -1e300);
  EXPECT_EQ(NExpGet(25), INT_MIN);
  ExpSetN(27, 5);  // Outside the variables: ignored.
  EXPECT_EQ(NExpGet(27), 0);
  EXPECT_EQ(Evaluate("@z").n, 3);
}

TEST_F(Expression, MacrosRunAllTheirTerms) {
  // A macro's value is that of its last term, here 4 * 5. It then fills a single parameter slot,
  // so macro 2 adds 1 to 20.
  rgszExpMacro[1] = "=A 4 Mul @a 5";
  rgszExpMacro[2] = "Add Macro 1 1";
  EXPECT_EQ(NParseExpression("Macro 1"), 20);
  EXPECT_EQ(NParseExpression("Macro 2"), 21);
  EXPECT_EQ(NParseExpression("Macro 27"), 0);
  EXPECT_EQ(us.fExprHooksOff, 0);
}

struct WarningCase {
  const char* text;
  const char* message;
};

// Every failing term warns, turns the hooks off and makes the expression give 0.
TEST_F(Expression, FailuresWarnAndTurnTheHooksOff) {
  // ".5" is refused although "-.5" is a number in the table of reals. "If 0 Foo" fails because a
  // skipped term is still read for its names. The space after "1 " promises another term, so the
  // end of the line is an error there. With nested calls the message names the function that lacks
  // the parameter.
  const WarningCase cases[] = {
      {"Add 1", "Couldn't get parameter 2 of function Add due to end of line.\n"},
      {"1 ", "Couldn't get parameter 1 due to end of line.\n"},
      {"", "Couldn't get parameter 1 due to end of line.\n"},
      {"Ad 1 2", "Unknown parameter: 'Ad'\nContext: ' 1 2'\n"},
      {".5", "Unknown parameter: '.5'\nContext: ''\n"},
      {"If 0 Foo", "Unknown parameter: 'Foo'\nContext: ''\n"},
      {"Q_x", "Unknown parameter: 'Q_x'\nContext: ''\n"},
      {"@", "Unknown parameter: '@'\nContext: ''\n"},
      {"Add 1 Sub 2", "Couldn't get parameter 2 of function Sub due to end of line.\n"},
  };
  for (const WarningCase& c : cases) {
    // The case before left the hooks off, and with them off nothing would be evaluated and no
    // warning given.
    us.fExprHooksOff = 0;
    testing::internal::CaptureStderr();
    double r = RParseExpression(c.text);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r, 0.0) << c.text;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.text << " gave " << err;
    EXPECT_EQ(us.fExprHooksOff, 1) << c.text;
  }
  std::string word(300, 'x');
  us.fExprHooksOff = 0;
  testing::internal::CaptureStderr();
  NParseExpression(word + " " + std::string(300, 'y'));
  std::string err = testing::internal::GetCapturedStderr();
  // The text before the word, with its quote, takes 20 characters, so 235 of the word fit in 255.
  // The context is lost, but the newline is still added.
  EXPECT_EQ(err, "Unknown parameter: '" + std::string(235, 'x') + "\n");  // The message stops at 255 characters.
}

TEST_F(Expression, HooksOffOrLockedEvaluateNothing) {
  us.fExprHooksOff = 1;
  EXPECT_EQ(NParseExpression("=A 5"), 0);
  EXPECT_EQ(RParseExpression("=A 5"), 0.0);
  EXPECT_EQ(NExpGet(1), 0);
  testing::internal::CaptureStderr();
  // A real result is shown with its decimals and an integer without. Variables are set as usual,
  // as the 6 stored in A below shows.
  EXPECT_EQ(ShowParseExpression("Div 7.0 2"), 1);  // Shown even while the hooks are off.
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Expression returned: 3.5"), std::string::npos);
  testing::internal::CaptureStderr();
  ShowParseExpression("=A 6");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Expression returned: 6"), std::string::npos);
  EXPECT_EQ(NExpGet(1), 6);
  // The lock goes further than the hook switch: nothing is evaluated, printed or stored, so A
  // keeps its 6.
  us.fLockExpressions = 1;
  testing::internal::CaptureStderr();
  EXPECT_EQ(ShowParseExpression("=A 7"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(NExpGet(1), 6);
}

TEST_F(Expression, HookResultsThatAreNoNumberAreIgnored) {
  // The two calls differ when there is no answer. FHookOn needs a result that says yes, while
  // FHookKeep refuses only a plain 0, so an empty hook and a NaN both keep the item.
  EXPECT_FALSE(FHookOn(""));
  EXPECT_TRUE(FHookOn("1"));
  EXPECT_FALSE(FHookKeep("0"));
  EXPECT_TRUE(FHookKeep("1"));
  EXPECT_TRUE(FHookKeep("0.5"));
  EXPECT_TRUE(FHookKeep("Sqr -1"));
  EXPECT_TRUE(FHookKeep(""));
  // W, V, U and T are variables 23, 22, 21 and 20. NaN and infinity leave the caller's own value
  // in place, and for an integer so does 10^20, which no int can hold. 2.5 is usable and is cut to
  // 2.
  RunHook("=W Sqr -1 =V Pow 10 400 =U 2.5 =T Pow 10 20");
  EXPECT_EQ(RHookGet(23, 10.0), 10.0);
  EXPECT_EQ(RHookGet(22, 10.0), 10.0);
  EXPECT_EQ(RHookGet(21, 10.0), 2.5);
  EXPECT_EQ(NHookGet(21, 7), 2);
  EXPECT_EQ(NHookGet(20, 7), 7);
  EXPECT_EQ(NHookGet(23, 7), 7);
  us.fExprHooksOff = 1;
  // With the hooks off, both calls answer as if no hook had been given.
  EXPECT_FALSE(FHookOn("1"));
  EXPECT_TRUE(FHookKeep("0"));
}

TEST_F(Expression, NestingHasALimit) {
  const SettingOverride<int> noExit(us.fLockExit, 1);  // The error hands control back instead of ending the program.
  // A macro that calls itself would never end, so only the nesting limit stops it.
  rgszExpMacro[1] = "Macro 1";
  testing::internal::CaptureStderr();
  EXPECT_EQ(NParseExpression("Macro 1"), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("nested deeper"), std::string::npos);
  EXPECT_EQ(us.fExprHooksOff, 1);
  us.fExprHooksOff = 0;
  std::string deep;
  for (int i = 0; i < 100; i++) deep += "Inc ";
  // The limit must leave room for ordinary nesting: 100 calls of Inc inside one another still
  // work.
  EXPECT_EQ(NParseExpression(deep + "0"), 100);
}

TEST_F(Expression, SettingsAreReadByTheirSwitchNames) {
  UserOptions saved = us;
  us.fUseEphemFiles = 1;
  us.fShowEphemTable = 0;
  EXPECT_EQ(NParseExpression("_b"), 1);
  us.fUseEphemFiles = 0;
  EXPECT_EQ(NParseExpression("_b"), 0);
  us = saved;
  us.fExprHooksOff = 0;
  EXPECT_EQ(NParseExpression("_Xm"), 0);  // Colour graphics by default: not monochrome.
  // The name asks for the opposite of the setting, so 0 here reads as 1. The fixture does not
  // restore gs, so the value is put back by hand.
  gs.fColorGraphics = 0;
  EXPECT_EQ(NParseExpression("_Xm"), 1);
  gs.fColorGraphics = 1;
  EXPECT_EQ(NParseExpression("_d1"), us.nSearchDivisions);
  EXPECT_NEAR(RParseExpression("_pd"), us.rProgressDayLen, 1e-12);
  EXPECT_EQ(NParseExpression("_xwx"), 600);
}

// The 378 names stay distinct when case is folded (the doubled letters of _Xuu, _Xll, _Xee, _Xnn, _XSS, _Ycc and
// _APP see to that), so every name in any case finds its own row.
TEST(ExpressionTable, NamesAreDistinctWhenFolded) {
  std::vector<std::string> folded;
  for (int k = 0; k < cExpFunction; k++) {
    const ExpFunction* fn = FunctionRow(k);
    ASSERT_NE(fn, nullptr) << k;
    std::string name = fn->szName;
    // std::toupper is undefined for negative values other than EOF, and a plain char may be
    // negative.
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (size_t j = 0; j < folded.size(); j++) EXPECT_NE(folded[j], name) << "rows " << j << " and " << k;
    folded.push_back(name);
  }
  // One row past the end gives null, which also confirms that the count matches the table.
  EXPECT_EQ(FunctionRow(cExpFunction), nullptr);
  std::array<int16_t, 16000> cells{};
  std::vector<std::string_view> names;
  for (int k = 0; k < cExpFunction; k++) names.push_back(FunctionRow(k)->szName);
  // The result is the number of cells used, or -1 when the names do not fit. The last argument
  // asks for case to be folded and must be the same when looking up.
  int cUsed = CsCreateTrie(names, cells, true);
  ASSERT_GT(cUsed, 0);
  for (int k = 0; k < cExpFunction; k++) {
    EXPECT_EQ(ILookupTrie(cells, names[k], true), k) << names[k];
    EXPECT_EQ(ILookupTrie(cells, folded[k], true), k) << folded[k];
  }
  // A lookup needs the whole name: stopping inside "Add" or running past it finds nothing.
  EXPECT_EQ(ILookupTrie(cells, "Ad", true), -1);
  EXPECT_EQ(ILookupTrie(cells, "Addd", true), -1);
  EXPECT_EQ(ILookupTrie(cells, "", true), -1);
  EXPECT_EQ(CsCreateTrie(names, std::span<int16_t>(cells).first(100), true), -1);  // Too small a block.
}

// Row numbers are the functions' identities: spot checks across the groups, with their parameter counts.
TEST(ExpressionTable, RowsSitAtTheirNumbers) {
  // The count of parameters decides how much of the text a call takes: For needs four, its
  // variable, start, end and body. The assignments "=A" to "=Z" fill 26 rows in a run, from 352 to
  // 377, so a row inserted anywhere before them would shift them all.
  const struct {
    int row;
    const char* name;
    int nParam;
  } anchors[] = {{0, "False", 0},     {9, "Mod", 2},         {34, "?:", 3},        {62, "Hue", 1},
                 {63, "Signs", 0},    {121, "Lat6", 0},      {129, "LatN", 1},     {144, "YeaG", 0},
                 {145, "ObjLon", 1},  {192, "ObjHouseN", 2}, {222, "PlusZone", 1}, {232, "PolDist", 4},
                 {248, "Version", 0}, {249, "_w1", 0},       {263, "_b", 0},       {304, "_Xm", 0},
                 {336, "_YXK", 1},    {337, "Var", 1},       {346, "For", 4},      {351, "=", 2},
                 {352, "=A", 1},      {377, "=Z", 1}};
  for (const auto& a : anchors) {
    const ExpFunction* fn = FunctionRow(a.row);
    ASSERT_NE(fn, nullptr);
    EXPECT_STREQ(fn->szName, a.name) << a.row;
    EXPECT_EQ(fn->nParam, a.nParam) << a.name;
  }
}

TEST(ExpressionTrie, SmallTablesAndLimits) {
  std::array<int16_t, 64> cells{};
  // "ab" is both a name and the beginning of two others, so a node must be able to end a name and
  // still lead on. The names are not in alphabetical order, so a lookup has to return the place in
  // this list.
  const std::vector<std::string_view> names = {"ab", "abc", "b", "abd"};
  ASSERT_GT(CsCreateTrie(names, cells, false), 0);
  EXPECT_EQ(ILookupTrie(cells, "ab", false), 0);
  EXPECT_EQ(ILookupTrie(cells, "abc", false), 1);
  EXPECT_EQ(ILookupTrie(cells, "b", false), 2);
  EXPECT_EQ(ILookupTrie(cells, "abd", false), 3);
  EXPECT_EQ(ILookupTrie(cells, "AB", false), -1);  // No folding asked for.
  EXPECT_EQ(ILookupTrie(cells, "a", false), -1);
  EXPECT_EQ(ILookupTrie(cells, "bb", false), -1);
  // A single name can be too long as well: with 255 characters the build gives -1 and no table.
  std::string longName(255, 'n');
  const std::vector<std::string_view> tooLong = {longName};
  EXPECT_EQ(CsCreateTrie(tooLong, cells, true), -1);
}

}  // namespace
