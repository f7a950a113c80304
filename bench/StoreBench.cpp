// One integer set as its own write to a file store (WAL, synchronous NORMAL): median and tail
// latencies, so that a checkpoint stalling a frame would show in the 99.9th percentile.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "bench/support/Iterations.h"
#include "engine/store/KeyValueStore.h"

namespace {

double Percentile(std::vector<double>& samples, double fraction) {
  const size_t index =
      std::min(samples.size() - 1, static_cast<size_t>(fraction * static_cast<double>(samples.size())));
  std::nth_element(samples.begin(), samples.begin() + static_cast<long>(index), samples.end());
  return samples[index];
}

void BM_StoreSetInt(benchmark::State& state) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("sticker-room-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::vector<double> micros;
  {
    Engine::KeyValueStore store(folder / "save.db");
    int32_t value = 0;
    for (auto _ : state) {
      const std::string key = "KEY_" + std::to_string(value % 64);
      const auto begin = std::chrono::steady_clock::now();
      store.SetInt(key, ++value);
      micros.push_back(
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
    }
  }
  std::filesystem::remove_all(folder);
  state.counters["p50_us"] = Percentile(micros, 0.50);
  state.counters["p99_us"] = Percentile(micros, 0.99);
  state.counters["p999_us"] = Percentile(micros, 0.999);
  state.counters["max_us"] = *std::max_element(micros.begin(), micros.end());
}
BENCHMARK(BM_StoreSetInt)->Iterations(Bench::Iterations(20000))->Unit(benchmark::kMicrosecond);

}  // namespace
