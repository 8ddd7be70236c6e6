// Chart-type, help and display switches: which text charts an action shows, their variants, and the help tables.
#pragma once

#include "core/switches/frame.h"

// Handles the letters '7', '8', '?', 'H', 'I', 'K', 'L', 'N', 'P', 'S', 'Z', 'a', 'e', 'g', 'j', 'l', 'm', 'v',
// 'w' ("-Zd" and its forms are searches and go on to NProcessSwitchesSearch). Returns the argument words
// consumed, or nSwitchFailed.
int NProcessSwitchesChartType(const SwitchWord& sw);
