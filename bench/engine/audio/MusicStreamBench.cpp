// What the background music (Ogg Vorbis) costs: the whole 51 s loop decoded into memory, as every clip
// was before, next to its streamed form (only the headers read at load), and one half-second refill of
// a streamed voice, decoded every half second of play. The counter held_kb is what the clip keeps in
// memory. Goals: the streamed clip holds nothing; a refill stays far below a frame (under 1 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VorbisStream.h"

namespace {

const std::filesystem::path kMusic = std::filesystem::path(STICKER_ROOM_CONTENT_DIR) / "Sounds/Music.ogg";

void HeldKilobytes(benchmark::State& state, const Engine::AudioClip& clip) {
  state.counters["held_kb"] = static_cast<double>(clip.samples().size() * sizeof(int16_t)) / 1024.0;
}

void BM_MusicLoadedWhole(benchmark::State& state) {
  std::string error;
  if (!Engine::VorbisStream::Open(kMusic, error)) return state.SkipWithError("build the content first");
  std::shared_ptr<Engine::AudioClip> clip;
  for (auto _ : state) {
    const auto stream = Engine::VorbisStream::Open(kMusic, error);
    std::vector<int16_t> samples;
    stream->Read(0, static_cast<int>(stream->frameCount()), samples);
    clip = std::make_shared<Engine::AudioClip>(std::move(samples), stream->channels(), stream->frequency());
    benchmark::DoNotOptimize(clip);
  }
  if (clip) HeldKilobytes(state, *clip);
}
BENCHMARK(BM_MusicLoadedWhole)->Unit(benchmark::kMillisecond);

void BM_MusicLoadedStreamed(benchmark::State& state) {
  std::string error;
  std::shared_ptr<Engine::AudioClip> clip;
  for (auto _ : state) {
    clip = Engine::AudioClip::FromVorbisFile(kMusic, error);
    benchmark::DoNotOptimize(clip);
  }
  if (!clip || !clip->streamed()) return state.SkipWithError("the music did not load as a streamed clip");
  HeldKilobytes(state, *clip);
}
BENCHMARK(BM_MusicLoadedStreamed)->Unit(benchmark::kMicrosecond);

void BM_StreamedMusicRefill(benchmark::State& state) {
  std::string error;
  const auto clip = Engine::AudioClip::FromVorbisFile(kMusic, error);
  if (!clip || !clip->streamed()) return state.SkipWithError("the music did not load as a streamed clip");
  const int chunk = clip->frequency() / 2;
  std::vector<int16_t> samples;
  int64_t at = 0;
  for (auto _ : state) {
    if (clip->stream()->Read(at, chunk, samples) < chunk) at = 0;
    at += chunk;
    benchmark::DoNotOptimize(samples.data());
  }
}
BENCHMARK(BM_StreamedMusicRefill)->Unit(benchmark::kMicrosecond);

}  // namespace
