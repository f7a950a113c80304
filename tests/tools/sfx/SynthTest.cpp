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
  EXPECT_TRUE(ReadRecipe(nlohmann::json::parse(text), recipe, error)) << error;
  return recipe;
}

int Peak(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

TEST(SynthTest, RendersTheLengthAndNormalisesToTheGain) {
  const SoundRecipe recipe = Recipe(R"({"sampleRate": 22050, "length": 0.5, "gain": 0.5,
      "voices": [{"wave": "sine", "duration": 0.4, "frequency": [400, 800], "volume": 0.1}]})");
  const std::vector<int16_t> samples = Synthesise(recipe);
  EXPECT_EQ(samples.size(), 11025u);
  EXPECT_NEAR(Peak(samples), 16384, 2);
  // Nothing sounds after the voice has ended.
  EXPECT_TRUE(std::all_of(samples.begin() + 8900, samples.end(), [](int16_t s) { return s == 0; }));
}

TEST(SynthTest, IsDeterministicIncludingNoise) {
  const char* text = R"({"length": 0.2, "voices": [{"wave": "noise", "duration": 0.2, "lowpassHz": 2000}]})";
  EXPECT_EQ(Synthesise(Recipe(text)), Synthesise(Recipe(text)));
}

TEST(SynthTest, ALoopDropsItsBlendedTailAndJoinsWithoutAJump) {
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
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->frequency(), 16000);
  EXPECT_FLOAT_EQ(clip->length(), 0.25f);
  std::filesystem::remove(path);
}

TEST(SoundRecipeTest, RefusesRecipesThatDoNotFitAndNamesTheField) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"length": 1})", "a recipe is"},
      {R"({"length": 0, "voices": []})", "\"length\" above 0"},
      {R"({"length": "long", "voices": []})", "\"length\" must be a number"},
      {R"({"voices": [{"wave": "organ"}]})", "voices[0]: \"wave\" must be one of"},
      {R"({"voices": [{}, {"frequency": [100]}]})", "voices[1]: \"frequency\" must be"},
      {R"({"voices": [{"frequency": -5}]})", "\"frequency\" must be above 0"},
      {R"({"voices": [{"volme": 1}]})", "unknown voice field \"volme\""}};
  for (const auto& [text, expected] : cases) {
    SoundRecipe recipe;
    std::string error;
    EXPECT_FALSE(ReadRecipe(nlohmann::json::parse(text), recipe, error)) << text;
    EXPECT_NE(error.find(expected), std::string::npos) << text << " gave: " << error;
  }
}

}  // namespace
