#include "core/text/alloc.h"

#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "core/model/consts.h"
#include "core/model/runstate.h"
#include "core/text/messages.h"

namespace {

// The copies SzPersist makes; a deque keeps every string where it is as more are added.
std::deque<std::string>& PersistStore() {
  static std::deque<std::string> store;
  return store;
}

void CountAllocation(long size) {
  is.nAllocLive++;
  is.nAllocCount++;
  is.nAllocBytes = static_cast<int>(static_cast<uint32_t>(is.nAllocBytes) + static_cast<uint32_t>(size));
}

}  // namespace

void* PAllocate(long size, const char* what) {
  void* block = size >= 0 ? std::malloc(static_cast<size_t>(size > 0 ? size : 1)) : nullptr;
  if (block == nullptr) {
    PrintWarningF("%s: Not enough memory for %s (%ld bytes).", szAppName, what, size);
    return nullptr;
  }
  CountAllocation(size);
  return block;
}

void ErrorNoMemory(const char* what, size_t cb) {
  if (cb == 0)
    PrintErrorF("Not enough memory for %s.", what);
  else
    PrintErrorF("Not enough memory for %s (%zu bytes).", what, cb);
}

void DeallocateP(void* block) {
  if (block == nullptr) return;
  std::free(block);
  is.nAllocLive--;
}

const char* SzPersist(const char* text) {
  if (is.fArgvPersistent) return text;
  // These copies live until exit and are not leaks: counted as made, never as live.
  PersistStore().emplace_back(text);
  CountAllocation(static_cast<long>(std::strlen(text)) + 1);
  is.nAllocLive--;
  return PersistStore().back().c_str();
}
