// The game clock. Scaled time is read at the start of a frame and does not move within it; a time
// scale of 0 freezes every timed behaviour. The runtime advances it; everything else only reads it.
#pragma once

namespace Engine {

class Time {
 public:
  static float time() { return static_cast<float>(time_); }  // scaled seconds since start, at frame start
  static float deltaTime() { return deltaTime_; }            // scaled seconds of the current frame
  static float unscaledTime() { return static_cast<float>(unscaledTime_); }  // real seconds, at frame start
  static float unscaledDeltaTime() { return unscaledDt_; }  // real seconds of the current frame
  static float timeScale() { return timeScale_; }           // = 1, 0 freezes game time
  static int frameCount() { return frameCount_; }           // frames begun so far
  static void SetTimeScale(float scale);                    // negative values are clamped to 0

  // Runtime only: begins a frame that lasted `unscaledSeconds` of real time.
  static void BeginFrame(float unscaledSeconds);
  // Runtime and tests only: back to time 0, scale 1, frame 0.
  static void Reset();

 private:
  static inline double time_ = 0;  // double, so that long sessions keep frame precision
  static inline float deltaTime_ = 0;
  static inline double unscaledTime_ = 0;
  static inline float unscaledDt_ = 0;
  static inline float timeScale_ = 1;
  static inline int frameCount_ = 0;
};

}  // namespace Engine
