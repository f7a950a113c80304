/*
 * Owns the runtime of a test and moves it on frame by frame; pointer events are only queued, so
 * they need a later step to take effect.
 */
#include "tests/support/EngineFixture.h"

namespace Engine::Testing {

EngineFixture::EngineFixture() {
  Log::SetEchoMessages(false);
  // The log recorder, a member, is already listening here, so lines logged during start-up are
  // recorded too.
  runtime_ = std::make_unique<Runtime>(RuntimeOptions{});
}

EngineFixture::~EngineFixture() {
  runtime_.reset();
}

void EngineFixture::Step(float seconds, int frames) {
  for (int i = 0; i < frames; ++i) runtime_->Step(seconds);
}

void EngineFixture::StepFor(float seconds, float step) {
  // The half-step margin absorbs rounding in the summed time: 0.2 s at 1/60 s runs 12 frames, not
  // a stray 13th.
  const float end = Time::unscaledTime() + seconds;
  while (Time::unscaledTime() + step * 0.5f < end) runtime_->Step(step);
}

void EngineFixture::Press(vec2 position, PointerSource source, int finger) {
  Input::QueueEvent({PointerAction::Press, position, source, finger});
}

void EngineFixture::Move(vec2 position, PointerSource source, int finger) {
  Input::QueueEvent({PointerAction::Move, position, source, finger});
}

void EngineFixture::Release(vec2 position, PointerSource source, int finger) {
  Input::QueueEvent({PointerAction::Release, position, source, finger});
}

void EngineFixture::Tap(vec2 position, PointerSource source, int finger) {
  Press(position, source, finger);
  Step();
  Release(position, source, finger);
  Step();
}

}  // namespace Engine::Testing
