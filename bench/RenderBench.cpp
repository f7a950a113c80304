// What drawing costs under Mesa's software renderer: a frame of the render demo at the default and at
// a phone's full size (median and 99th percentile), and a dirty-rectangle texture upload against a
// whole one. Needs a display: run under xvfb-run -a -s "-screen 0 2400x2600x24" (and LP_NUM_THREADS=2
// for a small machine's figure).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "app/RenderDemo.h"
#include "bench/support/Iterations.h"
#include "engine/backend/GlTexture.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<Engine::SdlBackend> OpenWindow(benchmark::State& state, int width, int height) {
  Engine::Log::SetEchoMessages(false);
  std::string error;
  auto backend = Engine::SdlBackend::Create({"sticker-room-bench", width, height, false}, error);
  if (!backend) state.SkipWithError(error.c_str());
  return backend;
}

void ReportMachine(benchmark::State& state) {
  state.counters["cores"] = static_cast<double>(std::thread::hardware_concurrency());
  const char* threads = std::getenv("LP_NUM_THREADS");
  state.counters["lp_threads"] = threads ? std::atof(threads) : 0;  // 0: llvmpipe's default, every core
}

double Percentile(std::vector<double> samples, double fraction) {
  std::sort(samples.begin(), samples.end());
  const size_t at = std::min(samples.size() - 1, static_cast<size_t>(fraction * samples.size()));
  return samples[at];
}

// One whole frame of the demo as the player gets it: events, update, drawing, presenting.
void BM_RenderDemoFrame(benchmark::State& state) {
  auto backend = OpenWindow(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!backend) return;
  Engine::Runtime runtime(Engine::RuntimeOptions{}, std::move(backend));
  runtime.SetSceneLoader(RenderDemo::Build);
  runtime.LoadScene();
  for (int i = 0; i < 20; ++i) runtime.Step(1.0f / 60.0f);  // uploads and driver warm-up
  std::vector<double> milliseconds;
  for (auto _ : state) {
    const auto start = Clock::now();
    runtime.backend().PollEvents();
    runtime.Step(1.0f / 60.0f);
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  state.counters["median_ms"] = Percentile(milliseconds, 0.5);
  state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
  ReportMachine(state);
}
BENCHMARK(BM_RenderDemoFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Iterations(Bench::Iterations(400))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Uploading a 1024 × 1024 colouring texture after a brush stamp: only the stamp's 100 × 100 region
// (range 1) against the whole texture (range 0).
void BM_TextureUpload(benchmark::State& state) {
  auto backend = OpenWindow(state, 64, 64);
  if (!backend) return;
  const bool region = state.range(0) == 1;
  Engine::Texture texture(1024, 1024, false);
  Engine::GlTexture::Sync(texture, backend->context());  // the first, whole, upload
  for (auto _ : state) {
    texture.MarkDirty(region ? Engine::RectInt{400, 500, 100, 100} : Engine::RectInt{0, 0, 1024, 1024});
    Engine::GlTexture::Sync(texture, backend->context());
  }
  state.SetLabel(region ? "100x100 dirty rectangle" : "whole 1024x1024");
  ReportMachine(state);
}
BENCHMARK(BM_TextureUpload)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(Bench::Iterations(2000))
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
