#include "tools/sfx/VorbisWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundStream.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<int16_t> Tone(int frequency, double seconds) {
  std::vector<int16_t> samples(static_cast<size_t>(frequency * seconds));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / frequency;
    samples[i] =
        static_cast<int16_t>(12000 * std::sin(2 * kPi * 440 * t) * (0.6 + 0.4 * std::sin(2 * kPi * 0.5 * t)));
  }
  return samples;
}

// The root of the mean squared difference, over the louder signal's peak: 0 for the same samples.
double Difference(const std::vector<int16_t>& a, const std::vector<int16_t>& b) {
  double sum = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) sum += std::pow(a[i] - b[i], 2.0);
  return std::sqrt(sum / static_cast<double>(std::max<size_t>(1, a.size()))) / 12000.0;
}

// A short sound comes back whole, in place and at its length: an encoder's or decoder's delay would
// shift every sample and show as a large difference.
TEST(VorbisWriterTest, AShortSoundIsHeldWholeInPlaceAndAtItsLength) {
  Engine::Testing::TempFolder folder("vorbis");
  const std::vector<int16_t> tone = Tone(16000, 1.0);
  ASSERT_TRUE(WriteVorbis(folder.path() / "Tone.ogg", tone, 16000));
  std::string error;
  const auto clip = Engine::AudioClip::FromVorbisFile(folder.path() / "Tone.ogg", error);
  ASSERT_TRUE(clip) << error;
  EXPECT_FALSE(clip->streamed());
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), 16000);
  EXPECT_EQ(clip->sampleCount(), 16000);
  EXPECT_LT(Difference(clip->samples(), tone), 0.02);
}

// The music is a long sound: the game finds it by name as Sounds/Music.ogg, streams it, and a read
// that starts anywhere (a loop's restart, a stall) gives the samples a read from the start gives there.
TEST(VorbisWriterTest, ALongSoundIsFoundByNameAndStreamedFromAnyFrame) {
  Engine::Testing::TempFolder folder("vorbis");
  const std::vector<int16_t> tone = Tone(8000, 12.0);
  std::filesystem::create_directories(folder.path() / "Sounds");
  ASSERT_TRUE(WriteVorbis(folder.path() / "Sounds/Music.ogg", tone, 8000));
  Engine::AssetDatabase assets(folder.path());
  const auto clip = assets.Load<Engine::AudioClip>("Sounds/Music");
  ASSERT_TRUE(clip);
  ASSERT_TRUE(clip->streamed());
  EXPECT_EQ(clip->sampleCount(), static_cast<int>(tone.size()));
  Engine::SoundStream& stream = *clip->stream();
  std::vector<int16_t> whole, part;
  ASSERT_EQ(stream.Read(0, static_cast<int>(tone.size()), whole), static_cast<int>(tone.size()));
  EXPECT_LT(Difference(whole, tone), 0.02);
  for (const int64_t start : {int64_t{50000}, int64_t{1234}, int64_t{0}, int64_t{95000}}) {
    ASSERT_EQ(stream.Read(start, 800, part), 800) << "from " << start;
    const std::vector<int16_t> expected(whole.begin() + start, whole.begin() + start + 800);
    EXPECT_LT(Difference(part, expected), 0.001) << "from " << start;
  }
  EXPECT_EQ(stream.Read(static_cast<int64_t>(tone.size()) - 100, 500, part), 100) << "the end of the sound";
  EXPECT_EQ(stream.Read(static_cast<int64_t>(tone.size()), 500, part), 0);
}

TEST(VorbisWriterTest, AFileThatIsNotVorbisIsRefusedWithAReason) {
  Engine::Testing::TempFolder folder("vorbis");
  std::ofstream(folder.path() / "Broken.ogg") << "OggS but not really";
  std::string error;
  EXPECT_FALSE(Engine::AudioClip::FromVorbisFile(folder.path() / "Broken.ogg", error));
  EXPECT_NE(error.find("Ogg Vorbis"), std::string::npos) << error;
}

}  // namespace
