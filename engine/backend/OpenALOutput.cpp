#include "engine/backend/OpenALOutput.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include <cstdlib>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// A streamed voice keeps two seconds queued: frames that stall for a moment (a sticker loading) do
// not starve it.
constexpr float kStreamChunkSeconds = 0.5f;
constexpr int kStreamBuffers = 4;

#ifndef __EMSCRIPTEN__
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);

void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Opening the default device probes every sound system there is. On a machine without a card, ALSA
// reports each failed step of its configuration and OpenAL Soft its own failed open, all on standard
// error: the game tells the outcome in its own log instead. OpenAL Soft loads ALSA itself when it
// probes; loading the same library first lets its error reports go nowhere, and it stays loaded.
void QuietenDeviceProbing() {
  setenv("ALSOFT_LOGLEVEL", "0", 0);  // a log level asked for by hand still wins
  static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (!alsa) return;
  using SetHandler = int (*)(AlsaErrorHandler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&DropAlsaError);
}
#else
// A browser's OpenAL is the page's audio context: it probes nothing and loads no libraries.
void QuietenDeviceProbing() {}
#endif

}  // namespace

// Shared with the clips' buffers, which may outlive the output: a buffer freed after the device
// closed is simply dropped.
struct OpenALOutput::Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool open = false;
};

OpenALOutput::OpenALOutput(std::shared_ptr<Device> device) : device_(std::move(device)) {}

OpenALOutput::~OpenALOutput() {
  while (!streams_.empty()) EndStream(streams_.begin()->first);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(device_->context);
  alcCloseDevice(device_->device);
  device_->open = false;
}

std::unique_ptr<OpenALOutput> OpenALOutput::Open() {
  QuietenDeviceProbing();
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    // A machine without sound is no fault of the game: a line in the log file, none on the console.
    Log::Message("No sound device could be opened; sound is silent for this run");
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
  EndStream(voice);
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
  EndStream(voice);
  if (clip->streamed()) {
    StartStream(voice, clip, settings.loop);
  } else {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(*clip)));
  }
  Apply(voice, settings);
  alSourcePlay(source);
}

// A streamed clip loops by queueing its start again, never by OpenAL's own looping of one buffer.
void OpenALOutput::Apply(Voice voice, const VoiceSettings& settings) {
  const auto source = static_cast<ALuint>(voice);
  alSourcef(source, AL_GAIN, settings.gain);
  alSourcef(source, AL_PITCH, settings.pitch);
  const auto stream = streams_.find(voice);
  if (stream != streams_.end()) stream->second.loop = settings.loop;
  alSourcei(source, AL_LOOPING, settings.loop && stream == streams_.end() ? AL_TRUE : AL_FALSE);
}

void OpenALOutput::Stop(Voice voice) {
  alSourceStop(static_cast<ALuint>(voice));
  EndStream(voice);
}

void OpenALOutput::StartStream(Voice voice, const std::shared_ptr<const AudioClip>& clip, bool loop) {
  Stream& stream = streams_[voice];
  stream = {clip, std::vector<unsigned>(kStreamBuffers), 0, loop};
  alGenBuffers(kStreamBuffers, stream.buffers.data());
  for (const unsigned buffer : stream.buffers) {
    if (!Fill(stream, buffer)) break;
    alSourceQueueBuffers(static_cast<ALuint>(voice), 1, &buffer);
  }
}

bool OpenALOutput::Fill(Stream& stream, unsigned buffer) {
  SoundStream& file = *stream.clip->stream();
  const int chunk =
      std::max(1, static_cast<int>(kStreamChunkSeconds * static_cast<float>(stream.clip->frequency())));
  int frames = file.Read(stream.nextFrame, chunk, scratch_);
  if (frames == 0 && stream.loop && stream.nextFrame > 0) {
    stream.nextFrame = 0;
    frames = file.Read(0, chunk, scratch_);
  }
  if (frames == 0) return false;
  stream.nextFrame += frames;
  alBufferData(buffer, stream.clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, scratch_.data(),
               static_cast<ALsizei>(scratch_.size() * sizeof(int16_t)), stream.clip->frequency());
  return true;
}

void OpenALOutput::Update(float) {
  for (auto& [voice, stream] : streams_) Refill(voice, stream);
}

// Each buffer that has played takes the next frames; a queue that ran dry while there was more to
// play (a long stall) starts again rather than leaving the voice silent.
void OpenALOutput::Refill(Voice voice, Stream& stream) {
  const auto source = static_cast<ALuint>(voice);
  ALint processed = 0, queued = 0, state = AL_STOPPED;
  alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
  bool refilled = false;
  for (ALint i = 0; i < processed; ++i) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source, 1, &buffer);
    if (!Fill(stream, buffer)) break;
    alSourceQueueBuffers(source, 1, &buffer);
    refilled = true;
  }
  alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (refilled && state == AL_STOPPED && queued > 0) alSourcePlay(source);
}

void OpenALOutput::EndStream(Voice voice) {
  const auto found = streams_.find(voice);
  if (found == streams_.end()) return;
  const auto source = static_cast<ALuint>(voice);
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);  // unqueues every buffer
  alDeleteBuffers(static_cast<ALsizei>(found->second.buffers.size()), found->second.buffers.data());
  streams_.erase(found);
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
