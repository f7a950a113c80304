// The UI's per-frame cost on the CPU: laying out a canvas and filling the overlay batch.
// A level-selection-sized screen (12 slots of five elements each) and a screen of 200 labels.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Screen.h"
#include "engine/render/OverlayBatch.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace {

using Engine::UiFactory;
using Engine::vec2;

// 200 labels of 20 characters in four columns down the screen, "Sticker number 1000!" onwards.
std::vector<Engine::Text*> AddLabels(Engine::Canvas& canvas) {
  std::vector<Engine::Text*> labels;
  for (int i = 0; i < 200; ++i) {
    const vec2 at((i % 4) * 270.0f - 405, (i / 4) * -38.0f + 940);
    labels.push_back(UiFactory::CreateText(canvas.transform(), "Label", {vec2(0.5f), {260, 36}, at},
                                           "Sticker number " + std::to_string(1000 + i) + "!", 28,
                                           Engine::kBlack));
  }
  return labels;
}

// One slot: a rounded background, the line drawing, the coloured picture, a lock and a checkmark.
void AddSlot(Engine::Transform& parent, int index) {
  const vec2 cell(300, 300);
  const vec2 at((index % 3 - 1) * 340.0f, (index / 3) * -340.0f + 500);
  Engine::Image* back = UiFactory::CreateImage(parent, "Slot " + std::to_string(index),
                                               {vec2(0.5f), cell, at}, Engine::kWhite, 40);
  Engine::Transform& slot = back->gameObject().transform();
  UiFactory::CreateImage(slot, "Line", {vec2(0.5f), cell - vec2(40)}, Engine::Color(0.2f, 0.2f, 0.2f));
  Engine::Image* colour =
      UiFactory::CreateImage(slot, "Colour", {vec2(0.5f), cell - vec2(40)}, Engine::kWhite);
  colour->filled = true;
  colour->fillAmount = 0.6f;
  UiFactory::CreateImage(slot, "Lock", {vec2(0.5f), vec2(90)}, Engine::kBlack, 20);
  UiFactory::CreateImage(slot, "Check", {{1, 0}, vec2(80), {-40, 40}}, Engine::Color(0.4f, 0.86f, 0.49f), 40);
}

void BuildOverlayFrames(benchmark::State& state, Engine::Runtime& runtime, Engine::Canvas& canvas) {
  Engine::OverlayBatch batch;
  runtime.Step(1.0f / 60.0f);
  for (auto _ : state) {
    batch.Clear();
    canvas.BuildOverlay(batch);
    benchmark::DoNotOptimize(batch.vertices().data());
  }
  state.counters["quads"] = static_cast<double>(batch.vertices().size() / 4);
}

void BM_UiLevelSelectionScreen(benchmark::State& state) {
  Engine::Screen::Set(1080, 1920);
  Engine::Runtime runtime{Engine::RuntimeOptions{}};
  auto* canvas = runtime.scene().CreateObject("Canvas")->AddComponent<Engine::Canvas>();
  for (int i = 0; i < 12; ++i) AddSlot(canvas->transform(), i);
  BuildOverlayFrames(state, runtime, *canvas);
  state.counters["elements"] = 60;
}
BENCHMARK(BM_UiLevelSelectionScreen)->Unit(benchmark::kMicrosecond);

// 200 labels of 20 characters; every other frame one of them changes its text, as counters do.
void BM_UiTwoHundredLabels(benchmark::State& state) {
  Engine::Screen::Set(1080, 1920);
  Engine::Runtime runtime{Engine::RuntimeOptions{}};
  auto* canvas = runtime.scene().CreateObject("Canvas")->AddComponent<Engine::Canvas>();
  const std::vector<Engine::Text*> labels = AddLabels(*canvas);
  Engine::OverlayBatch batch;
  runtime.Step(1.0f / 60.0f);
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 2 == 0)
      labels[frame % 200]->text = "Coins earned: " + std::to_string(10000 + frame % 90000);
    batch.Clear();
    canvas->BuildOverlay(batch);
    benchmark::DoNotOptimize(batch.vertices().data());
  }
  state.counters["quads"] = static_cast<double>(batch.vertices().size() / 4);
}
BENCHMARK(BM_UiTwoHundredLabels)->Unit(benchmark::kMicrosecond);

// The same labels laid out afresh every frame (each label's text changes every frame): the worst case.
void BM_UiTwoHundredLabelsAllChanging(benchmark::State& state) {
  Engine::Screen::Set(1080, 1920);
  Engine::Runtime runtime{Engine::RuntimeOptions{}};
  auto* canvas = runtime.scene().CreateObject("Canvas")->AddComponent<Engine::Canvas>();
  const std::vector<Engine::Text*> labels = AddLabels(*canvas);
  Engine::OverlayBatch batch;
  runtime.Step(1.0f / 60.0f);
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (size_t i = 0; i < labels.size(); ++i) {
      labels[i]->text = (frame % 2 ? "Sticker number " : "Sticker numero ") + std::to_string(1000 + i) + "!";
    }
    batch.Clear();
    canvas->BuildOverlay(batch);
    benchmark::DoNotOptimize(batch.vertices().data());
  }
}
BENCHMARK(BM_UiTwoHundredLabelsAllChanging)->Unit(benchmark::kMicrosecond);

}  // namespace
