// Program switches: prompting, macros, expressions, permanent locks and text colours.
#pragma once

#include "core/switches/frame.h"

// Handles the letters '0', 'M', 'Q', 'k' and '~'. Returns the argument words consumed, or nSwitchFailed.
int NProcessSwitchesProgram(const SwitchWord& sw);
