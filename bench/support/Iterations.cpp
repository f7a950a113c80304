/*
 * An unset or empty variable, or one that is exactly "0", keeps the given count.
 */
#include "bench/support/Iterations.h"

#include <cstdlib>
#include <string>

namespace Bench {

benchmark::IterationCount Iterations(benchmark::IterationCount count) {
  const char* once = std::getenv("STICKER_ROOM_BENCH_ONCE");
  return once && *once && std::string(once) != "0" ? 1 : count;
}

}  // namespace Bench
