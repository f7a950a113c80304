// The content system's costs: a sticker-sized template (a 64×64-subdivided mesh and three 1024×1024
// textures) loaded and instantiated from a warm file cache, at once and asynchronously (the longest
// frame of work counts), and the start-up of the executable to its first frame. The template loads
// from its PNGs alone (the baseline: what the content held before the bake wrote texel files) and as
// the bake writes it (PNGs with texel files); a baked sticker of the game is measured the same way.
// Goals: under 30 ms at once, and no frame of an asynchronous load over 8 ms of work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "bench/support/Iterations.h"
#include "bench/support/ScratchFolder.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Time.h"
#include "engine/render/TexelFile.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/serialize/Template.h"
#include "engine/serialize/TypeRegistry.h"
#include "game/coloring/ColoringDataFile.h"
#include "game/coloring/ColoringTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/peeling/PeelingTypes.h"
#include "kit/utilities/UtilitiesTypes.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

enum Form { kPngOnly, kBaked };
constexpr double kGoalAtOnceMs = 30;
constexpr double kGoalFrameMs = 8;

// Soft shapes with noise: a PNG about ten times the size of a baked sticker layer's, and a texel
// file that finds no runs in the noise, so both forms are at their slowest.
void WriteLayer(const fs::path& path, int seed, Form form) {
  Engine::Texture layer(1024, 1024);
  uint32_t noise = static_cast<uint32_t>(seed) * 2654435761u;
  for (int y = 0; y < 1024; ++y) {
    for (int x = 0; x < 1024; ++x) {
      noise = noise * 1664525u + 1013904223u;
      const auto shade = static_cast<uint8_t>((x * seed + y) / 8 + (noise >> 29));
      layer.SetPixel(
          x, y,
          Engine::Color32(shade, static_cast<uint8_t>(255 - shade), 128, (x / 64 + y / 64) % 3 ? 255 : 0));
    }
  }
  fs::create_directories(path.parent_path());
  layer.SavePng(path);
  if (form == kBaked) Engine::TexelFile::SaveBeside(layer, path);
}

// The run's own folder for the content it writes and the data of the start-ups, removed at exit.
const fs::path& Scratch() {
  static const Bench::ScratchFolder folder("content-bench");
  return folder.path();
}

fs::path WriteStickerContent(Form form) {
  const fs::path root = Scratch() / (form == kBaked ? "baked" : "png");
  const char* layers[] = {"Artwork", "Fill", "Outline"};
  std::string materials;
  for (int i = 0; i < 3; ++i) {
    WriteLayer(root / "StickerTextures/Bench" / (std::string(layers[i]) + ".png"), i + 1, form);
    Write(root / "Materials" / (std::string(layers[i]) + ".material.json"),
          std::string(R"({"shader": "Lit", "_BaseMap": "StickerTextures/Bench/)") + layers[i] + "\"}");
    materials += std::string(materials.empty() ? "" : ", ") + "\"Materials/" + layers[i] + "\"";
  }
  Write(root / "Stickers/Bench.template.json",
        R"({"objects": [{"name": "Bench", "layer": 9, "components": [{"type": "MeshRenderer",
            "mesh": {"sheet": [1.2, 1.2], "cells": [64, 64]}, "materials": [)" +
            materials + R"(]}],
            "children": [{"name": "Paper", "position": [0, 0, 0.01]}]}]})");
  return root;
}

// The content folder, the template to load and the label of the result, by the benchmark's argument.
struct Case {
  fs::path folder;
  std::string name;
  const char* label;
};

Case CaseOf(int argument) {
  static const fs::path pngOnly = WriteStickerContent(kPngOnly);
  static const fs::path baked = WriteStickerContent(kBaked);
  static const bool gameTypes = [] {
    KeloUtilities::RegisterUtilitiesTypes(Engine::TypeRegistry::Global());  // the peeling's float ranges
    RegisterFlowTypes(Engine::TypeRegistry::Global());
    RegisterPeelingTypes(Engine::TypeRegistry::Global());
    RegisterColoringTypes(Engine::TypeRegistry::Global());
    return true;
  }();
  (void)gameTypes;
  if (argument == 2) return {STICKER_ROOM_CONTENT_DIR, "Stickers/Cat", "baked_game_sticker_Cat"};
  if (argument == kBaked) return {baked, "Stickers/Bench", "baked"};
  return {pngOnly, "Stickers/Bench", "png_only(baseline)"};
}

void BM_StickerTemplateAtOnce(benchmark::State& state) {
  const Case content = CaseOf(static_cast<int>(state.range(0)));
  Engine::Scene scene;
  for (auto _ : state) {
    Engine::AssetDatabase assets(content.folder);
    ColoringDataFile::Register(assets);
    Engine::AssetDatabase::SetCurrent(&assets);
    const auto sticker = assets.Load<Engine::Template>(content.name);
    Engine::GameObject* copy = sticker ? sticker->Instantiate(scene) : nullptr;
    benchmark::DoNotOptimize(copy);
    scene.Clear();
    Engine::AssetDatabase::SetCurrent(nullptr);
  }
  state.SetLabel(content.label);
  state.counters["goal_ms"] = kGoalAtOnceMs;
}
BENCHMARK(BM_StickerTemplateAtOnce)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(Bench::Iterations(10));

void BM_StickerTemplateAsync(benchmark::State& state) {
  const Case content = CaseOf(static_cast<int>(state.range(0)));
  Engine::Scene scene;
  double longestFrame = 0;
  int frames = 0;
  for (auto _ : state) {
    Engine::AssetDatabase assets(content.folder);
    ColoringDataFile::Register(assets);
    Engine::AssetDatabase::SetCurrent(&assets);
    const auto request = assets.LoadAsync<Engine::Template>(content.name);
    for (frames = 0; !request->isDone(); ++frames) {
      Engine::Time::BeginFrame(1.0f / 60.0f);
      const auto start = std::chrono::steady_clock::now();
      assets.Poll();
      if (request->isDone()) request->asset()->Instantiate(scene);
      longestFrame = std::max(
          longestFrame,
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    scene.Clear();
    Engine::AssetDatabase::SetCurrent(nullptr);
  }
  state.SetLabel(content.label);
  state.counters["longest_frame_ms"] = longestFrame;
  state.counters["frames"] = frames;
  state.counters["goal_frame_ms"] = kGoalFrameMs;
}
BENCHMARK(BM_StickerTemplateAsync)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(Bench::Iterations(10));

// The whole executable, headless, from its entry to the end of the main scene's first frame.
void BM_StartupToFirstFrame(benchmark::State& state) {
  const fs::path data = Scratch() / "startup-data";
  for (auto _ : state) {
    fs::remove_all(data);
    std::string dataDir = data.string();
    std::vector<std::string> args = {"sticker-room", "--headless", "--frames", "1", "--data-dir", dataDir};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    benchmark::DoNotOptimize(RunApp(static_cast<int>(argv.size()), argv.data()));
  }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(Bench::Iterations(5));

}  // namespace
