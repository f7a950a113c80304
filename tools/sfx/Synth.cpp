/*
 * Adds every voice into one float buffer, blends the ends of a loop, then scales the result to 16
 * bits. The peak is measured after the blend, so that the gain holds for the samples returned.
 * Each voice has its own phases, noise state and filter, and meets the others only in the sum.
 */
#include "tools/sfx/Synth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kEdgeFade = 0.004f;  // seconds faded at a voice's end, against clicks

float Oscillator(Waveform wave, float phase, unsigned& noise) {
  // Only the fraction of the phase counts, so callers may let it grow. The triangle runs from -1
  // at 0 to 1 at 0.5 and back.
  const float cycle = phase - std::floor(phase);
  switch (wave) {
    case Waveform::Sine:
      return std::sin(kTwoPi * cycle);
    case Waveform::Triangle:
      return 1 - 4 * std::abs(cycle - 0.5f);
    case Waveform::Square:
      return cycle < 0.5f ? 1.0f : -1.0f;
    case Waveform::Saw:
      return 2 * cycle - 1;
    case Waveform::Noise:
      noise = noise * 1664525u + 1013904223u;
      // The top 24 bits divided by 2^23, less 1, give -1 up to just below 1.
      return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1;
  }
  return 0;
}

float Envelope(const SynthVoice& voice, float t) {
  float level = voice.attack > 0 ? std::min(t / voice.attack, 1.0f) : 1.0f;
  if (voice.decay > 0 && t > voice.attack) level *= std::exp(-(t - voice.attack) / voice.decay);
  // With a duration of 0.5 and a release of 0.1 the fade starts at 0.4 seconds and reaches 0 at
  // the end.
  const float untilEnd = voice.duration - t, fade = std::max(voice.release, kEdgeFade);
  if (untilEnd < fade) level *= std::max(untilEnd, 0.0f) / fade;
  // The factor swings between 1 - tremoloDepth and 1, so the tremolo only ever lowers the level.
  if (voice.tremoloHz > 0)
    level *= 1 - voice.tremoloDepth * 0.5f * (1 + std::sin(kTwoPi * voice.tremoloHz * t));
  return level;
}

// A voice of a loop that sounds past the end goes on from the start; otherwise it is cut there.
void AddVoice(const SynthVoice& voice, float rate, unsigned seed, bool wrap, std::vector<float>& mix) {
  const size_t first = static_cast<size_t>(voice.start * rate);
  const size_t count = static_cast<size_t>(voice.duration * rate);
  // A smoothing of 1 lets each sample through unchanged.
  const float smoothing = voice.lowpassHz > 0 ? 1 - std::exp(-kTwoPi * voice.lowpassHz / rate) : 1.0f;
  std::vector<float> phases(voice.harmonics.size(), 0);
  unsigned noise = seed;
  float filtered = 0;
  for (size_t i = 0; i < count && (wrap || first + i < mix.size()); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float hz = voice.fromHz * std::pow(voice.toHz / voice.fromHz, t / voice.duration);
    float sample = 0;
    for (size_t h = 0; h < phases.size(); ++h) {
      // The phase is summed step by step because the pitch may change with each sample; hz * t
      // would be wrong during a sweep.
      phases[h] += hz * static_cast<float>(h + 1) / rate;
      sample += voice.harmonics[h] * Oscillator(voice.wave, phases[h], noise);
    }
    filtered += smoothing * (sample - filtered);
    mix[(first + i) % mix.size()] += voice.volume * Envelope(voice, t) * filtered;
  }
}

// Blends the last `span` samples into the first ones and drops them, so that the clip loops smoothly.
void MakeLoop(std::vector<float>& mix, size_t span) {
  // At most half the clip, so that the head and the tail never overlap.
  span = std::min(span, mix.size() / 2);
  const size_t tail = mix.size() - span;
  // Sample 0 becomes the tail's first sample, the one that followed the last sample kept, so the
  // repeat joins without a jump.
  for (size_t i = 0; i < span; ++i) {
    const float w = static_cast<float>(i) / static_cast<float>(span);
    mix[i] = mix[i] * w + mix[tail + i] * (1 - w);
  }
  mix.resize(tail);
}

}  // namespace

std::vector<int16_t> Synthesise(const SoundRecipe& recipe) {
  const float rate = static_cast<float>(recipe.sampleRate);
  std::vector<float> mix(static_cast<size_t>(recipe.length * rate), 0);
  unsigned seed = recipe.seed;
  // Also keeps AddVoice from taking a remainder by 0.
  if (mix.empty()) return {};
  // Each voice gets a seed of its own, so that two noise voices do not run in step.
  for (const SynthVoice& voice : recipe.voices) AddVoice(voice, rate, seed++ * 2654435761u, recipe.loop, mix);
  if (recipe.loop) MakeLoop(mix, static_cast<size_t>(recipe.loopBlend * rate));
  float peak = 0;
  for (float sample : mix) peak = std::max(peak, std::abs(sample));
  // A silent mix has no peak to divide by and stays at 0.
  const float scale = peak > 0 ? std::clamp(recipe.gain, 0.0f, 1.0f) * 32767 / peak : 0;
  std::vector<int16_t> samples(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) samples[i] = static_cast<int16_t>(std::lround(mix[i] * scale));
  return samples;
}
