// The iteration count of a benchmark that fixes its own (for percentiles over a known number of
// frames, say): that count, or one when STICKER_ROOM_BENCH_ONCE is set. The test command sets it and
// runs every benchmark once, so that none can rot; a fixed count written without this would not obey.
#pragma once

#include <benchmark/benchmark.h>

namespace Bench {

benchmark::IterationCount Iterations(benchmark::IterationCount count);

}  // namespace Bench
