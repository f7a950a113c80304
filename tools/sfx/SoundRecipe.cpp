#include "tools/sfx/SoundRecipe.h"

#include <algorithm>
#include <map>

namespace {

const std::map<std::string, Waveform> kWaves = {{"sine", Waveform::Sine},
                                                {"triangle", Waveform::Triangle},
                                                {"square", Waveform::Square},
                                                {"saw", Waveform::Saw},
                                                {"noise", Waveform::Noise}};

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
    out.fromHz = out.toHz = pitch.get<float>();
  } else if (pitch.is_array() && pitch.size() == 2 && pitch[0].is_number() && pitch[1].is_number()) {
    out.fromHz = pitch[0].get<float>();
    out.toHz = pitch[1].get<float>();
  } else {
    error = "\"frequency\" must be a number or [from, to]";
    return false;
  }
  if (out.fromHz <= 0 || out.toHz <= 0) error = "\"frequency\" must be above 0";
  return error.empty();
}

bool ReadVoice(const nlohmann::json& voice, SynthVoice& out, std::string& error) {
  if (!voice.is_object()) {
    error = "a voice must be an object";
    return false;
  }
  for (const auto& [key, value] : voice.items()) {
    static const char* const known[] = {"wave",         "start",     "duration", "frequency",
                                        "volume",       "attack",    "decay",    "tremoloHz",
                                        "tremoloDepth", "lowpassHz", "harmonics"};
    if (std::find(std::begin(known), std::end(known), key) == std::end(known)) {
      error = "unknown voice field \"" + key + "\"";
      return false;
    }
  }
  if (voice.contains("wave")) {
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
    out.harmonics.clear();
    for (const auto& level : voice["harmonics"])
      out.harmonics.push_back(level.is_number() ? level.get<float>() : 0);
  }
  return ReadPitch(voice, out, error) && ReadNumber(voice, "start", out.start, error) &&
         ReadNumber(voice, "duration", out.duration, error) &&
         ReadNumber(voice, "volume", out.volume, error) && ReadNumber(voice, "attack", out.attack, error) &&
         ReadNumber(voice, "decay", out.decay, error) &&
         ReadNumber(voice, "tremoloHz", out.tremoloHz, error) &&
         ReadNumber(voice, "tremoloDepth", out.tremoloDepth, error) &&
         ReadNumber(voice, "lowpassHz", out.lowpassHz, error);
}

}  // namespace

bool ReadRecipe(const nlohmann::json& document, SoundRecipe& recipe, std::string& error) {
  if (!document.is_object() || !document.contains("voices") || !document["voices"].is_array()) {
    error = "a recipe is {\"length\": seconds, \"voices\": [...]}";
    return false;
  }
  float sampleRate = static_cast<float>(recipe.sampleRate), seed = static_cast<float>(recipe.seed);
  if (!ReadNumber(document, "sampleRate", sampleRate, error) ||
      !ReadNumber(document, "length", recipe.length, error) ||
      !ReadNumber(document, "gain", recipe.gain, error) || !ReadNumber(document, "seed", seed, error)) {
    return false;
  }
  recipe.sampleRate = static_cast<int>(sampleRate);
  recipe.seed = static_cast<unsigned>(seed);
  recipe.loop = document.value("loop", false);
  if (recipe.sampleRate < 8000 || recipe.sampleRate > 48000 || recipe.length <= 0 || recipe.length > 10) {
    error = "\"sampleRate\" must be 8000 to 48000 and \"length\" above 0 and at most 10 seconds";
    return false;
  }
  for (size_t i = 0; i < document["voices"].size(); ++i) {
    SynthVoice voice;
    if (!ReadVoice(document["voices"][i], voice, error)) {
      error = "voices[" + std::to_string(i) + "]: " + error;
      return false;
    }
    recipe.voices.push_back(voice);
  }
  return true;
}
