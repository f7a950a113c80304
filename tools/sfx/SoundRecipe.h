// The source of one of the game's sounds: synthesised voices (a waveform with a pitch sweep and an
// envelope) mixed into a clip, given one by one or as tracks of notes played by one voice (the
// music). Recipes live in content/sounds-src as "<Name>.sfx.json"; the build turns each into
// content/Sounds/<Name>.wav. Plain data; reading it reports the fault and the field.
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
  float release = 0;                // seconds of fade to silence at the voice's end; 0: a click-free 4 ms
  float tremoloHz = 0;              // amplitude wobble rate; 0: none
  float tremoloDepth = 0;           // 0 to 1
  float lowpassHz = 0;              // one-pole low-pass on this voice; 0: none
  std::vector<float> harmonics{1};  // level of each multiple of the pitch (bells have several)
};

struct SoundRecipe {
  static constexpr float kMaxLength = 120;  // seconds

  int sampleRate = 22050;
  float length = 0.5f;  // seconds
  float gain = 0.8f;    // peak level after normalising, 0 to 1
  // A loop's voices that sound past its end go on from its start (a tune's last notes ring into its
  // first bar), and its last `loopBlend` seconds are blended into the start and dropped, so that it
  // repeats without a click.
  bool loop = false;
  float loopBlend = 0.05f;  // seconds; 0: nothing blended or dropped
  unsigned seed = 1;        // for noise
  // Every voice, those of the tracks included: a track {"voice": {...}, "notes": [[beat, beats, "C4"
  // or ["C4", "E4"]], ...], "repeat": n, "every": beats} becomes one voice per note, its times in beats
  // of the recipe's "bpm", played `repeat` times `every` beats apart.
  std::vector<SynthVoice> voices;
};

// The pitch of a note name: a letter A to G, then # or b, then the octave ("A4" is 440 Hz, "C4" middle
// C, "F#3", "Bb2"); false for anything else.
bool NoteFrequency(const std::string& name, float& hz);
// Reads a recipe; false with `error` naming the field when it does not fit.
bool ReadRecipe(const nlohmann::json& document, SoundRecipe& recipe, std::string& error);
