// The engine of one run: the data folder, the log file, the store, the assets, the scene and the frame
// loop. One frame is: clock, input, asynchronous loads, UI input, Update, routines, LateUpdate, drawing,
// end-of-frame routines, destruction.
// Tests build one with a memory store and step it by hand with an explicit delta time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioOutput.h"
#include "engine/runtime/Backend.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"

namespace Engine {

struct RuntimeOptions {
  std::filesystem::path dataFolder;  // empty: nothing is written to disk (memory store, no log file)
  uint64_t seed = 0;                 // the random generator's seed
  float fixedStep = 1.0f / 60.0f;    // seconds per frame for Run() when the backend has no real clock
  bool realTime = false;             // Run() measures frames with the backend's clock
  // Fixed-step runs only: Run() waits for the backend's clock so that game time never runs ahead of
  // real time (a recording played by hand in a window).
  bool paced = false;
  // Every frame turns out the same from the same input, seed and save on any machine: loads advance by
  // a fixed number of steps a frame instead of a slice of wall-clock time (recorded and replayed runs).
  bool repeatable = false;
  std::filesystem::path contentFolder = "content";  // where assets are loaded from by name
  // Makes the sound output (the backend's sound device, say), called once the log file is open so that
  // its warnings reach it. None, or none made: the silent output.
  std::function<std::unique_ptr<AudioOutput>()> openAudio;
};

// Watches the frames of a run: a recorder or a replay. Frames count from 1 (Time::frameCount()).
class FrameObserver {
 public:
  virtual ~FrameObserver() = default;
  // The frame has begun and its input is queued (Input::TakeQueued), not yet applied.
  virtual void BeforeInput(int frame) = 0;
  // Everything of the frame is done: routines, drawing, destruction.
  virtual void AfterFrame(int frame) = 0;
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options, std::unique_ptr<Backend> backend = nullptr);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Scene& scene() { return *scene_; }
  KeyValueStore& store() { return *store_; }
  AssetDatabase& assets() { return *assets_; }
  Backend& backend() { return *backend_; }
  AudioOutput& audio() { return *audio_; }
  const RuntimeOptions& options() const { return options_; }

  // One frame that lasted `unscaledSeconds` of real time.
  void Step(float unscaledSeconds);
  // Frames until `frames` have run (0: until quit), then flushes the store. Returns the frames run.
  int Run(int frames);
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Builds the scene afresh at the next frame boundary with `loader` (set by the app); the scene's
  // own RequestReload asks for the same from inside the game.
  void SetSceneLoader(std::function<void(Scene&)> loader) { sceneLoader_ = std::move(loader); }
  void ReloadScene() { reloadRequested_ = true; }
  void LoadScene();
  // Watches every frame from the next one on (none: stop watching); the observer outlives its frames.
  void SetFrameObserver(FrameObserver* observer) { observer_ = observer; }

 private:
  RuntimeOptions options_;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<KeyValueStore> store_;
  std::unique_ptr<AssetDatabase> assets_;
  std::unique_ptr<AudioOutput> audio_;
  std::unique_ptr<Scene> scene_;
  std::function<void(Scene&)> sceneLoader_;
  FrameObserver* observer_ = nullptr;
  bool quitRequested_ = false;
  bool reloadRequested_ = false;
};

}  // namespace Engine
