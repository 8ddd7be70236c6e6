// Object, aspect, house and calculation switches: restrictions, orbs, house systems, zodiac, the calculation
// engine, harmonics, central object and the day offset.
#pragma once

#include "core/switches/frame.h"

// Handles the letters '+', '-', '1' to '4', '9', 'A', 'C', 'F', 'G', 'J', 'R', 'U', 'b', 'c', 'f', 'h', 'p', 's',
// 'u', 'x', and a word that is only a prefix character (given as "--"). Returns the argument words consumed, or
// nSwitchFailed.
int NProcessSwitchesObjects(const SwitchWord& sw);
