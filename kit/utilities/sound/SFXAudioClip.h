// A clip with the ranges its volume and pitch are drawn from at each playing (the coin sounds, for one).
// A plain serialisable record in other components' data; it plays nothing by itself.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "kit/utilities/easing/FloatRange.h"

namespace KeloUtilities {

struct SFXAudioClip {
  SFXAudioClip() = default;
  SFXAudioClip(std::shared_ptr<Engine::AudioClip> clip, FloatRange volumeRange, FloatRange pitchRange)
      : Clip(std::move(clip)), VolumeRange(volumeRange), PitchRange(pitchRange) {}

  std::shared_ptr<Engine::AudioClip> Clip;
  FloatRange VolumeRange{1, 1};
  FloatRange PitchRange{1, 1};
};

}  // namespace KeloUtilities
