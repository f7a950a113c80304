// The fixture of every engine-driven test: a headless runtime with a memory store, stepped by hand
// with an explicit delta time, and real pointer events queued as a finger or a mouse would send them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/LogRecorder.h"

namespace Engine::Testing {

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture();
  ~EngineFixture() override;

  Runtime& runtime() { return *runtime_; }
  Scene& scene() { return runtime_->scene(); }
  KeyValueStore& store() { return runtime_->store(); }

  // Runs `frames` frames of `seconds` each.
  void Step(float seconds = 1.0f / 60.0f, int frames = 1);
  // Runs frames of `step` seconds until `seconds` of real time have passed.
  void StepFor(float seconds, float step = 1.0f / 60.0f);

  // Pointer events, applied at the start of the next frame. Positions in pixels, bottom-left origin.
  void Press(vec2 position, PointerSource source = PointerSource::Mouse, int finger = 0);
  void Move(vec2 position, PointerSource source = PointerSource::Mouse, int finger = 0);
  void Release(vec2 position, PointerSource source = PointerSource::Mouse, int finger = 0);
  // A press, a frame, a release and a frame: a tap that has been handled when it returns.
  void Tap(vec2 position, PointerSource source = PointerSource::Mouse, int finger = 0);

  // Every log line of the given level written since the fixture was made.
  std::vector<std::string> LogLines(LogLevel level) const { return log_.Lines(level); }
  bool Logged(LogLevel level, const std::string& text) const { return log_.Logged(level, text); }
  // True when some line of the given level contains `part`.
  bool Mentions(LogLevel level, const std::string& part) const { return log_.Mentions(level, part); }
  bool ErrorMentions(const std::string& part) const { return Mentions(LogLevel::Error, part); }

 private:
  LogRecorder log_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace Engine::Testing
