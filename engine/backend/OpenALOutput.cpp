#include "engine/backend/OpenALOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/core/Log.h"

namespace Engine {

// Shared with the clips' buffers, which may outlive the output: a buffer freed after the device
// closed is simply dropped.
struct OpenALOutput::Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool open = false;
};

OpenALOutput::OpenALOutput(std::shared_ptr<Device> device) : device_(std::move(device)) {}

OpenALOutput::~OpenALOutput() {
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(device_->context);
  alcCloseDevice(device_->device);
  device_->open = false;
}

std::unique_ptr<OpenALOutput> OpenALOutput::Open() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    Log::Warning("No sound device could be opened; sound is silent for this run");
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    Log::Warning("The sound device opened but gave no usable context; sound is silent for this run");
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  auto shared = std::make_shared<Device>(Device{device, context, true});
  return std::unique_ptr<OpenALOutput>(new OpenALOutput(std::move(shared)));
}

std::unique_ptr<AudioOutput> OpenALOutput::OpenOrSilent() {
  if (std::unique_ptr<OpenALOutput> device = Open()) return device;
  return std::make_unique<SilentAudioOutput>();
}

AudioOutput::Voice OpenALOutput::CreateVoice() {
  ALuint source = 0;
  alGenSources(1, &source);
  return static_cast<Voice>(source);
}

void OpenALOutput::DestroyVoice(Voice voice) {
  const auto source = static_cast<ALuint>(voice);
  alSourceStop(source);
  alDeleteSources(1, &source);
}

unsigned OpenALOutput::BufferOf(const AudioClip& clip) {
  struct Buffer {
    std::weak_ptr<Device> device;
    ALuint id = 0;
    ~Buffer() {
      if (auto live = device.lock(); live && live->open) alDeleteBuffers(1, &id);
    }
  };
  if (auto* existing = static_cast<Buffer*>(clip.outputData().get())) return existing->id;
  auto buffer = std::make_shared<Buffer>();
  buffer->device = device_;
  alGenBuffers(1, &buffer->id);
  alBufferData(buffer->id, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
               clip.samples().data(), static_cast<ALsizei>(clip.samples().size() * sizeof(int16_t)),
               clip.frequency());
  clip.outputData() = buffer;
  return buffer->id;
}

void OpenALOutput::Play(Voice voice, const std::shared_ptr<const AudioClip>& clip,
                        const VoiceSettings& settings) {
  if (!clip) return;
  const auto source = static_cast<ALuint>(voice);
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(*clip)));
  Apply(voice, settings);
  alSourcePlay(source);
}

void OpenALOutput::Apply(Voice voice, const VoiceSettings& settings) {
  const auto source = static_cast<ALuint>(voice);
  alSourcef(source, AL_GAIN, settings.gain);
  alSourcef(source, AL_PITCH, settings.pitch);
  alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

void OpenALOutput::Stop(Voice voice) {
  alSourceStop(static_cast<ALuint>(voice));
}

bool OpenALOutput::IsPlaying(Voice voice) const {
  ALint state = AL_STOPPED;
  alGetSourcei(static_cast<ALuint>(voice), AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

void OpenALOutput::SetMasterGain(float gain) {
  alListenerf(AL_GAIN, gain);
}

}  // namespace Engine
