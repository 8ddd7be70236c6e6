// Program switches: prompting, macros, expressions, permanent locks and text colours.
#pragma once

#include "core/switches/frame.h"

// Handles the letters '0', 'M', 'Q', 'k' and '~'. Returns the argument words consumed, or nSwitchFailed.
int NProcessSwitchesProgram(const SwitchWord& sw);

// Sets the permanent locks that the letters after a -0 name: o file output, i file input, q exit, X graphics,
// n internet, ~ expressions; other characters are skipped.
void ApplyLockLetters(const char* pchLetters);

// Sets, before anything else runs, the locks that the -0 words of a command line name, wherever they stand on it.
void TakeCommandLineLocks(int count, char** words);
