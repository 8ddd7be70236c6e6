// Chart data, chart slot, relationship and file output switches: the moment and place of the chart, the charts
// of the other slots, the relationship mode, the default place and names, and the files written after an action.
#pragma once

#include "core/model/records.h"
#include "core/switches/frame.h"

// Handles the letters 'i', 'n', 'o', 'q', 'r', 'y', 'z' and '>'. Returns the argument words consumed,
// nSwitchFailed, or nSwitchLocked for file input or output while it is locked.
int NProcessSwitchesChartData(const SwitchWord& sw);

// The chart record of a slot letter: '1' to '6' charts 1 to 6, 'g' ciGreg, 's' ciSave, 't' ciTran; null for any
// other character.
ChartInfo* PciOfSlot(char chSlot);
