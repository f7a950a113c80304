// Counts every heap allocation of the benchmark executable (the global operator new is replaced), so a
// benchmark can show that a hot path allocates nothing. Read the count before and after the measured part.
#pragma once

#include <cstdint>

namespace Bench {

// Allocations made through operator new since the program started.
uint64_t AllocationCount();

}  // namespace Bench
