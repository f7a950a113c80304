// The cost of one bend of a sticker: a 64 × 64-cell sheet (4,225 vertices) bent with its normals and
// bounds each time a setting changes, as happens every frame of a peel, and the proof that it
// allocates nothing once the deformer has taken over its mesh.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/deform/BendModifier.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"

namespace {

// One changed setting, one bend. The centre sweeps the sheet, so the curl covers from none to all of it.
void BM_BendSticker(benchmark::State& state) {
  Engine::Runtime runtime{Engine::RuntimeOptions{}};
  Engine::GameObject* sticker = runtime.scene().CreateObject("Sticker");
  auto* renderer = sticker->AddComponent<Engine::MeshRenderer>();
  const int cells = static_cast<int>(state.range(0));
  renderer->mesh = std::make_shared<Engine::Mesh>(Engine::Mesh::Sheet(Engine::vec2(1.2f), cells, cells));
  auto* bend = sticker->AddComponent<Engine::BendModifier>();
  bend->gizmoRotationY = 135;
  bend->Apply();
  const uint64_t before = Bench::AllocationCount();
  int step = 0;
  for (auto _ : state) {
    bend->gizmoPositionX = -0.6f + 1.56f * static_cast<float>(step++ % 100) / 100.0f;
    bend->Apply();
    benchmark::DoNotOptimize(renderer->bounds());
  }
  state.counters["allocations"] = static_cast<double>(Bench::AllocationCount() - before);
  state.counters["vertices"] = renderer->mesh->vertexCount();
}
BENCHMARK(BM_BendSticker)->Arg(64)->Unit(benchmark::kMicrosecond);

// A frame in which nothing changed: the deformer only compares its settings.
void BM_BendUnchanged(benchmark::State& state) {
  Engine::Runtime runtime{Engine::RuntimeOptions{}};
  Engine::GameObject* sticker = runtime.scene().CreateObject("Sticker");
  sticker->AddComponent<Engine::MeshRenderer>()->mesh =
      std::make_shared<Engine::Mesh>(Engine::Mesh::Sheet(Engine::vec2(1.2f), 64, 64));
  auto* bend = sticker->AddComponent<Engine::BendModifier>();
  bend->Apply();
  for (auto _ : state) bend->Apply();
  state.counters["bends"] = bend->deformCount();
}
BENCHMARK(BM_BendUnchanged);

}  // namespace
