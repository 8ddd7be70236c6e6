/*
 * Checks what the text output writes, byte for byte, along with the line and column counts it
 * keeps in is. Printing goes to a temporary file that a test reads back through Text(), while
 * error messages are captured from stderr. Paging and input need a second temporary file holding
 * the typed replies, which UseScreen sets up. The fixture swaps the shared streams and records
 * before a test and restores them after it; the cases that end the program run in child processes.
 */
#include "core/text/output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/messages.h"

namespace {

// Reads the file from the start and leaves it positioned at the end, so that later prints append
// and the next call sees the whole text again. The flush and the seeks are also what C requires
// between writing and reading one stream.
std::string SzReadAll(FILE* file) {
  std::fflush(file);
  std::rewind(file);
  std::string sz;
  // c is an int so that EOF stays distinct from a byte of 0xFF.
  for (int c; (c = std::fgetc(file)) != EOF;) sz.push_back(static_cast<char>(c));
  std::fseek(file, 0, SEEK_END);
  return sz;
}

// The text output goes to a temporary file; with fScreen that file stands for the screen, so that the pager
// runs, reading its replies from the given text.
class Output : public ::testing::Test {
 protected:
  void SetUp() override {
    usSave_ = us;
    isSave_ = is;
    us = UserOptions();
    // Clipping, paging and the column checks all start from these counts, so they must be zero for
    // the expected numbers to hold.
    is.nLinesPrinted = is.nColumn = is.nColumnMax = 0;
    is.nHtmlState = 0;
    file_ = std::tmpfile();
    is.fileTextOutput = file_;
  }
  // The screen and input streams belong to neither us nor is and are reset by hand, before the
  // files they may point to are closed. input_ is null unless UseScreen ran.
  void TearDown() override {
    fileTextScreen = stdout;
    fileTextInput = stdin;
    if (input_) std::fclose(input_);
    std::fclose(file_);
    us = usSave_;
    is = isSave_;
  }
  // Call it once in a test, before printing: TearDown closes a single input_. The rewind makes
  // reading start at the first reply.
  void UseScreen(const char* replies) {
    fileTextScreen = file_;
    input_ = std::tmpfile();
    std::fputs(replies, input_);
    std::rewind(input_);
    fileTextInput = input_;
  }
  std::string Text() { return SzReadAll(file_); }
  // Starts the text output afresh.
  void Reset() {
    // Only is.fileTextOutput is pointed at the new file, so this suits tests that do not call
    // UseScreen. The counts in is carry on.
    std::fclose(file_);
    file_ = std::tmpfile();
    is.fileTextOutput = file_;
  }

