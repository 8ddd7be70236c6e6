// Search and period switches: events within a day, month or years, the ephemeris table, transits, the transit
// and in-day graphs, and rising and setting times, with the period they cover.
#pragma once

#include "core/switches/frame.h"

// Handles the letters 'B', 'D', 'E', 'T', 'V', 'd', 't', and 'Z' when its first sub-letter is 'd'. Returns the
// argument words consumed, or nSwitchFailed.
int NProcessSwitchesSearch(const SwitchWord& sw);

// The progression kind that the digit after a p selects (-p0, -p1, -rp0, -tp1 and the like): '0' solar arc, '1'
// solar arc for the cusps only, anything else secondary.
int NProgressKindOf(char ch);
