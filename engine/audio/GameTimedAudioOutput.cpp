/*
 * Passes what happens to a voice on to two outputs: the device, which makes the sound, and the
 * silent clock, which alone answers IsPlaying. Each numbers its voices on its own, so clockVoices_
 * leads from the device's number, which callers hold, to the clock's.
 */
#include "engine/audio/GameTimedAudioOutput.h"

namespace Engine {

AudioOutput::Voice GameTimedAudioOutput::CreateVoice() {
  const Voice voice = device_->CreateVoice();
  clockVoices_[voice] = clock_.CreateVoice();
  return voice;
}

void GameTimedAudioOutput::DestroyVoice(Voice voice) {
  // The clock's number has to be looked up before the erase below drops the pair.
  clock_.DestroyVoice(ClockOf(voice));
  clockVoices_.erase(voice);
  device_->DestroyVoice(voice);
}

void GameTimedAudioOutput::Play(Voice voice, const std::shared_ptr<const AudioClip>& clip,
                                const VoiceSettings& settings) {
  device_->Play(voice, clip, settings);
  clock_.Play(ClockOf(voice), clip, settings);
}

void GameTimedAudioOutput::Apply(Voice voice, const VoiceSettings& settings) {
  device_->Apply(voice, settings);
  clock_.Apply(ClockOf(voice), settings);
}

void GameTimedAudioOutput::Stop(Voice voice) {
  device_->Stop(voice);
  clock_.Stop(ClockOf(voice));
}

bool GameTimedAudioOutput::IsPlaying(Voice voice) const {
  return clock_.IsPlaying(ClockOf(voice));
}

void GameTimedAudioOutput::Update(float gameSeconds) {
  device_->Update(gameSeconds);
  clock_.Update(gameSeconds);
}

AudioOutput::Voice GameTimedAudioOutput::ClockOf(Voice voice) const {
  const auto found = clockVoices_.find(voice);
  // The clock numbers its voices from 1, so with 0 its calls do nothing and IsPlaying gives false.
  return found != clockVoices_.end() ? found->second : 0;  // 0: a voice the clock never made
}

}  // namespace Engine
