// Baking one sticker drawing (the cat, 5 parts) into every layer at the game's 1024×1024, and
// writing it out as the build does. The whole set's figure is the build's: 24 of these, one process
// each, spread over the cores.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/support/ScratchFolder.h"
#include "engine/core/Log.h"
#include "game/stickerimport/StickerWriter.h"
#include "kit/utilities/stickerart/StickerLayers.h"

namespace {

const std::filesystem::path kCat =
    std::filesystem::path(STICKER_ROOM_SOURCE_DIR) / "content/stickers-src/Cat.svg";

void BM_BakeStickerLayers_Cat1024(benchmark::State& state) {
  std::string error;
  const auto drawing = SvgDrawing::Load(kCat, error);
  if (!drawing) return state.SkipWithError(error.c_str());
  for (auto _ : state) benchmark::DoNotOptimize(StickerLayers::Bake(*drawing).owners.data());
}
BENCHMARK(BM_BakeStickerLayers_Cat1024)->Unit(benchmark::kMillisecond);

void BM_BakeAndWriteSticker_Cat1024(benchmark::State& state) {
  Engine::Log::SetEchoMessages(false);
  std::string error;
  const auto drawing = SvgDrawing::Load(kCat, error);
  if (!drawing) return state.SkipWithError(error.c_str());
  const Bench::ScratchFolder folder("bake-bench");
  for (auto _ : state) StickerWriter(folder.path()).Write("Cat", StickerLayers::Bake(*drawing), error);
}
BENCHMARK(BM_BakeAndWriteSticker_Cat1024)->Unit(benchmark::kMillisecond);

}  // namespace
