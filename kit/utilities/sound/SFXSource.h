// One pooled sound-effect player: wraps the audio source on its object and remembers the number of the
// sound it last started, so that a caller's handle can only stop or query its own sound. Owned by its
// object; handed out in turn by SFXPlayer, which is the only one that starts sounds on it.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace KeloUtilities {

class SFXSource : public Engine::ComponentOf<SFXSource> {
 public:
  // Starts `clip` as sound number `id` (volume 0 to 1, pitch the speed factor); nothing without a clip.
  void Play(int id, const std::shared_ptr<Engine::AudioClip>& clip, float volume = 1, float pitch = 1);
  // Stops the sound only if it is still sound `id`; true when it stopped it.
  bool StopSFXByID(int id);
  bool IsSFXPlayingByID(int id) const;

  bool IsMuted() const;
  void SetMuted(bool muted);
  int curSFXID() const { return curSFXID_; }
  Engine::AudioSource* myAS() const { return myAS_.get(); }

 protected:
  void Awake() override;

 private:
  bool HasPlayer();

  Engine::Ref<Engine::AudioSource> myAS_;
  int curSFXID_ = -1;
  bool reportedMissing_ = false;
};

}  // namespace KeloUtilities
