/*
 * Checks sound synthesis from the JSON recipe down to the samples, and the refusal of recipes that
 * do not fit. A test parses its recipe text, renders it and measures the result by length, peak,
 * silence or counted zero crossings, so no reference audio is stored. One test also writes a WAV
 * file and reads it back through the engine's own clip loader. The tests share only small helpers
 * and keep no state between them.
 */
#include "tools/sfx/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioClip.h"
#include "tools/sfx/WavWriter.h"

namespace {

SoundRecipe Recipe(const char* text) {
  SoundRecipe recipe;
  std::string error;
  // A refused recipe is reported with its error but does not stop the test, which goes on with
  // whatever was filled in.
  EXPECT_TRUE(ReadRecipe(nlohmann::json::parse(text), recipe, error)) << error;
  return recipe;
}

int Peak(const std::vector<int16_t>& samples) {
  int peak = 0;
  // Widened to int because the magnitude of -32768 does not fit in int16_t. An empty clip peaks at
  // 0.
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

TEST(SynthTest, RendersTheLengthAndNormalisesToTheGain) {
  const SoundRecipe recipe = Recipe(R"({"sampleRate": 22050, "length": 0.5, "gain": 0.5,
      "voices": [{"wave": "sine", "duration": 0.4, "frequency": [400, 800], "volume": 0.1}]})");
  // 0.5 s at 22050 a second is 11025 samples. A gain of 0.5 puts the peak near 16384 although the
  // voice's volume is 0.1, which unscaled would reach only about 3277. The voice ends at sample
  // 0.4 × 22050 = 8820, so the silence is checked from 8900.
  const std::vector<int16_t> samples = Synthesise(recipe);
  EXPECT_EQ(samples.size(), 11025u);
  EXPECT_NEAR(Peak(samples), 16384, 2);
  // Nothing sounds after the voice has ended.
  EXPECT_TRUE(std::all_of(samples.begin() + 8900, samples.end(), [](int16_t s) { return s == 0; }));
}

TEST(SynthTest, IsDeterministicIncludingNoise) {
  const char* text = R"({"length": 0.2, "voices": [{"wave": "noise", "duration": 0.2, "lowpassHz": 2000}]})";
  // The text is parsed and rendered twice from scratch, so noise that carried on from the previous
  // call would differ here.
  EXPECT_EQ(Synthesise(Recipe(text)), Synthesise(Recipe(text)));
}

TEST(SynthTest, ALoopDropsItsBlendedTailAndJoinsWithoutAJump) {
  // 1.05 s would be 21000 samples; the 20000 expected mean that 0.05 s went into the blend, a
  // length this recipe does not set itself.
  const SoundRecipe recipe = Recipe(R"({"sampleRate": 20000, "length": 1.05, "loop": true,
      "voices": [{"wave": "noise", "duration": 1.05, "attack": 0, "lowpassHz": 800}]})");
  const std::vector<int16_t> samples = Synthesise(recipe);
  EXPECT_EQ(samples.size(), 20000u);
  // The last sample flows into the first as neighbouring samples of the low-passed noise do.
  EXPECT_LT(std::abs(samples.back() - samples.front()), 3000);
}

TEST(SynthTest, TheWrittenFileIsAClipTheGameReads) {
  const SoundRecipe recipe = Recipe(R"({"sampleRate": 16000, "length": 0.25,
      "voices": [{"wave": "square", "duration": 0.25, "frequency": 1000}]})");
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "sticker-sfx-test.wav";
  ASSERT_TRUE(WriteWav(path, Synthesise(recipe), recipe.sampleRate));
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  std::string error;
  const auto clip = Engine::AudioClip::FromWav(bytes.str(), error);
  // Stops here on failure, since the lines below dereference the clip.
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->frequency(), 16000);
  EXPECT_FLOAT_EQ(clip->length(), 0.25f);
  std::filesystem::remove(path);
}

TEST(SoundRecipeTest, NoteNamesGiveTheirPitch) {
  // Octave numbers change at C, so C4 lies nine semitones below A4: 440 × 2^(-9/12) = 261.63.
  const std::pair<const char*, float> notes[] = {{"A4", 440},      {"C4", 261.63f}, {"F#3", 185.0f},
                                                 {"Bb2", 116.54f}, {"C0", 16.35f},  {"A8", 7040}};
  for (const auto& [name, expected] : notes) {
    float hz = 0;
    EXPECT_TRUE(NoteFrequency(name, hz)) << name;
    // A semitone is about 6 %, so a tolerance of 0.1 % cannot let a neighbouring note pass.
    EXPECT_NEAR(hz, expected, expected * 1e-3f) << name;
  }
  for (const char* bad : {"H4", "C", "C#", "c4", "C44", "C9", "Cx4", ""}) {
    float hz = 0;
    EXPECT_FALSE(NoteFrequency(bad, hz)) << bad;
  }
}

// Upward crossings of zero per second between two times, in a clip of `rate` samples a second.
float CrossingsPerSecond(const std::vector<int16_t>& samples, int rate, float from, float to) {
  // Each sample is compared with the one before it, hence the start at first + 1. Silence counts
  // 0, as no sample is negative. The caller must keep `to` inside the clip.
  int crossings = 0;
  const auto first = static_cast<size_t>(from * rate), last = static_cast<size_t>(to * rate);
  for (size_t i = first + 1; i < last; ++i) crossings += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
  return static_cast<float>(crossings) / (to - from);
}

