// Baking a sticker's colouring data: eight overlapping 1024×1024 part masks into the byte map, and
// reading the stored form back, as loading a sticker does.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "game/coloring/ColoringData.h"
#include "game/coloring/ColoringDataFile.h"

namespace {

constexpr int kSize = 1024;
constexpr int kParts = 8;

// Part k is a wide horizontal band, overlapping its neighbours, so that first-wins is exercised.
std::shared_ptr<Engine::Texture> BandMask(int part) {
  auto mask = std::make_shared<Engine::Texture>(kSize, kSize);
  const int band = kSize / kParts;
  for (int y = std::max(0, part * band - band / 2); y < std::min(kSize, (part + 1) * band + band / 2); ++y) {
    for (int x = 16; x < kSize - 16; ++x) mask->data()[x + y * kSize] = {255, 255, 255, 255};
  }
  return mask;
}

ColoringData Authored(const std::vector<std::shared_ptr<Engine::Texture>>& masks) {
  ColoringData data;
  for (int part = 0; part < kParts; ++part) {
    data.AddMaskPart(masks[part]);
    data.AddPartColor(Engine::Color(part / 8.0f, 0.5f, 1.0f));
  }
  return data;
}

void BM_ExtractData_8Masks1024(benchmark::State& state) {
  Engine::Log::SetEchoMessages(false);
  std::vector<std::shared_ptr<Engine::Texture>> masks;
  for (int part = 0; part < kParts; ++part) masks.push_back(BandMask(part));
  for (auto _ : state) {
    state.PauseTiming();
    ColoringData data = Authored(masks);
    state.ResumeTiming();
    data.ExtractData();
    benchmark::DoNotOptimize(data.MaskData.data());
  }
}
BENCHMARK(BM_ExtractData_8Masks1024)->Unit(benchmark::kMillisecond);

void BM_DecodeColoringFile_1024(benchmark::State& state) {
  Engine::Log::SetEchoMessages(false);
  std::vector<std::shared_ptr<Engine::Texture>> masks;
  for (int part = 0; part < kParts; ++part) masks.push_back(BandMask(part));
  ColoringData data = Authored(masks);
  data.ExtractData();
  const std::vector<uint8_t> bytes = ColoringDataFile::Encode(data);
  for (auto _ : state) {
    ColoringData loaded;
    ColoringDataFile::Decode(bytes, "bench", loaded);
    benchmark::DoNotOptimize(loaded.MaskData.data());
  }
}
BENCHMARK(BM_DecodeColoringFile_1024)->Unit(benchmark::kMillisecond);

}  // namespace
