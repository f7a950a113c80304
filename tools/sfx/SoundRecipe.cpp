/*
 * Turns a parsed JSON document into the flat list of voices that the synthesiser mixes. ReadRecipe
 * takes the clip-wide numbers first, then the voices given one by one, then the tracks, whose
 * notes become ordinary voices appended to the same list. A helper that meets a fault returns
 * false with a message in `error`, and its callers put the place in front, so that a fault reads
 * like "tracks[0]: notes[3]: ...". `error` must be empty on entry, because some checks take a
 * non-empty one for a failure.
 */
#include "tools/sfx/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

const std::map<std::string, Waveform> kWaves = {{"sine", Waveform::Sine},
                                                {"triangle", Waveform::Triangle},
                                                {"square", Waveform::Square},
                                                {"saw", Waveform::Saw},
                                                {"noise", Waveform::Noise}};

// An absent key succeeds and leaves `out` alone, so whatever the caller put there is the default;
// only a value of the wrong type fails.
bool ReadNumber(const nlohmann::json& object, const char* key, float& out, std::string& error) {
  if (!object.contains(key)) return true;
  if (!object[key].is_number()) {
    error = std::string("\"") + key + "\" must be a number";
    return false;
  }
  out = object[key].get<float>();
  return true;
}

bool ReadPitch(const nlohmann::json& voice, SynthVoice& out, std::string& error) {
  if (!voice.contains("frequency")) return true;
  const nlohmann::json& pitch = voice["frequency"];
  if (pitch.is_number()) {
    // One number sets both ends, which holds the pitch; [880, 440] falls from 880 Hz to 440 Hz.
    out.fromHz = out.toHz = pitch.get<float>();
  } else if (pitch.is_array() && pitch.size() == 2 && pitch[0].is_number() && pitch[1].is_number()) {
    out.fromHz = pitch[0].get<float>();
    out.toHz = pitch[1].get<float>();
  } else {
    error = "\"frequency\" must be a number or [from, to]";
    return false;
  }
  // The synthesiser divides by fromHz and raises toHz / fromHz to a power, so neither end may be 0
  // or negative.
  if (out.fromHz <= 0 || out.toHz <= 0) error = "\"frequency\" must be above 0";
  return error.empty();
}

bool ReadVoice(const nlohmann::json& voice, SynthVoice& out, std::string& error) {
  if (!voice.is_object()) {
    error = "a voice must be an object";
    return false;
  }
  // Unknown fields are refused, so that a misspelt name is reported instead of quietly leaving its
  // default in place.
  for (const auto& [key, value] : voice.items()) {
    static const char* const known[] = {"wave",      "start",        "duration",  "frequency",
                                        "volume",    "attack",       "decay",     "release",
                                        "tremoloHz", "tremoloDepth", "lowpassHz", "harmonics"};
    if (std::find(std::begin(known), std::end(known), key) == std::end(known)) {
      error = "unknown voice field \"" + key + "\"";
      return false;
    }
  }
  if (voice.contains("wave")) {
    // A value that is not a string is treated as an unknown name, since get<std::string> would
    // throw on it.
    const auto found =
        voice["wave"].is_string() ? kWaves.find(voice["wave"].get<std::string>()) : kWaves.end();
    if (found == kWaves.end()) {
      error = "\"wave\" must be one of sine, triangle, square, saw, noise";
      return false;
    }
    out.wave = found->second;
  }
  if (voice.contains("harmonics")) {
    if (!voice["harmonics"].is_array() || voice["harmonics"].empty()) {
      error = "\"harmonics\" must be a list of levels";
      return false;
    }
    // The default list already holds one level, so it is cleared for the given ones to replace it.
    // [1, 0.5] sounds the pitch at full level and twice the pitch at half; an entry that is not a
    // number becomes 0, which keeps the later levels on their own multiples.
    out.harmonics.clear();
    for (const auto& level : voice["harmonics"])
      out.harmonics.push_back(level.is_number() ? level.get<float>() : 0);
  }
  // The chain stops at the first failure, so `error` names the first field that does not fit.
  return ReadPitch(voice, out, error) && ReadNumber(voice, "start", out.start, error) &&
         ReadNumber(voice, "duration", out.duration, error) &&
         ReadNumber(voice, "volume", out.volume, error) && ReadNumber(voice, "attack", out.attack, error) &&
         ReadNumber(voice, "decay", out.decay, error) && ReadNumber(voice, "release", out.release, error) &&
         ReadNumber(voice, "tremoloHz", out.tremoloHz, error) &&
         ReadNumber(voice, "tremoloDepth", out.tremoloDepth, error) &&
         ReadNumber(voice, "lowpassHz", out.lowpassHz, error);
}

// One note of a track: [beat, beats, pitch or [pitches]], each pitch a note name.
bool ReadNote(const nlohmann::json& note, float secondsPerBeat, const SynthVoice& voice, float offset,
              std::vector<SynthVoice>& out, std::string& error) {
  if (!note.is_array() || note.size() != 3 || !note[0].is_number() || !note[1].is_number() ||
      note[1].get<float>() <= 0) {
    error = "a note is [beat, beats above 0, \"C4\" or [\"C4\", \"E4\"]]";
    return false;
  }
  // A single pitch is wrapped in a list, so that notes and chords share the loop; an empty list
  // adds no voice.
  const nlohmann::json pitches = note[2].is_array() ? note[2] : nlohmann::json::array({note[2]});
  for (const auto& pitch : pitches) {
    // Each pitch plays on its own copy of the track's voice. Pitch, start and duration are
    // overwritten below, so the voice's own values for these have no effect in a track.
    SynthVoice played = voice;
    if (!pitch.is_string() || !NoteFrequency(pitch.get<std::string>(), played.fromHz)) {
      error = "\"" + pitch.dump() + "\" is not a note name such as C4, F#3 or Bb2";
      return false;
    }
    played.toHz = played.fromHz;
    // At 120 bpm a beat is 0.5 seconds, so [2, 1, "C4"] starts 1 second after `offset` and lasts
    // 0.5 seconds.
    played.start = offset + note[0].get<float>() * secondsPerBeat;
    played.duration = note[1].get<float>() * secondsPerBeat;
    out.push_back(played);
  }
  return true;
}