  UserOptions usSave_;
  RunState isSave_;
  FILE* file_ = nullptr;
  FILE* input_ = nullptr;
};

// Clipping drops characters from the file but not from the counts: 79 of the 100 x are written,
// yet nColumnMax is 100. After "ab" takes two columns, 79 - 2 = 77 of the y fit.
TEST_F(Output, CountsLinesAndColumnsAndClipsAtTheWidth) {
  std::string szLong(100, 'x');
  us.fClipColumns = 1;
  PrintSz(szLong + "\nab");
  EXPECT_EQ(Text(), std::string(79, 'x') + "\nab");
  EXPECT_EQ(is.nColumnMax, 100);
  EXPECT_EQ(is.nLinesPrinted, 1);
  EXPECT_EQ(is.nColumn, 2);
  PrintSz(std::string(90, 'y'));  // The same line goes on: 77 more fit.
  EXPECT_EQ(Text(), std::string(79, 'x') + "\nab" + std::string(77, 'y'));
  us.fClipColumns = 0;
  PrintTab('-', 3);
  // A negative count and a null character print nothing and take no column, so only the three
  // dashes and the "!" add to 2 + 90.
  PrintTab('-', -2);
  PrintCh('\0');
  PrintCh('!');
  EXPECT_EQ(is.nColumn, 2 + 90 + 4);
  EXPECT_EQ(Text().substr(Text().size() - 4), "---!");
}

// Browsers collapse a run of blanks, so the first of two becomes &nbsp;. A newline gains a <br>,
// and the byte above 127 passes through unchanged.
TEST_F(Output, HtmlEscapesMarkupAndKeepsRunsOfBlanks) {
  is.nHtmlState = 1;
  PrintSz("a  b");
  PrintSz(" <x> & \"q\"\n");
  EXPECT_EQ(Text(), "a&nbsp; b&nbsp;&lt;x&gt; &amp; &quot;q&quot;<br>\n");
  EXPECT_EQ(SzHtmlEscape("a \xe9"), "a&nbsp;\xe9");
  // A page open before any colour escapes too; raw state writes tags as they are.
  Reset();
  is.nHtmlState = 3;
  PrintSz("<b>");
  is.nHtmlState = 2;
  PrintSz("<i>");
  EXPECT_EQ(Text().substr(0, 12), "&lt;b&gt;<i>");
}

TEST_F(Output, ColoursAreEscapesOrFontTagsAndTakeNoColumns) {
  AnsiColor(12);  // Colours off: nothing.
  EXPECT_EQ(Text(), "");
  us.nAnsiColor = 1;
  PrintSz("ab");
  // Colour 12 is 4 + 8: the same 34 code as colour 4, with the bright attribute 1 in front.
  AnsiColor(12);
  AnsiColor(4);
  AnsiColor(kReverse);  // Needs level 2.
  AnsiColor(kNormal);
  EXPECT_EQ(Text(), "ab\x1b[1;34m\x1b[0;34m\x1b[0m");
  EXPECT_EQ(is.nColumn, 2);
  us.nAnsiColor = 2;
  AnsiColor(kReverse);
  EXPECT_EQ(Text().substr(Text().size() - 4), "\x1b[7m");

  Reset();
  // In state 3 no font tag is open yet, so the first colour has nothing to close. It moves the
  // state to 1, where the next colour writes </font> before its own tag.
  is.nHtmlState = 3;
  AnsiColor(colorRed);
  AnsiColor(kNormal);
  EXPECT_EQ(is.nHtmlState, 1);
  EXPECT_EQ(Text().substr(0, 47), "<font color=\"Red\"></font><font color=\"#bfbfbf\">");  // Normal text: kMainA[2].
}

TEST_F(Output, PagerPausesOnTheScreenAndTakesItsReplies) {
  UseScreen("\n8\nQ\n");
  us.nScrollRows = 3;
  for (int i = 1; i <= 5; i++) PrintSz(std::to_string(i) + "\n");
  std::string szPrompt = "Press return to continue scrolling > ";
  EXPECT_EQ(Text(), "1\n2\n3\n" + szPrompt + "4\n5\n");
  PrintSz("6\n");
  EXPECT_EQ(Text(), "1\n2\n3\n" + szPrompt + "4\n5\n6\n" + szPrompt);
  EXPECT_EQ(us.fClipColumns, 1);  // "8" toggled clipping.
  for (int i = 7; i <= 12; i++) PrintSz(std::to_string(i) + "\n");
  EXPECT_EQ(us.nScrollRows, 0);  // "Q" stopped the pauses.
  std::string sz = Text();
  EXPECT_EQ(sz.substr(sz.size() - 9 - szPrompt.size()), szPrompt + "10\n11\n12\n");
}

// One row would pause after each line on the screen, but here the output file is not
// fileTextScreen.
TEST_F(Output, FilesNeverPause) {
  us.nScrollRows = 1;
  for (int i = 0; i < 5; i++) PrintSz("line\n");
  EXPECT_EQ(Text(), "line\nline\nline\nline\nline\n");
}

// Only the line ending is removed, either \r\n or \n; the blank after "there" stays. The column
// goes back to 0 because the user's return ends the prompt's line.
TEST_F(Output, InputStringTrimsTheLineAndPromptsOnTheScreen) {
  UseScreen("hello there \r\nnext\n");
  is.nColumn = 7;
  EXPECT_EQ(InputString("Enter"), "hello there ");
  EXPECT_EQ(InputString("Again"), "next");
  EXPECT_EQ(is.nColumn, 0);
  EXPECT_EQ(Text(), "Enter > Again > ");
}

// FieldWord holds text back until a line is full or a null pointer flushes it. With 20 columns a
// line takes 19 characters, exactly four words and their blanks, so "eeee" waits for the flush.
// Continuation lines are indented by two blanks.
TEST_F(Output, FieldWordWrapsAtTheTextWidth) {
  us.nTextColumns = 20;
  FieldWord("aaaa bbbb cccc dddd eeee");
  EXPECT_EQ(Text(), "aaaa bbbb cccc dddd\n");
  FieldWord(nullptr);
  EXPECT_EQ(Text(), "aaaa bbbb cccc dddd\n  eeee\n");
  Reset();
  FieldWord("one");
  FieldWord("two");
  FieldWord(nullptr);
  FieldWord(nullptr);  // An empty line prints as a blank line.
  EXPECT_EQ(Text().substr(0, 9), "one two\n\n");
  Reset();
  FieldWord("abcdefghijklmnopqrstuvwxyz");  // No blank: the line breaks at the width.
  FieldWord(nullptr);
  EXPECT_EQ(Text().substr(0, 30), "abcdefghijklmnopqrs\n  tuvwxyz\n");
}

// The flag passed to FErrorValR and FErrorValN says whether the value is bad; false returns false
// and prints nothing. Parameter 0 leaves the parameter number out. FErrorArgc's count includes the
// switch itself, so 1 is reported as 0 given.
TEST_F(Output, MessagesHaveFixedWordings) {
  us.fPromptLoop = 1;  // Errors return instead of ending the program.
  struct Case {
    void (*fn)();
    const char* sz;
  } const cases[] = {
      {[] { FErrorValR("YA", true, 7.25, 2); },
       "Kelvoran: Value 7.25 passed to parameter #2 of switch -YA out of range.\n\n"},
      {[] { FErrorValR("zl", true, 10000.0, 1); }, "Kelvoran: Bad value passed to parameter #1 of switch -zl\n\n"},
      {[] { FErrorValR("x", true, 3.0, 0); }, "Kelvoran: Value 3 passed to switch -x out of range.\n\n"},
      {[] { FErrorValN("q", true, 30, 2); },
       "Kelvoran: Value 30 passed to parameter #2 of switch -q out of range.\n\n"},
      {[] { FErrorArgc("YQ", 1, 1); }, "Kelvoran: Too few options to switch -YQ (0 given, 1 required)\n"},
      {[] { ErrorSwitch("-W"); }, "Kelvoran: Unknown switch '-W'\n"},
      {[] { ErrorArgv("o"); }, "Kelvoran: The switch -o is not allowed now.\n\n"},
      {[] { PrintWarning("careful"); }, "careful\n"},
  };
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    c.fn();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.sz);
  }
  EXPECT_FALSE(FErrorValN("q", false, 30, 2));
  EXPECT_FALSE(FErrorArgc("YQ", 2, 1));
  EXPECT_EQ(Text(), "");  // Colours off: nothing on the text output.
}

