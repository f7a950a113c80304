/*
 * Advances one shared clock per frame: real seconds add up unscaled, and their product with the
 * time scale adds up as game time.
 */
#include "engine/core/Time.h"

namespace Engine {

void Time::SetTimeScale(float scale) {
  timeScale_ = scale < 0 ? 0 : scale;
}

void Time::BeginFrame(float unscaledSeconds) {
  if (unscaledSeconds < 0) unscaledSeconds = 0;
  unscaledDt_ = unscaledSeconds;
  unscaledTime_ += unscaledSeconds;
  deltaTime_ = unscaledSeconds * timeScale_;
  time_ += deltaTime_;
  ++frameCount_;
}

void Time::Reset() {
  time_ = deltaTime_ = unscaledTime_ = unscaledDt_ = 0;
  timeScale_ = 1;
  frameCount_ = 0;
}

}  // namespace Engine
