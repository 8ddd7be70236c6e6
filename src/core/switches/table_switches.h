// The table switches of the -Y family: restrictions, orbs, weights, rulerships, Rays and colours over ranges of
// indexes; display names and interpretation texts; orbital elements; custom library objects; star names,
// diameters; and positions given directly.
#pragma once

#include "core/switches/frame.h"

// -YR, -YA, -Yj, -YJ, -Y7, -Yk, -YD, -YI, -YE, -YF, -Ye, -YU, -YS and their forms; any other sub-letter is an
// unknown switch. Returns the argument words consumed or nSwitchFailed.
int NProcessSwitchesTable(const SwitchWord& sw);
