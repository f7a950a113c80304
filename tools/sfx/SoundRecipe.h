// The source of one of the game's sounds: a few synthesised voices (a waveform with a pitch sweep and
// an envelope) mixed into a clip. Recipes live in content/sounds-src as "<Name>.sfx.json"; the build
// turns each into content/Sounds/<Name>.wav. Plain data; reading it reports the fault and the field.
#pragma once

#include <string>
#include <vector>

#include "nlohmann/json.hpp"

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

struct SynthVoice {
  Waveform wave = Waveform::Sine;
  float start = 0;                  // seconds into the clip
  float duration = 0.1f;            // seconds
  float fromHz = 440;               // pitch at the start of the voice
  float toHz = 440;                 // pitch at its end (an exponential sweep)
  float volume = 1;                 // 0 to 1
  float attack = 0.005f;            // seconds of rise
  float decay = 0;                  // seconds for the level to fall to 1/e after the attack; 0: held
  float tremoloHz = 0;              // amplitude wobble rate; 0: none
  float tremoloDepth = 0;           // 0 to 1
  float lowpassHz = 0;              // one-pole low-pass on this voice; 0: none
  std::vector<float> harmonics{1};  // level of each multiple of the pitch (bells have several)
};

struct SoundRecipe {
  int sampleRate = 22050;
  float length = 0.5f;  // seconds
  float gain = 0.8f;    // peak level after normalising, 0 to 1
  bool loop = false;    // the end is blended into the start so that it repeats without a click
  unsigned seed = 1;    // for noise
  std::vector<SynthVoice> voices;
};

// Reads a recipe; false with `error` naming the field when it does not fit.
bool ReadRecipe(const nlohmann::json& document, SoundRecipe& recipe, std::string& error);