// A track's notes play at their beats for their beats, each at its pitch, once per repeat; silence
// lies between them.
TEST(SynthTest, ATrackPlaysItsNotesAtTheirBeatsAndRepeats) {
  // At 120 bpm a beat lasts 0.5 s, so the notes start at 0 s and 1 s and, 4 beats later, at 2 s
  // and 3 s, each for 0.5 s. Reading the recipe turns them into 2 × 2 = 4 plain voices. The
  // windows stay 0.05 s clear of the notes' edges.
  const SoundRecipe recipe = Recipe(R"({"sampleRate": 20000, "length": 4, "bpm": 120,
      "voices": [], "tracks": [{"voice": {"wave": "sine"}, "notes": [[0, 1, "A4"], [2, 1, "A5"]],
      "repeat": 2, "every": 4}]})");
  EXPECT_EQ(recipe.voices.size(), 4u);
  const std::vector<int16_t> samples = Synthesise(recipe);
  EXPECT_NEAR(CrossingsPerSecond(samples, 20000, 0.05f, 0.45f), 440, 10);
  EXPECT_NEAR(CrossingsPerSecond(samples, 20000, 1.05f, 1.45f), 880, 10);
  EXPECT_NEAR(CrossingsPerSecond(samples, 20000, 2.05f, 2.45f), 440, 10) << "the repeat, 4 beats on";
  const auto quiet = [&](float from, float to) {
    return std::all_of(samples.begin() + static_cast<long>(from * 20000),
                       samples.begin() + static_cast<long>(to * 20000), [](int16_t s) { return s == 0; });
  };
  EXPECT_TRUE(quiet(0.55f, 0.95f));
  EXPECT_TRUE(quiet(3.55f, 3.95f));
}

// A loop with nothing blended keeps its length, and a note held past its end is heard at its start.
TEST(SynthTest, ALoopsLastNoteRingsOnIntoItsStart) {
  // The note runs from 1.5 s to 2.5 s in a 2 s loop, so its last 0.5 s must land on the first 0.5
  // s.
  const SoundRecipe recipe = Recipe(R"({"sampleRate": 20000, "length": 2, "loop": true, "loopBlend": 0,
      "voices": [{"wave": "sine", "start": 1.5, "duration": 1, "frequency": 500}]})");
  const std::vector<int16_t> samples = Synthesise(recipe);
  ASSERT_EQ(samples.size(), 40000u);
  EXPECT_NEAR(CrossingsPerSecond(samples, 20000, 0.05f, 0.45f), 500, 10);
  // One crossing in 0.9 s would already give 1.1, so this allows none.
  EXPECT_NEAR(CrossingsPerSecond(samples, 20000, 0.55f, 1.45f), 0, 1);
}

TEST(SoundRecipeTest, RefusesRecipesThatDoNotFitAndNamesTheField) {
  // Each text is paired with a fragment its error must contain. Indices count from 0 and nested
  // places are prefixed, as in "tracks[0]: notes[1]", where the first note is valid and the second
  // lasts 0 beats.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"length": 1})", "a recipe is"},
      {R"({"length": 0, "voices": []})", "\"length\" above 0"},
      {R"({"length": "long", "voices": []})", "\"length\" must be a number"},
      {R"({"voices": [{"wave": "organ"}]})", "voices[0]: \"wave\" must be one of"},
      {R"({"voices": [{}, {"frequency": [100]}]})", "voices[1]: \"frequency\" must be"},
      {R"({"voices": [{"frequency": -5}]})", "\"frequency\" must be above 0"},
      {R"({"voices": [{"volme": 1}]})", "unknown voice field \"volme\""},
      {R"({"length": 200, "voices": []})", "at most 120 seconds"},
      {R"({"voices": [], "tracks": [{"voice": {}, "notes": []}]})", "a \"bpm\" above 0"},
      {R"({"voices": [], "bpm": 60, "tracks": [{"notes": []}]})", "tracks[0]: a track is"},
      {R"({"voices": [], "bpm": 60, "tracks": [{"voice": {"wave": "harp"}, "notes": []}]})",
       "tracks[0]: voice: \"wave\" must be"},
      {R"({"voices": [], "bpm": 60, "tracks": [{"voice": {}, "notes": [[0, 1, "C4"], [1, 0, "D4"]]}]})",
       "tracks[0]: notes[1]: a note is"},
      {R"({"voices": [], "bpm": 60, "tracks": [{"voice": {}, "notes": [[0, 1, ["C4", "H4"]]]}]})",
       "\"\"H4\"\" is not a note name"}};
  for (const auto& [text, expected] : cases) {
    SoundRecipe recipe;
    std::string error;
    EXPECT_FALSE(ReadRecipe(nlohmann::json::parse(text), recipe, error)) << text;
    EXPECT_NE(error.find(expected), std::string::npos) << text << " gave: " << error;
  }
}

}  // namespace
