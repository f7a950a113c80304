#include "engine/render/DynamicResolution.h"

#include <algorithm>

namespace Engine {

// A smoothed time, so that one slow frame (a texture upload) does not blur the scene; falling is quick
// and rising waits for a second of frames with room, so that the scale does not swing each frame.
void DynamicResolution::FrameTook(double milliseconds, bool partial) {
  smoothedMs_ = smoothedMs_ == 0 ? milliseconds : 0.9 * smoothedMs_ + 0.1 * milliseconds;
  roomyFrames_ = milliseconds < kRoomMs && !partial ? roomyFrames_ + 1 : 0;
  if (++sinceChange_ < kSettleFrames) return;
  float next = scale_;
  if (smoothedMs_ > kBudgetMs)
    next = std::max(kLowest, scale_ - kStep);
  else if (roomyFrames_ >= 6 * kSettleFrames)
    next = std::min(1.0f, scale_ + kStep);
  if (next == scale_) return;
  scale_ = next;
  lowest_ = std::min(lowest_, scale_);
  sinceChange_ = 0;
  roomyFrames_ = 0;
}

}  // namespace Engine