// The first error sets the shared flag and later ones stay silent until it is cleared. Position -1
// selects the "not found" wording; 40 is reported as a seek position.
TEST_F(Output, EphemerisErrorsShowOncePerRun) {
  is.fEphemerisErrorShown = 0;
  ::testing::internal::CaptureStderr();
  ErrorEphem("sepl_18.se1", -1);
  ErrorEphem("semo_18.se1", 40);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Ephemeris file sepl_18.se1 not found.\n\n");
  is.fEphemerisErrorShown = 0;
  ::testing::internal::CaptureStderr();
  ErrorEphem("semo_18.se1", 40);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Seek error in file semo_18.se1 at position 40.\n\n");
}

TEST_F(Output, LockedExitReturnsSilently) {
  us.fLockExit = 1;
  ::testing::internal::CaptureStderr();
  Terminate(exitQuit);
  PrintError("still here");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Kelvoran: still here\n");
  EXPECT_EQ(Text(), "");
}

// EXPECT_EXIT runs its statement in a child process, so the settings changed there never reach
// this one and need no fixture to restore them. A user's quit exits with 2, a fatal error with 1.
TEST(OutputDeath, TheUserQuitSaysGoodbyeAndExitsTwo) {
  EXPECT_EXIT(
      {
        us.fLockExit = 0;
        us.nAnsiColor = 0;
        Terminate(exitQuit);
      },
      ::testing::ExitedWithCode(2), "");
  EXPECT_EXIT(
      {
        us.fLockExit = 1;  // The end of input ends even a locked program.
        FILE* empty = std::tmpfile();
        fileTextInput = empty;
        InputString("Input command line");
      },
      ::testing::ExitedWithCode(2), "");
  EXPECT_EXIT(
      {
        us.fPromptLoop = us.fLockExit = 0;
        PrintError("fatal");
      },
      ::testing::ExitedWithCode(1), "Kelvoran: fatal");
}

}  // namespace
