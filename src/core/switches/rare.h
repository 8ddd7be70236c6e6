// The rarely used setting switches and the table customisation switches, all under the letter 'Y'.
#pragma once

#include "core/switches/frame.h"

// Handles a word whose letter is 'Y'. Returns the argument words consumed, or nSwitchFailed.
int NProcessSwitchesRare(const SwitchWord& sw);
