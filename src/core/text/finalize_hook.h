// The call from the exit path up to the driver's clean-up. The driver sets it at start-up; while it is null
// (tests) the program ends without the clean-up.
#pragma once

// Releases the long-lived blocks; unless quiet, reports allocations still live.
inline void (*pfnFinalizeProgram)(int quiet) = nullptr;
