// The frame loop's own cost: objects with one empty per-frame component, and routines waiting a frame.
#include <benchmark/benchmark.h>

#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Runtime.h"

namespace {

class Empty : public Engine::ComponentOf<Empty> {
 protected:
  // The empty body leaves only the loop's cost of reaching each component to be measured.
  void Update() override {}
};

class Waiter : public Engine::ComponentOf<Waiter> {
 protected:
  void Start() override { StartRoutine(WaitForever()); }

 private:
  static Engine::Routine WaitForever() {
    // Never finishes, so the number of waiting routines stays the same on every pass.
    for (;;) co_await Engine::NextFrame{};
  }
};

template <class T>
void Populate(Engine::Runtime& runtime, int count) {
  for (int i = 0; i < count; ++i) runtime.scene().CreateObject("object")->AddComponent<T>();
  // This untimed frame keeps first-frame work, such as starting the routines, out of the
  // measurement.
  runtime.Step(1.0f / 60.0f);
}

void BM_FrameWithEmptyComponents(benchmark::State& state) {
  Engine::Runtime runtime{Engine::RuntimeOptions{}};
  Populate<Empty>(runtime, static_cast<int>(state.range(0)));
  for (auto _ : state) runtime.Step(1.0f / 60.0f);
  state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameWithEmptyComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RoutineResume(benchmark::State& state) {
  Engine::Runtime runtime{Engine::RuntimeOptions{}};
  Populate<Waiter>(runtime, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // Only the clock and the routines advance here, not a whole Step, so other per-frame work
    // stays out of the figure.
    Engine::Time::BeginFrame(1.0f / 60.0f);
    runtime.scene().ResumeRoutines();
  }
  // Every pass resumes each routine once; the rate is per resume.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // kIsRate divides the count by the measured time and kInvert flips the result into seconds per
  // resume: 10000 resumes in a 1 ms pass give 1e-7, which is 100 ns.
  state.counters["ns_per_resume"] =
      benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
