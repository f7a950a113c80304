#include "engine/core/HeapPolicy.h"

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

}  // namespace Engine::HeapPolicy
