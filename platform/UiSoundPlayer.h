// Plays the UI's short sounds (a button's tap, a screen opening) through the engine's audio: each clip
// once on a voice of its own, so that a new sound never cuts off one still ringing. One per scene,
// reached through Instance(); it owns the audio sources it makes on its own object and decides
// nothing about when a sound is due (buttons and UI elements ask).
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class AudioSource;
}

class UiSoundPlayer : public Engine::ComponentOf<UiSoundPlayer> {
 public:
  // Sounds at once at most; past it the sound started longest ago makes way.
  static constexpr int kMaxVoices = 8;

  std::shared_ptr<Engine::AudioClip> clickSound;  // every tap of a button that acts; none: taps are quiet
  float clickVolume = 1;                          // 0 to 1
  bool muted = false;                             // nothing plays while set

  // The live instance, or none.
  static UiSoundPlayer* Instance() { return instance_.get(); }
  // Sets `muted`, silencing at once the sounds that still ring (and letting them ring again when
  // unmuted), so that the switch is heard the moment it is made.
  void SetMuted(bool mute);
  // Plays `clip` once at `volume` (0 to 1) beside the sounds still playing; a missing clip does nothing.
  void PlayUiSound(const std::shared_ptr<Engine::AudioClip>& clip, float volume = 1);
  // Through the live instance; nothing when there is none.
  static void Play(const std::shared_ptr<Engine::AudioClip>& clip, float volume = 1);
  // Sounds playing now.
  int playingCount() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void PlayClick();
  Engine::AudioSource& FreeSource();

  std::vector<Engine::Ref<Engine::AudioSource>> sources_;  // in the order they last started
  static inline Engine::Ref<UiSoundPlayer> instance_;
};
