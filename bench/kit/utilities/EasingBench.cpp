// The cost of one eased value through the designer-facing dispatch, over every curve type.
#include <benchmark/benchmark.h>

#include "kit/utilities/easing/MotionEquations.h"

namespace {

using KeloUtilities::EasingEquationsParameters;
using KeloUtilities::MotionEquations;
using KeloUtilities::MotionType;

void BM_GetEaseFloat(benchmark::State& state) {
  const EasingEquationsParameters parameters;
  const auto type = static_cast<MotionType>(state.range(0));
  float t = 0.013f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MotionEquations::GetEaseFloat(t, type, parameters));
    t = t < 0.99f ? t + 0.0137f : 0.013f;
  }
}
BENCHMARK(BM_GetEaseFloat)->DenseRange(0, 13)->ArgName("type");

}  // namespace
