// The graphics switches under the letter 'X'.
#pragma once

#include "core/switches/frame.h"

// Handles a word whose letter is 'X'. Returns the argument words consumed, or nSwitchFailed. The interpreter
// turns graphics output on or off afterwards by the word's prefix.
int NProcessSwitchesX(const SwitchWord& sw);

// Handles the graphics forms of the rare switches, -YX and its sub-letters; sw.iAfterLetter stands after the X.
// Returns the argument words consumed, or nSwitchFailed.
int NProcessSwitchesRareX(const SwitchWord& sw);
