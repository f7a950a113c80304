// How the process heap treats large blocks. A level loads and frees several megabytes of texels; left
// to itself, glibc raises its threshold for mapping a block on its own each time such a block is
// freed, and from then on serves them from the main heap, which fragments and grows over a session.
#pragma once

namespace Engine::HeapPolicy {

// Blocks from this size on are mapped on their own and go back to the system when freed.
inline constexpr int kLargeBlockBytes = 256 * 1024;

// Fixes the threshold at kLargeBlockBytes; does nothing where the C library has no such setting.
void KeepLargeBlocksOutOfTheHeap();

}  // namespace Engine::HeapPolicy
