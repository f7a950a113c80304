// What the runtime needs of a platform: the window and its events, drawing, and a real clock.
// The null backend runs with no window, GPU or sound card; the windowed one lives in engine/backend/.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/Event.h"

namespace Engine {

class KeyValueStore;
class Scene;

class Backend {
 public:
  virtual ~Backend() = default;
  // Turns the platform's pending events into queued input; false once the player asked to quit.
  virtual bool PollEvents() = 0;
  // Draws the scene's frame and presents it.
  virtual void Present(Scene& scene) = 0;
  // Seconds of real time since some fixed moment, for the frame's length in real-time runs.
  virtual double Now() const = 0;
  // Sleeps until Now() reaches `seconds` (paced fixed-step runs); the null backend never waits.
  virtual void WaitUntil(double /*seconds*/) {}
  // Writes the next presented frame to `path` as a PNG; false when this backend draws nothing.
  virtual bool RequestScreenshot(const std::filesystem::path&) { return false; }
  // Calls `frame` until it returns false. A platform that owns the loop (a browser page calls back once
  // per display frame) never returns from here: there `frame` does all that ends the run by itself.
  virtual void Loop(const std::function<bool()>& frame) {
    while (frame()) {
    }
  }
  // Makes what the run wrote into its data folder outlive the run where files live in memory until
  // told otherwise (a page's); called at the end of each frame that wrote to the store.
  virtual void PersistData() {}
  // The run's store once it is open, and none before it closes: a backend may keep its own few
  // settings there (the window's place). Called by the runtime only.
  virtual void UseStore(KeyValueStore*) {}
  // The least share of the window's resolution the 3D scene has been drawn at (1: always full).
  virtual float LowestSceneScale() const { return 1; }

  // A file the player dropped onto the window, raised from PollEvents (before the frame it arrives in).
  Event<const std::filesystem::path&> fileDropped;
};

// No window, no drawing: PollEvents never asks to quit and Present does nothing.
class NullBackend final : public Backend {
 public:
  bool PollEvents() override { return true; }
  void Present(Scene&) override {}
  double Now() const override { return 0; }
};

}  // namespace Engine
