/*
 * Plays sound effects through a fixed ring of sources. Each play asks NextSource for the source
 * whose turn it is, starts the clip there and then moves curAS_ on by one, wrapping at the end of
 * the list. Plays that return a handle also use up a number from lastID_, which ties the handle to
 * its own sound. Awake must have run before Live can find the player.
 */
#include "kit/utilities/sound/SFXPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <string>

namespace KeloUtilities {

void SFXPlayer::Awake() {
  // A second player removes its whole object, not just this component, and leaves the first one's
  // state untouched.
  if (Instance && Instance.get() != this) {
    Engine::Destroy(&gameObject());
    return;
  }
  Instance = this;
  // Lets Live report again if this player later goes away.
  reportedMissing_ = false;
  // The engine reloads a scene whole, so surviving a load is not possible; detaching keeps the
  // player free of the hierarchy it came with.
  if (dontDestroyOnLoad) transform().SetParent(nullptr);
}

SFXPlayer* SFXPlayer::Live(const std::string& caller) {
  if (Instance) return Instance.get();
  if (!reportedMissing_) {
    reportedMissing_ = true;
    Engine::Log::Error(caller +
                       " has a sound to play but the scene has no SFXPlayer: add one with its "
                       "SFXSources; sounds stay silent until then");
  }
  return nullptr;
}

std::optional<SFXPlayer::SFXRef> SFXPlayer::PlayClip(const Clip& clip, float volume, float pitch) {
  if (!clip) return std::nullopt;
  SFXSource* source = NextSource();
  if (!source) return std::nullopt;
  // Numbers start at 0, since lastID_ starts at -1; the counter moves only once a source was
  // found, so a refused play uses none.
  source->Play(lastID_ + 1, clip, volume, pitch);
  curAS_ = (curAS_ + 1) % static_cast<int>(sources.size());
  ++lastID_;
  return SFXRef{source, clip, lastID_};
}

std::optional<SFXPlayer::SFXRef> SFXPlayer::PlayClip(const Clip& clip, const FloatRange& volume,
                                                     const FloatRange& pitch) {
  // Drawn in separate statements because C++ leaves the evaluation order of call arguments open;
  // this fixes volume before pitch.
  const float drawnVolume = volume.GetRandomValue();
  const float drawnPitch = pitch.GetRandomValue();
  return PlayClip(clip, drawnVolume, drawnPitch);
}

std::optional<SFXPlayer::SFXRef> SFXPlayer::PlayRandomClip(const std::vector<Clip>& clips, float volume,
                                                           float pitch) {
  if (clips.empty()) return std::nullopt;
  return PlayClip(clips[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))],
                  volume, pitch);
}

std::optional<SFXPlayer::SFXRef> SFXPlayer::PlayRandomClip(const std::vector<Clip>& clips,
                                                           const FloatRange& volume,
                                                           const FloatRange& pitch) {
  if (clips.empty()) return std::nullopt;
  const Clip& clip = clips[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))];
  return PlayClip(clip, volume, pitch);
}

void SFXPlayer::PlayClipSimple(const Clip& clip) {
  if (!clip) return;
  SFXSource* source = NextSource();
  if (!source) return;
  // The borrowed number is higher than that of any handle given out so far, so an older handle to
  // this source stops matching.
  source->Play(lastID_ + 1, clip);
  curAS_ = (curAS_ + 1) % static_cast<int>(sources.size());
}

void SFXPlayer::Mute(bool muteMe) {
  for (const auto& source : sources) {
    if (source) source->SetMuted(muteMe);
  }
  // Set before the event, so that listeners asking IsMuted() get the new state.
  isMuted_ = muteMe;
  OnMuteStateChanged.Invoke();
}

SFXSource* SFXPlayer::NextSource() {
  if (sources.empty()) {
    Engine::Log::Error("SFXPlayer on '" + gameObject().name +
                       "' has no sources; give it at least one SFXSource");
    return nullptr;
  }
  // The list is public and may have shrunk since the last play.
  if (curAS_ >= static_cast<int>(sources.size())) curAS_ = 0;
  SFXSource* source = sources[static_cast<size_t>(curAS_)].get();
  if (!source) {
    Engine::Log::Error("SFXPlayer source " + std::to_string(curAS_) +
                       " is missing; fix the player's sources list");
    curAS_ = (curAS_ + 1) % static_cast<int>(sources.size());  // so that the rest of the pool still plays
  }
  return source;
}

}  // namespace KeloUtilities
