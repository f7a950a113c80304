#include "engine/render/DynamicResolution.h"

#include <algorithm>

namespace Engine {

// A smoothed time, so that one slow frame (a texture upload) does not blur the scene; falling is quick
// and rising waits for a second of frames with room, so that the scale does not swing each frame.
void DynamicResolution::FrameTook(double milliseconds) {
  smoothedMs_ = smoothedMs_ == 0 ? milliseconds : 0.9 * smoothedMs_ + 0.1 * milliseconds;
  roomyFrames_ = milliseconds < kRoomMs ? roomyFrames_ + 1 : 0;
  if (++sinceChange_ < kSettleFrames) return;
  float next = scale_;
  bool lighter = lighterShadows_;
  if (smoothedMs_ > kBudgetMs) {
    lighter = scale_ <= kLowest;
    next = std::max(kLowest, scale_ - kStep);
  } else if (roomyFrames_ >= 6 * kSettleFrames) {
    if (lighter)
      lighter = false;
    else
      next = std::min(1.0f, scale_ + kStep);
  }
  if (next == scale_ && lighter == lighterShadows_) return;
  scale_ = next;
  lighterShadows_ = lighter;
  lowest_ = std::min(lowest_, scale_);
  sinceChange_ = 0;
  roomyFrames_ = 0;
}

}  // namespace Engine
