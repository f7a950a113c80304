// Importing a player's 1024×1024 line drawing (a frame of 4 × 4 cells with a ring in each, JPEG-like
// soft edges from a box blur) as the game does: PNG decoding, the parts found and merged, every layer
// baked. The files' writing is the bake's figure (StickerBakeBench). Goal: under 1 s on one core.
#include <benchmark/benchmark.h>
#include <stb/stb_image_write.h>

#include <cmath>

#include "game/stickerimport/StickerImport.h"

namespace {

std::vector<uint8_t> Drawing1024() {
  constexpr int kSide = 1024, kCells = 4, kLine = 10;
  RgbaImage picture(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int cell = kSide / kCells, cx = x % cell, cy = y % cell;
      const float ring = std::hypot(cx - cell / 2.0f, cy - cell / 2.0f) - cell / 4.0f;
      const bool ink = cx < kLine || cy < kLine || x >= kSide - kLine || y >= kSide - kLine ||
                       std::abs(ring) < kLine / 2.0f;
      picture.At(x, y) = ink ? Rgba8{30, 30, 30, 255} : Rgba8{255, 255, 255, 255};
    }
  }
  picture = picture.Blurred(1);
  std::vector<uint8_t> bytes;
  stbi_write_png_to_func(
      [](void* out, void* data, int size) {
        auto* b = static_cast<std::vector<uint8_t>*>(out);
        b->insert(b->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
      },
      &bytes, kSide, kSide, 4, picture.Texels().data(), kSide * 4);
  return bytes;
}

void BM_ImportLineDrawing1024(benchmark::State& state) {
  const std::vector<uint8_t> png = Drawing1024();
  int parts = 0;
  for (auto _ : state) {
    const StickerImport::Result result = StickerImport::FromBytes("grid.png", png);
    if (!result.layers) return state.SkipWithError(result.error.c_str());
    parts = static_cast<int>(result.layers->masks.size());
  }
  state.counters["parts"] = parts;
}
BENCHMARK(BM_ImportLineDrawing1024)->Unit(benchmark::kMillisecond);

}  // namespace
