// What the GL mesh upload pays each frame to learn that a bent sticker layer (64 × 64 cells) is no
// flat sheet and must be drawn with its own triangles, and what a flat one at rest costs to outline.
#include <benchmark/benchmark.h>

#include "engine/deform/BendModifier.h"
#include "engine/render/FlatOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"

namespace {

// Argument 0: the sheet at rest (outlined); 1: curled half way (refused).
void BM_FlatOutlineFind(benchmark::State& state) {
  Engine::Runtime runtime{Engine::RuntimeOptions{}};
  Engine::GameObject* sticker = runtime.scene().CreateObject("Sticker");
  auto* renderer = sticker->AddComponent<Engine::MeshRenderer>();
  renderer->mesh = std::make_shared<Engine::Mesh>(Engine::Mesh::Sheet(Engine::vec2(1.2f), 64, 64));
  if (state.range(0) == 1) {
    auto* bend = sticker->AddComponent<Engine::BendModifier>();
    bend->gizmoRotationY = 135;
    bend->Apply();
  }
  size_t outline = 0;
  for (auto _ : state) {
    outline = Engine::FlatOutline::Find(*renderer->mesh).size();
    benchmark::DoNotOptimize(outline);
  }
  state.counters["outline_indices"] = static_cast<double>(outline);
  state.SetLabel(state.range(0) == 0 ? "flat" : "bent");
}
BENCHMARK(BM_FlatOutlineFind)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
