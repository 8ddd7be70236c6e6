// Counted allocation, texts that must outlive the word list they came from, and the checked resizes of the
// containers. It counts in the run state and warns through the message printers, so it sits with them.
//
// Two kinds of memory: a block that the program frees by hand (today only the aspect grid, freed at exit) comes
// from PAllocate and is counted, so the report of blocks still live at exit names exactly the hand-freed blocks
// that were not freed. Everything else lives in containers that free themselves; those whose size follows a
// setting or a file are sized through FTryResize or FResizeChecked and are not counted.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

// A block of size bytes that the caller frees with DeallocateP, counted in is.nAllocLive, nAllocCount and
// nAllocBytes; null after the warning
// "Kelvoran: Not enough memory for <what> (<size> bytes)." when it cannot be had.
void* PAllocate(long size, const char* what);
// Frees a block from PAllocate (null does nothing).
void DeallocateP(void* block);

// A text that lasts for the rest of the run: while the switches come from the process's own argument list
// (is.fArgvPersistent) the text itself, otherwise a copy that is never freed and not counted as live.
const char* SzPersist(const char* text);

// Memory that could not be had, as an error: "Not enough memory for <what> (<size> bytes)."; without a size
// (0) the sentence ends after what.
void ErrorNoMemory(const char* what, size_t cb);

// The program throws nothing of its own, but the library's containers throw std::bad_alloc when memory runs
// out. Every block whose size follows a setting or a file is sized through these two, which turn that into a
// result; main catches whatever else runs out, once, with the same message.
template <typename T, typename A>
bool FTryResize(std::vector<T, A>& v, size_t c) {
  try {
    v.resize(c);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// Sizes v to c elements, or reports ErrorNoMemory and leaves it as it was.
template <typename T, typename A>
bool FResizeChecked(std::vector<T, A>& v, size_t c, const char* what) {
  if (FTryResize(v, c)) return true;
  ErrorNoMemory(what, c * sizeof(T));
  return false;
}
