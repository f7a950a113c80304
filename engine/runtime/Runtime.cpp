#include "engine/runtime/Runtime.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/GameTimedAudioOutput.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/core/DataFolder.h"
#include "engine/core/HeapPolicy.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UiEventSystem.h"

namespace Engine {
namespace {

std::filesystem::path StorePath(const std::filesystem::path& folder) {
  if (folder.empty() || !EnsureFolder(folder)) return ":memory:";
  return folder / "save.db";
}

// Loading steps a frame in repeatable runs: about what the wall-clock budget allows on a desktop.
constexpr int kRepeatableLoadSteps = 2;

}  // namespace

Runtime::Runtime(RuntimeOptions options, std::unique_ptr<Backend> backend)
    : options_(std::move(options)), backend_(backend ? std::move(backend) : std::make_unique<NullBackend>()) {
  HeapPolicy::KeepLargeBlocksOutOfTheHeap();
  Time::Reset();
  Input::Reset();
  UiEventSystem::Reset();
  Random::Seed(options_.seed);
  const std::filesystem::path storePath = StorePath(options_.dataFolder);
  if (storePath != ":memory:") Log::OpenFile(options_.dataFolder / "game.log");
  store_ = std::make_unique<KeyValueStore>(storePath);
  KeyValueStore::SetCurrent(store_.get());
  backend_->UseStore(store_.get());
  assets_ = std::make_unique<AssetDatabase>(options_.contentFolder);
  if (options_.repeatable) assets_->SetStepsPerFrame(kRepeatableLoadSteps);
  AssetDatabase::SetCurrent(assets_.get());
  if (options_.openAudio) audio_ = options_.openAudio();
  if (!audio_) audio_ = std::make_unique<SilentAudioOutput>();
  // A device's own clock would decide when a sound ends, and with it what the game does next.
  if (options_.repeatable && !audio_->silent())
    audio_ = std::make_unique<GameTimedAudioOutput>(std::move(audio_));
  Audio::SetOutput(audio_.get());
  Audio::SetVolume(1);
  scene_ = std::make_unique<Scene>();
}

Runtime::~Runtime() {
  scene_.reset();
  Audio::SetOutput(nullptr);
  audio_.reset();
  AssetDatabase::SetCurrent(nullptr);
  assets_.reset();
  backend_->UseStore(nullptr);
  store_->Flush();
  KeyValueStore::SetCurrent(nullptr);
  Log::CloseFile();
}

void Runtime::LoadScene() {
  reloadRequested_ = false;
  scene_->Clear();
  if (sceneLoader_) sceneLoader_(*scene_);
}

void Runtime::Step(float unscaledSeconds) {
  if (reloadRequested_ || scene_->reloadRequested()) LoadScene();
  Time::BeginFrame(unscaledSeconds);
  if (observer_) observer_->BeforeInput(Time::frameCount());
  Input::BeginFrame();
  AssetDatabase::Current().Poll();
  Audio::output().Update(Time::deltaTime());
  UiEventSystem::ProcessFrame();
  scene_->Update();
  scene_->ResumeRoutines();
  scene_->LateUpdate();
  backend_->Present(*scene_);
  scene_->EndFrame();
  AssetDatabase::Current().EndFrame();
  store_->SaveUnsavedWhenDue();
  if (observer_) observer_->AfterFrame(Time::frameCount());
  PersistWrites();
}

bool Runtime::Finish() {
  store_->Flush();
  PersistWrites();
  return false;
}

void Runtime::PersistWrites() {
  if (store_->fileWrites() == persistedWrites_) return;
  persistedWrites_ = store_->fileWrites();
  backend_->PersistData();
}

int Runtime::Run(int frames) {
  int run = 0;
  double last = backend_->Now();
  double due = last;
  backend_->Loop([&] {
    if ((frames > 0 && run >= frames) || quitRequested_) return Finish();
    if (options_.paced && !options_.realTime) {
      // A frame that ran late starts the count again: game time slows rather than rushes to catch up.
      due = std::max(due + options_.fixedStep, backend_->Now());
      backend_->WaitUntil(due);
    }
    if (!backend_->PollEvents()) return Finish();
    float step = options_.fixedStep;
    if (options_.realTime) {
      const double now = backend_->Now();
      // A stall (a breakpoint, a dragged window) counts as at most a third of a second of play.
      step = static_cast<float>(std::clamp(now - last, 0.0, 1.0 / 3.0));
      last = now;
    }
    Step(step);
    ++run;
    return true;
  });
  return run;
}

}  // namespace Engine
