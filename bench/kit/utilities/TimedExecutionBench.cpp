// A frame of many running timed executions, each easing a value as the game's animations do, and the
// proof that a running animation allocates nothing once it has started.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/runtime/Runtime.h"
#include "kit/utilities/easing/MotionEquations.h"
#include "kit/utilities/timing/CompactCouroutines.h"

namespace {

using KeloUtilities::CompactCouroutines;
using KeloUtilities::MotionEquations;

class Animated : public Engine::ComponentOf<Animated> {
 public:
  float value = 0;
};

void StartAnimations(Engine::Runtime& runtime, int count, float seconds) {
  Animated* holder = runtime.scene().CreateObject("animated")->AddComponent<Animated>();
  for (int i = 0; i < count; ++i) {
    CompactCouroutines::StartCompactRoutine(
        holder, 0, seconds, [holder](float t) { holder->value = MotionEquations::EaseInOut(t, 2); });
  }
}

// 1,000 animations over 600 frames; "allocations" counts what the frames after the first allocated.
void BM_TimedExecutionFrames(benchmark::State& state) {
  const int animations = static_cast<int>(state.range(0));
  uint64_t allocated = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Engine::Runtime runtime{Engine::RuntimeOptions{}};
    StartAnimations(runtime, animations, 20);
    runtime.Step(1.0f / 60.0f);
    const uint64_t before = Bench::AllocationCount();
    state.ResumeTiming();
    for (int frame = 1; frame < 600; ++frame) runtime.Step(1.0f / 60.0f);
    state.PauseTiming();
    allocated += Bench::AllocationCount() - before;
    state.ResumeTiming();
  }
  state.counters["allocations"] = static_cast<double>(allocated);
  state.counters["time_per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations() * 599),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TimedExecutionFrames)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
