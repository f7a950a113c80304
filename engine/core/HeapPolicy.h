// How the process heap treats large blocks. A level loads and frees several megabytes of texels; left
// to itself, glibc raises its threshold for mapping a block on its own each time such a block is
// freed, and from then on serves them from the main heap, which fragments and grows over a session.
// That raise also lifts the size of free heap top it keeps rather than giving back (to twice the
// block), and setting the threshold later does not lower it: so the policy must be set before the
// first large block is freed, which in a window is before the GL driver starts (its compiler frees
// blocks of megabytes), and it fixes both settings.
#pragma once

namespace Engine::HeapPolicy {

// Blocks from this size on are mapped on their own and go back to the system when freed.
inline constexpr int kLargeBlockBytes = 256 * 1024;

// Fixes the threshold at kLargeBlockBytes and the kept free top at the same; does nothing where the C
// library has no such settings. Call it first thing in main; the runtime calls it too (for tests).
void KeepLargeBlocksOutOfTheHeap();

struct HeapUse {
  long heldKb = 0;  // what the C library holds from the system: its heaps and its mapped blocks
  long freeKb = 0;  // of that, free in its heaps (kept for reuse, or lost to fragmentation)
};
// Zero where the C library does not say.
HeapUse CurrentHeapUse();

}  // namespace Engine::HeapPolicy
