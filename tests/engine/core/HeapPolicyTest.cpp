#include "engine/core/HeapPolicy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {
namespace {

// Kept where the compiler cannot see that nothing reads them, so that no allocation is left out.
void* volatile kept = nullptr;

void* Touched(size_t bytes) {
  void* block = std::malloc(bytes);
  std::memset(block, 1, bytes);
  kept = block;
  return block;
}

// AddressSanitizer serves every block from its own allocator, so the C library's counts say nothing there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizersAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitizersAllocator = true;
#else
constexpr bool kSanitizersAllocator = false;
#endif
#else
constexpr bool kSanitizersAllocator = false;
#endif

#if defined(__GLIBC__)
// Left to itself, the C library would take a freed big block as the new size from which blocks are
// mapped on their own, and serve the next texture-sized one from the heap, where it fragments. Any
// block that fits a chunk the heap holds free is served from that chunk under every policy, and the
// tests run before this one leave some: so both blocks are larger than all the heap holds free.
TEST(HeapPolicyTest, ATextureSizedBlockIsMappedOnItsOwnEvenAfterABiggerOneWasFreed) {
  if (kSanitizersAllocator)
    GTEST_SKIP() << "the sanitizer's allocator, not the C library's, serves blocks here";
  HeapPolicy::KeepLargeBlocksOutOfTheHeap();
  const size_t heapFree = mallinfo2().fordblks;
  std::free(Touched(heapFree + (8 << 20)));
  const size_t mappedBefore = mallinfo2().hblks;
  void* texels = Touched(heapFree + (1 << 20));
  EXPECT_EQ(mallinfo2().hblks, mappedBefore + 1);
  EXPECT_GE(HeapPolicy::CurrentHeapUse().heldKb, 1024);
  std::free(texels);
  EXPECT_EQ(mallinfo2().hblks, mappedBefore);
}
#endif

}  // namespace
}  // namespace Engine
