// The one way the game plays sound effects: a scene singleton that hands out its pool of SFXSources in
// turn (the oldest sound is cut off when the pool wraps round), numbers every sound, and returns a handle
// that can only stop or query that sound. Also the global sound-effects mute switch. Owns no audio
// players itself; the pool is fixed once the scene is loaded.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "kit/utilities/easing/FloatRange.h"
#include "kit/utilities/sound/SFXSource.h"

namespace KeloUtilities {

class SFXPlayer : public Engine::ComponentOf<SFXPlayer> {
 public:
  // A playing sound as its caller sees it; it goes quiet once its source plays another sound.
  struct SFXRef {
    Engine::Ref<SFXSource> Source;
    std::shared_ptr<Engine::AudioClip> Clip;
    int SFXID = -1;

    bool Stop() const { return Source && Source->StopSFXByID(SFXID); }  // true if it stopped its sound
    bool IsPlaying() const { return Source && Source->IsSFXPlayingByID(SFXID); }
  };
  using Clip = std::shared_ptr<Engine::AudioClip>;

  static inline Engine::Ref<SFXPlayer> Instance;
  // The live player; none, with one error naming `caller` until a player wakes, when the scene has
  // sounds to play but no player (it then stays silent).
  static SFXPlayer* Live(const std::string& caller);

  std::vector<Engine::Ref<SFXSource>> sources;  // the pool, in order of use
  bool dontDestroyOnLoad = false;
  Engine::Event<> OnMuteStateChanged;  // after every Mute call

  // None for a missing clip (nothing changes then). Volume 0 to 1; pitch is the speed factor.
  std::optional<SFXRef> PlayClip(const Clip& clip, float volume = 1, float pitch = 1);
  // Volume, then pitch, drawn from the ranges.
  std::optional<SFXRef> PlayClip(const Clip& clip, const FloatRange& volume, const FloatRange& pitch);
  // One clip of `clips` at random; none for an empty list.
  std::optional<SFXRef> PlayRandomClip(const std::vector<Clip>& clips, float volume = 1, float pitch = 1);
  std::optional<SFXRef> PlayRandomClip(const std::vector<Clip>& clips, const FloatRange& volume,
                                       const FloatRange& pitch);
  // Plays at volume 1 and pitch 1 without a handle, and without using up a sound number.
  void PlayClipSimple(const Clip& clip);
  void Mute(bool muteMe);
  bool IsMuted() const { return isMuted_; }

  int curAS() const { return curAS_; }
  int lastID() const { return lastID_; }

 protected:
  void Awake() override;

 private:
  SFXSource* NextSource();

  static inline bool reportedMissing_ = false;
  bool isMuted_ = false;
  int curAS_ = 0;
  int lastID_ = -1;
};

}  // namespace KeloUtilities
