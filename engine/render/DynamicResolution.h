// Decides at what share of the window's resolution the 3D scene is drawn, from how long frames take:
// when they run long it steps down (never below kLowest), when they have room it steps back up to 1.
// Frames still long at kLowest take one more step: shadows looked up once per pixel instead of four
// times, the first thing given back when frames have room again. The UI is always drawn at full
// resolution. Owned by the renderer; a plain value, it draws nothing.
#pragma once

namespace Engine {

class DynamicResolution {
 public:
  static constexpr float kLowest = 0.7f;
  static constexpr float kStep = 0.05f;
  static constexpr double kBudgetMs = 1000.0 / 60.0;
  static constexpr double kRoomMs = 0.8 * kBudgetMs;  // below this the scale may rise again
  static constexpr int kSettleFrames = 10;            // frames after a change before the next one

  // One frame's time, start to start, in milliseconds.
  void FrameTook(double milliseconds);
  float scale() const { return scale_; }
  float lowestScale() const { return lowest_; }  // the least it has been
  bool lighterShadows() const { return lighterShadows_; }

 private:
  float scale_ = 1;
  float lowest_ = 1;
  bool lighterShadows_ = false;
  double smoothedMs_ = 0;
  int sinceChange_ = 0;
  int roomyFrames_ = 0;  // frames in a row with room to spare
};

}  // namespace Engine
