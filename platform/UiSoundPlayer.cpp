/*
 * Plays each clip on a source taken from a small pool that grows on demand up to kMaxVoices.
 * Clicks reach it through the engine's any-click event, other sounds can come through the static
 * Play, and both end in PlayUiSound, which asks FreeSource for the voice. The pool is kept in
 * starting order, which decides whose sound is cut when all are busy.
 */
#include "platform/UiSoundPlayer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

void UiSoundPlayer::Awake() {
  if (instance_ && instance_.get() != this) {
    Engine::Log::Warning("A second UiSoundPlayer was created on '" + gameObject().name +
                         "': the first one stays in use");
    return;
  }
  instance_ = this;
}

void UiSoundPlayer::OnEnable() {
  // A player that is not the instance in use does not subscribe, so one tap gives one click.
  if (instance_ == this) Engine::Button::OnAnyClick().AddListener(this, &UiSoundPlayer::PlayClick);
}

void UiSoundPlayer::OnDisable() {
  Engine::Button::OnAnyClick().RemoveListener(this, &UiSoundPlayer::PlayClick);
}

void UiSoundPlayer::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void UiSoundPlayer::Play(const std::shared_ptr<Engine::AudioClip>& clip, float volume) {
  if (UiSoundPlayer* player = Instance()) player->PlayUiSound(clip, volume);
}

void UiSoundPlayer::PlayClick() {
  PlayUiSound(clickSound, clickVolume);
}

void UiSoundPlayer::SetMuted(bool mute) {
  muted = mute;
  for (const auto& source : sources_) {
    if (source) source->mute = mute;
  }
}

void UiSoundPlayer::PlayUiSound(const std::shared_ptr<Engine::AudioClip>& clip, float volume) {
  // A sound asked for while muted is dropped, not kept for later.
  if (!clip || muted) return;
  Engine::AudioSource& source = FreeSource();
  source.clip = clip;
  source.volume = std::clamp(volume, 0.0f, 1.0f);
  source.Play();
}

Engine::AudioSource& UiSoundPlayer::FreeSource() {
  std::erase_if(sources_, [](const Engine::Ref<Engine::AudioSource>& source) { return !source; });
  auto free =
      std::find_if(sources_.begin(), sources_.end(),
                   [](const Engine::Ref<Engine::AudioSource>& source) { return !source->isPlaying(); });
  // A new source is made only when none is idle: with eight ringing, the ninth sound takes the
  // front one.
  if (free == sources_.end() && static_cast<int>(sources_.size()) < kMaxVoices) {
    sources_.emplace_back(gameObject().AddComponent<Engine::AudioSource>());
    free = sources_.end() - 1;
  }
  if (free == sources_.end()) free = sources_.begin();
  // The chosen source moves to the back: the front is always the one that started longest ago.
  Engine::Ref<Engine::AudioSource> chosen = *free;
  // The copy above is taken first, because erasing invalidates the iterator.
  sources_.erase(free);
  sources_.push_back(chosen);
  return *chosen;
}

int UiSoundPlayer::playingCount() const {
  return static_cast<int>(std::count_if(sources_.begin(), sources_.end(),
                                        [](const auto& source) { return source && source->isPlaying(); }));
}
