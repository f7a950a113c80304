// One ray against the 8,192-triangle sticker (a 64 × 64-cell sheet), through the triangle tree and
// through the plain walk over every triangle that it replaced, on the same rays in the same run: flat
// on the table, and folded as a peel folds it. Also what keeping the tree costs: a build for a new
// mesh, a refit after each bend.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/physics/TriangleBvh.h"

namespace {

using namespace Engine;

Mesh StickerSheet(bool folded) {
  Mesh mesh = Mesh::Sheet(vec2(1.2f), 64, 64);
  if (!folded) return mesh;
  constexpr float kRadius = 0.05f, kPi = 3.14159265f;
  for (vec3& vertex : mesh.EditVertices()) {
    const float s = vertex.x + 0.2f;
    if (s <= 0) continue;
    vertex.x = -0.2f + (s < kPi * kRadius ? kRadius * std::sin(s / kRadius) : -(s - kPi * kRadius));
    vertex.y = s < kPi * kRadius ? kRadius * (1 - std::cos(s / kRadius)) : 2 * kRadius;
  }
  return mesh;
}

// Rays from a camera above the table to points over the sticker and a little beyond it, as a finger's are.
std::vector<Ray> FingerRays() {
  std::mt19937 random(3);
  std::uniform_real_distribution<float> across(-0.7f, 0.7f);
  std::vector<Ray> rays;
  for (int i = 0; i < 256; ++i)
    rays.emplace_back(vec3(0, 2, -1), vec3(across(random), 0, across(random)) - vec3(0, 2, -1));
  return rays;
}

template <typename Cast>
void CastRays(benchmark::State& state, const Mesh& mesh, Cast cast) {
  const std::vector<Ray> rays = FingerRays();
  size_t next = 0;
  int64_t hits = 0;
  for (auto _ : state) {
    const TriangleHit hit = cast(mesh, rays[next++ % rays.size()]);
    hits += hit.triangle >= 0;
    benchmark::DoNotOptimize(hit);
  }
  state.counters["triangles"] = mesh.triangleCount();
  state.counters["hit_share"] =
      static_cast<double>(hits) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}

void BM_StickerRaycastBruteForce(benchmark::State& state) {
  CastRays(state, StickerSheet(state.range(0) != 0), NearestTriangleBruteForce);
}
BENCHMARK(BM_StickerRaycastBruteForce)->ArgName("folded")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_StickerRaycastBvh(benchmark::State& state) {
  const auto mesh = std::make_shared<Mesh>(Mesh::Sheet(vec2(1.2f), 64, 64));
  TriangleBvh tree;
  tree.Follow(mesh);
  if (state.range(0) != 0) {
    *mesh = StickerSheet(true);
    tree.Refit(*mesh);  // a bend refits the tree built flat, as in a peel
  }
  CastRays(state, *mesh, [&tree](const Mesh& shape, const Ray& ray) { return tree.Nearest(shape, ray); });
}
BENCHMARK(BM_StickerRaycastBvh)->ArgName("folded")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_StickerBvhBuild(benchmark::State& state) {
  const Mesh mesh = StickerSheet(false);
  TriangleBvh tree;
  for (auto _ : state) tree.Build(mesh);
  state.counters["nodes"] = tree.nodeCount();
}
BENCHMARK(BM_StickerBvhBuild)->Unit(benchmark::kMicrosecond);

void BM_StickerBvhRefit(benchmark::State& state) {
  const Mesh mesh = StickerSheet(true);
  TriangleBvh tree;
  tree.Build(mesh);
  for (auto _ : state) tree.Refit(mesh);
}
BENCHMARK(BM_StickerBvhRefit)->Unit(benchmark::kMicrosecond);

}  // namespace
