// The restriction switches (-R family) and the class switches (-C, -u family, -U) that decide which objects and
// aspects take part in charts.
#pragma once

#include "core/switches/frame.h"

// -R, -RT, -RA, -RO: handlers of the frame; results as NProcessSwitchesObjects.
int NProcessSwitchesRestrict(const SwitchWord& sw);

// -C, -u, -u0, -u8, -ub, -U: the class switches.
int NProcessSwitchesClass(const SwitchWord& sw);

// After any change of ignore or ignore2: each class flag is off when the whole class is restricted in both tables,
// the stars are off when every star is, and is.nObjectMax is found again.
void AdjustRestrictions();

// is.nObjectMax: the highest object unrestricted in ignore or ignore2 (0 when none is).
void ComputeObjectMax();

// Before a chart is cast: every object of a class switched off (and every star when the stars are off) is
// restricted for charts in general and for second charts.
void RestrictSwitchedOffClasses();