bool ReadTrack(const nlohmann::json& track, float bpm, std::vector<SynthVoice>& out, std::string& error) {
  if (!track.is_object() || !track.contains("voice") || !track.contains("notes") ||
      !track["notes"].is_array()) {
    error = "a track is {\"voice\": {...}, \"notes\": [...]}";
    return false;
  }
  SynthVoice voice;
  float repeat = 1, every = 0;
  if (!ReadVoice(track["voice"], voice, error)) {
    error = "voice: " + error;
    return false;
  }
  if (!ReadNumber(track, "repeat", repeat, error) || !ReadNumber(track, "every", every, error)) return false;
  const float secondsPerBeat = 60 / bpm;
  // A fraction in "repeat" is cut off, and a value below 1 plays nothing. With "every" 16 at 120
  // bpm the second pass starts 8 seconds after the first.
  for (int time = 0; time < static_cast<int>(repeat); ++time) {
    for (size_t i = 0; i < track["notes"].size(); ++i) {
      if (!ReadNote(track["notes"][i], secondsPerBeat, voice, time * every * secondsPerBeat, out, error)) {
        error = "notes[" + std::to_string(i) + "]: " + error;
        return false;
      }
    }
  }
  return true;
}

bool ReadTracks(const nlohmann::json& document, SoundRecipe& recipe, std::string& error) {
  if (!document.contains("tracks")) return true;
  // Starting from 0 makes a missing "bpm" fail the same test as one that is not above 0; ReadTrack
  // divides by it.
  float bpm = 0;
  if (!document["tracks"].is_array() || !ReadNumber(document, "bpm", bpm, error) || bpm <= 0) {
    // A "bpm" of the wrong type has already left its own message, which is kept.
    if (error.empty()) error = "\"tracks\" need a list of tracks and a \"bpm\" above 0";
    return false;
  }
  for (size_t i = 0; i < document["tracks"].size(); ++i) {
    if (!ReadTrack(document["tracks"][i], bpm, recipe.voices, error)) {
      error = "tracks[" + std::to_string(i) + "]: " + error;
      return false;
    }
  }
  return true;
}

}  // namespace

// Works out the note's MIDI number and from it the pitch in equal temperament; `hz` is written
// only on success.
bool NoteFrequency(const std::string& name, float& hz) {
  static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G above C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return false;
  int semitone = kSemitones[name[0] - 'A'];
  size_t at = 1;
  // The sign may carry the semitone to -1 or 12, which the sum below turns into the neighbouring
  // octave: "Cb4" comes out as B3.
  if (name[at] == '#' || name[at] == 'b') semitone += name[at++] == '#' ? 1 : -1;
  // Exactly one digit from 0 to 8 must remain. The length is tested first, so "C#" fails before a
  // digit is looked for.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return false;
  // "A4" gives 12 * 5 + 9 = 69, hence 440 Hz; "F#3" gives 12 * 4 + 6 = 54, 15 semitones lower,
  // about 185 Hz.
  const int midi = 12 * (name[at] - '0' + 1) + semitone;
  hz = 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
  return true;
}

bool ReadRecipe(const nlohmann::json& document, SoundRecipe& recipe, std::string& error) {
  // "voices" is required even when the recipe is all tracks; it may then be an empty list.
  if (!document.is_object() || !document.contains("voices") || !document["voices"].is_array()) {
    error = "a recipe is {\"length\": seconds, \"voices\": [...]}";
    return false;
  }
  // ReadNumber fills floats only, so these two whole numbers go through floats that start at the
  // recipe's own values.
  float sampleRate = static_cast<float>(recipe.sampleRate), seed = static_cast<float>(recipe.seed);
  if (!ReadNumber(document, "sampleRate", sampleRate, error) ||
      !ReadNumber(document, "length", recipe.length, error) ||
      !ReadNumber(document, "gain", recipe.gain, error) || !ReadNumber(document, "seed", seed, error) ||
      !ReadNumber(document, "loopBlend", recipe.loopBlend, error)) {
    return false;
  }
  recipe.sampleRate = static_cast<int>(sampleRate);
  recipe.seed = static_cast<unsigned>(seed);
  recipe.loop = document.value("loop", false);
  // These limits also bound the mix: 120 seconds at 48000 samples a second is 5,760,000 samples.
  if (recipe.sampleRate < 8000 || recipe.sampleRate > 48000 || recipe.length <= 0 ||
      recipe.length > SoundRecipe::kMaxLength || recipe.loopBlend < 0) {
    error =
        "\"sampleRate\" must be 8000 to 48000, \"length\" above 0 and at most 120 seconds and "
        "\"loopBlend\" 0 or more";
    return false;
  }
  for (size_t i = 0; i < document["voices"].size(); ++i) {
    // A new voice each time, so that no field carries over from the one before.
    SynthVoice voice;
    if (!ReadVoice(document["voices"][i], voice, error)) {
      error = "voices[" + std::to_string(i) + "]: " + error;
      return false;
    }
    recipe.voices.push_back(voice);
  }
  return ReadTracks(document, recipe, error);
}
