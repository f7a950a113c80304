// What the furnished rooms cost to draw under Mesa's software renderer: whole frames of the main scene
// at 540×960 held on one camera view (the home view, the living room's wall, the bedroom as it opens),
// with the light's shadows on and off (median and 99th percentile). Needs a display: run under
// xvfb-run -a -s "-screen 0 2400x2600x24".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/MainScene.h"
#include "bench/support/Iterations.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Font.h"
#include "game/coloring/ColoringDataFile.h"
#include "kit/utilities/camera/KeloCamera.h"
#include "kit/utilities/camera/KeloCameraView.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* const kViews[] = {"Room1/HomeView", "Room1/StickingView", "Room2/UnlockedView"};

double Percentile(std::vector<double> samples, double fraction) {
  std::sort(samples.begin(), samples.end());
  const size_t at = std::min(samples.size() - 1, static_cast<size_t>(fraction * samples.size()));
  return samples[at];
}

// range(0): the view, an index of kViews; range(1): 1 with the light's shadows, 0 without.
void BM_RoomViewFrame(benchmark::State& state) {
  Engine::Log::SetEchoMessages(false);
  RegisterGameTypes();
  if (!Engine::Font::LoadFaces()) return state.SkipWithError("the UI's font faces are not installed");
  std::string error;
  auto backend = Engine::SdlBackend::Create({"sticker-room-bench", 540, 960, false}, error);
  if (!backend) return state.SkipWithError(error.c_str());
  Engine::RuntimeOptions options;
  options.contentFolder = STICKER_ROOM_CONTENT_DIR;
  Engine::Runtime runtime(options, std::move(backend));
  ColoringDataFile::Register(runtime.assets());
  runtime.SetSceneLoader([](Engine::Scene& scene) { BuildMainScene(scene, LocalPublisherKitSettings{}); });
  runtime.LoadScene();
  for (int i = 0; i < 60; ++i) runtime.Step(1.0f / 60.0f);  // the first level is up, uploads are done
  const char* path = kViews[state.range(0)];
  auto* view = runtime.scene().Find(path)->GetComponent<KeloUtilities::KeloCameraView>();
  runtime.scene().Find("Main Camera")->GetComponent<KeloUtilities::KeloCamera>()->CoverView(view, 0, 0.01f);
  Engine::Light::main()->shadows = state.range(1) == 1;
  for (int i = 0; i < 10; ++i) runtime.Step(1.0f / 60.0f);
  std::vector<double> milliseconds;
  timespec cpuStart{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuStart);
  for (auto _ : state) {
    const auto start = Clock::now();
    runtime.backend().PollEvents();
    runtime.Step(1.0f / 60.0f);
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  timespec cpuEnd{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuEnd);
  const double cpuMs = (cpuEnd.tv_sec - cpuStart.tv_sec) * 1e3 + (cpuEnd.tv_nsec - cpuStart.tv_nsec) * 1e-6;
  state.counters["all_threads_cpu_ms"] = cpuMs / static_cast<double>(milliseconds.size());
  state.SetLabel(std::string(path) + (state.range(1) ? ", shadows" : ", no shadows"));
  state.counters["median_ms"] = Percentile(milliseconds, 0.5);
  state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
}
BENCHMARK(BM_RoomViewFrame)
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->Iterations(Bench::Iterations(200))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
