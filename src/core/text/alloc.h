// Counted allocation of the long-lived blocks, and texts that must outlive the word list they came from. It
// counts in the run state and warns through the message printers, so it sits with them.
#pragma once

#include <cstddef>

// A block of size bytes, counted in is.nAllocLive, nAllocCount and nAllocBytes; null after the warning
// "Kelvoran: Not enough memory for <what> (<size> bytes)." when it cannot be had.
void* PAllocate(long size, const char* what);
// Frees a block from PAllocate (null does nothing).
void DeallocateP(void* block);

// A text that lasts for the rest of the run: while the switches come from the process's own argument list
// (is.fArgvPersistent) the text itself, otherwise a copy that is never freed and not counted as live.
const char* SzPersist(const char* text);
