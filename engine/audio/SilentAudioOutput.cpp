/*
 * Tracks how far each playing voice has come into its clip. Play starts the record at 0, Update
 * moves it on by game time multiplied by pitch, and at the clip's length the voice ends or wraps.
 * Calls with an unknown voice change nothing.
 */
#include "engine/audio/SilentAudioOutput.h"

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace Engine {

AudioOutput::Voice SilentAudioOutput::CreateVoice() {
  voices_[next_] = {};
  // Numbers start at 1, which leaves 0 free to mean no voice.
  return next_++;
}

void SilentAudioOutput::Play(Voice voice, const std::shared_ptr<const AudioClip>& clip,
                             const VoiceSettings& settings) {
  const auto found = voices_.find(voice);
  if (found == voices_.end() || !clip) return;
  // A clip of no length never starts, which also keeps a zero divisor out of the fmod in Update.
  found->second = {clip->length(), 0, settings, clip->length() > 0};
}

void SilentAudioOutput::Apply(Voice voice, const VoiceSettings& settings) {
  if (const auto found = voices_.find(voice); found != voices_.end()) found->second.settings = settings;
}

void SilentAudioOutput::Stop(Voice voice) {
  if (const auto found = voices_.find(voice); found != voices_.end()) found->second.playing = false;
}

bool SilentAudioOutput::IsPlaying(Voice voice) const {
  const auto found = voices_.find(voice);
  return found != voices_.end() && found->second.playing;
}

void SilentAudioOutput::Update(float gameSeconds) {
  for (auto& [voice, playing] : voices_) {
    if (!playing.playing) continue;
    playing.position += gameSeconds * playing.settings.pitch;
    if (playing.position < playing.length) continue;
    if (playing.settings.loop) {
      // Keeps the overshoot, so loops do not drift: a 2 s clip at 1.9 s, moved on by 0.3 s,
      // continues from 0.2 s.
      playing.position = std::fmod(playing.position, playing.length);
    } else {
      playing.playing = false;
    }
  }
}

}  // namespace Engine
