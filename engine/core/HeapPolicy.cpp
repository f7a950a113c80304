#include "engine/core/HeapPolicy.h"

// Any C library header defines __GLIBC__ where the C library is glibc: without one first, the test
// below never held, and the settings were never made.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine::HeapPolicy {

void KeepLargeBlocksOutOfTheHeap() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kLargeBlockBytes);
#endif
}

HeapUse CurrentHeapUse() {
  HeapUse use;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
  const struct mallinfo2 info = mallinfo2();
  use.heldKb = static_cast<long>((info.arena + info.hblkhd) / 1024);
  use.freeKb = static_cast<long>(info.fordblks / 1024);
#endif
  return use;
}

}  // namespace Engine::HeapPolicy
