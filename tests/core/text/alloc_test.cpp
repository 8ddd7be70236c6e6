/*
 * Checks the allocator's counters and the copying of texts that must outlast their source. Both
 * tests change the global run state and put their saved copy back at the end.
 */
#include "core/text/alloc.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/model/runstate.h"

namespace {

TEST(Alloc, BlocksAreCountedUntilFreed) {
  RunState saved = is;
  // Starting from 0 makes the counts below independent of earlier tests.
  is.nAllocLive = is.nAllocCount = is.nAllocBytes = 0;
  void* block = PAllocate(100, "grid");
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(is.nAllocLive, 1);
  EXPECT_EQ(is.nAllocCount, 1);
  EXPECT_EQ(is.nAllocBytes, 100);
  DeallocateP(block);
  EXPECT_EQ(is.nAllocLive, 0);
  // The total counts allocations and does not fall when a block is freed; only the live count
  // does.
  EXPECT_EQ(is.nAllocCount, 1);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(PAllocate(-1, "bitmap"), nullptr);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Kelvoran: Not enough memory for bitmap (-1 bytes).\n");
  EXPECT_EQ(is.nAllocLive, 0);
  is = saved;
}

TEST(Alloc, PersistentTextsOutliveTheirSource) {
  RunState saved = is;
  char word[] = "-zi";
  is.fArgvPersistent = 1;
  EXPECT_EQ(SzPersist(word), word);  // The process's arguments last anyway.
  is.fArgvPersistent = 0;
  int nLive = is.nAllocLive;
  const char* copy = SzPersist(word);
  const char* copy2 = SzPersist("second");
  EXPECT_NE(copy, word);
  // Overwriting the source shows that the text was copied and not just pointed to.
  std::strcpy(word, "xyz");
  EXPECT_STREQ(copy, "-zi");
  EXPECT_STREQ(copy2, "second");
  EXPECT_EQ(is.nAllocLive, nLive);  // Never reported as a leak.
  is = saved;
}

}  // namespace
