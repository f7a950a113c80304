// One brush stamp of radius 50 on a 1024×1024 sticker, against its physical floor (each row of texels
// it covers copied where it lies in a 1024² texture, with the stamp's stride between rows), the
// contiguous floor for reference (the same bytes as one block), and the naive way (per-texel get and set,
// then the whole texture sent again). Also the highlight of a part change.
#include <benchmark/benchmark.h>

#include <cstring>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/coloring/StickerColoring.h"

namespace {

using namespace Engine;

constexpr int kSize = 1024;
constexpr int kRadius = 50;
constexpr int kStampTexels = 7744;  // a radius-50 disc inside one part
constexpr int kCells = 8;           // stamps land on an 8×8 grid of cells

std::shared_ptr<ColoringData> StripedParts(int parts) {
  std::vector<uint8_t> mask(static_cast<size_t>(kSize * kSize));
  std::vector<int32_t> pixels(static_cast<size_t>(parts), 0);
  std::vector<Color> colors(static_cast<size_t>(parts), Color(1, 0.5f, 0.25f, 1));
  for (int i = 0; i < kSize * kSize; ++i) {
    const int part = 1 + (i % kSize) * parts / kSize;
    mask[static_cast<size_t>(i)] = static_cast<uint8_t>(part);
    ++pixels[static_cast<size_t>(part - 1)];
  }
  auto data = std::make_shared<ColoringData>();
  data->SetBaked(kSize, kSize, mask, pixels, colors);
  return data;
}

std::shared_ptr<Material> TexturedMaterial(Color32 fill) {
  auto texture = std::make_shared<Texture>(kSize, kSize, false);
  texture->Fill(fill);
  auto material = std::make_shared<Material>("Unlit");
  material->SetMainTexture(texture);
  return material;
}

StickerColoring* MakeSticker(Scene& scene, int parts) {
  GameObject* object = scene.CreateObject("Sticker");
  auto* renderer = object->AddComponent<MeshRenderer>();
  auto base = TexturedMaterial(Color32(200, 120, 80, 255));
  renderer->SetSharedMaterial(base);
  object->SetActive(false);
  auto* coloring = object->AddComponent<StickerColoring>();
  coloring->coloringMask = StripedParts(parts);
  coloring->outlineMat = std::make_shared<Material>("Unlit");
  object->SetActive(true);
  coloring->InitializeColoring(base, TexturedMaterial(Color32(255, 255, 255, 200)),
                               std::make_shared<Material>("Unlit"));
  return coloring;
}

vec2 CellCentre(int64_t n) {
  const int cell = static_cast<int>(n % (kCells * kCells));
  return vec2((static_cast<float>(cell % kCells) + 0.5f) / kCells,
              (static_cast<float>(cell / kCells) + 0.5f) / kCells);
}

// Bytes the renderer must send for one fresh stamp: the dirty rectangle it leaves.
double UploadBytesOfOneStamp(Scene& scene) {
  StickerColoring* sticker = MakeSticker(scene, 1);
  const Texture& layer = *sticker->Layer(2)->mainTexture();
  layer.ClearDirty();
  sticker->Draw(CellCentre(0), kRadius);
  const RectInt dirty = layer.dirtyRect();
  Destroy(&sticker->gameObject());
  return static_cast<double>(dirty.width) * dirty.height * sizeof(Color32);
}

void BM_ColoringDraw(benchmark::State& state) {
  Runtime runtime{RuntimeOptions{}};
  state.counters["upload_bytes_per_draw"] = UploadBytesOfOneStamp(runtime.scene());
  StickerColoring* sticker = MakeSticker(runtime.scene(), 1);
  // Stamps at one place, so that the texels stay in cache as the floor's do; once painted, a stamp walks
  // the same texels at the same cost (the loop has no branch on the result), and the part never fills.
  for (auto _ : state) benchmark::DoNotOptimize(sticker->Draw(CellCentre(0), kRadius));
}
BENCHMARK(BM_ColoringDraw)->Unit(benchmark::kMicrosecond);

// The rows the stamp walks, each copied from one 1024² texture into the same place of another: the
// stamp reads and writes the same bytes, at the same 4 KB stride, with a row's set-up and tail each.
void BM_ColoringDrawRowsFloor(benchmark::State& state) {
  Runtime runtime{RuntimeOptions{}};
  const auto rows = MakeSticker(runtime.scene(), 1)->StampRows(kRadius);
  std::vector<Color32> from(static_cast<size_t>(kSize * kSize), Color32(1, 2, 3, 4)), to(from.size());
  const vec2 centre = CellCentre(0) * static_cast<float>(kSize);
  const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
  int64_t texels = 0;
  for (auto _ : state) {
    for (int dy = -kRadius; dy < kRadius; ++dy) {
      const auto& run = rows[static_cast<size_t>(dy + kRadius)];
      const size_t first = static_cast<size_t>((cy + dy) * kSize + cx + run.first);
      std::memcpy(to.data() + first, from.data() + first,
                  static_cast<size_t>(run.last - run.first) * sizeof(Color32));
    }
    benchmark::ClobberMemory();
  }
  for (const auto& run : rows) texels += run.last - run.first;
  state.counters["texels"] = static_cast<double>(texels);
}
BENCHMARK(BM_ColoringDrawRowsFloor)->Unit(benchmark::kMicrosecond);

void BM_ColoringDrawFloor(benchmark::State& state) {
  std::vector<Color32> from(kStampTexels, Color32(1, 2, 3, 4)), to(kStampTexels);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(Color32));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ColoringDrawFloor)->Unit(benchmark::kMicrosecond);

// Each texel of the stamp through GetPixel/SetPixel with its mask test, then a copy of the whole
// texture, as a full upload would make.
void BM_ColoringDrawNaive(benchmark::State& state) {
  const auto mask = StripedParts(1);
  Texture texture(kSize, kSize, false);
  std::vector<Color32> upload(static_cast<size_t>(kSize * kSize));
  int64_t n = 0;
  for (auto _ : state) {
    const vec2 centre = CellCentre(n++) * static_cast<float>(kSize);
    const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
    for (int x = cx - kRadius; x < cx + kRadius; ++x) {
      for (int y = cy - kRadius; y < cy + kRadius; ++y) {
        const int dx = x - cx, dy = y - cy;
        if (dx * dx + dy * dy > kRadius * kRadius || mask->MaskData[static_cast<size_t>(x + y * kSize)] != 1)
          continue;
        Color32 texel = texture.GetPixel(x, y);
        texel.a = 255;
        texture.SetPixel(x, y, texel);
      }
    }
    std::memcpy(upload.data(), texture.pixels().data(), upload.size() * sizeof(Color32));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ColoringDrawNaive)->Unit(benchmark::kMicrosecond);

void BM_ColoringPartHighlight(benchmark::State& state) {
  Runtime runtime{RuntimeOptions{}};
  StickerColoring* sticker = MakeSticker(runtime.scene(), 200);
  for (auto _ : state) {
    if (!sticker->ActivateNextPart()) {
      state.PauseTiming();
      Destroy(&sticker->gameObject());
      runtime.Step(0);
      sticker = MakeSticker(runtime.scene(), 200);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_ColoringPartHighlight)->Unit(benchmark::kMicrosecond);

}  // namespace
