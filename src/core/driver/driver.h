// The life of the process: start-up, the passes of switches from the command line and the prompt, one action
// per accepted pass, and the end.
#pragma once

#include <string>

#include "core/text/command_call.h"  // FProcessCommandLine, defined here.

// Runs the whole program on the process's argument list; returns the exit code.
int RunMain(int argc, char** argv);

// One-time set-up of the display tables, the object order and the expression engine; reads no file.
void InitProgram();

// Runs one action on the current settings: open the text output, cast and show each run's chart, write the
// chart file when asked, close the output.
void Action();

// Splits text in place into words: blanks and tabs separate, a word starting with a quote runs to the next
// same quote, the line ends at the first control character other than tab. words[0] is the program name and
// the entry after the last word is null. At most 98 words are kept. Returns the word count plus one.
int NParseCommandLine(char* text, char** words);

// Resolves the colour codes of the objects of the current run into palette colours.
void InitColors();

// The reset between prompt passes.
void InitVariables();

// Releases every long-lived block; unless quiet, reports allocations still live.
void FinalizeProgram(int quiet);
