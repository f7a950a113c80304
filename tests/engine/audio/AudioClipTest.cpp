/*
 * Checks how WAV bytes become an AudioClip, first from memory through FromWav and then from files
 * loaded by name through the fixture's assets. The in-memory tests need only generated bytes,
 * while the asset tests write a file first and load it afterwards. Short files are compared
 * through samples(), long ones through stream()->Read, using a ramp whose value at any index can
 * be computed again. Failures are judged by the error text or the log.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "tests/engine/audio/AudioTestClips.h"
#include "tests/support/ContentFixture.h"

namespace Engine::Testing {
namespace {

struct WavCase {
  const char* title;
  int channels;
  int bits;
  int frequency;
  int frames;
  float length;
};

class WavTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavTest, ReadsThePcmFormatsAndTheirLength) {
  const WavCase& wav = GetParam();
  std::string error;
  const auto clip = AudioClip::FromWav(WavBytes(wav.channels, wav.bits, wav.frequency, wav.frames), error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->channels(), wav.channels);
  EXPECT_EQ(clip->frequency(), wav.frequency);
  EXPECT_EQ(clip->sampleCount(), wav.frames);
  EXPECT_FLOAT_EQ(clip->length(), wav.length);
  // 8-bit silence (128) and 16-bit silence (0) both become 0.
  EXPECT_EQ(clip->samples().front(), 0);
}

// Length is frames divided by frequency, whatever the channel count: 11025 / 22050 gives 0.5 s,
// and 44100 stereo frames at 44100 Hz last 1 s. The titles become part of the test names, so they
// must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Formats, WavTest,
                         ::testing::Values(WavCase{"Mono16", 1, 16, 22050, 11025, 0.5f},
                                           WavCase{"Stereo16", 2, 16, 44100, 44100, 1.0f},
                                           WavCase{"Mono8", 1, 8, 8000, 2000, 0.25f}),
                         [](const auto& info) { return std::string(info.param.title); });

TEST(WavFaultTest, RefusesWhatIsNotAPlayableWav) {
  std::string compressed = WavBytes(1, 16, 8000, 10);
  compressed[20] = 3;  // the format tag: IEEE float
  std::string threeChannels = WavBytes(1, 16, 8000, 10);
  // Low byte of the channel count, which follows the two-byte format tag.
  threeChannels[22] = 3;
  // The header takes 44 bytes, so only 16 of the 200 sample bytes it promises are left.
  std::string truncated = WavBytes(1, 16, 8000, 100).substr(0, 60);
  const std::pair<std::string, std::string> cases[] = {{"hello", "not a WAV file"},
                                                       {compressed, "only uncompressed PCM"},
                                                       {threeChannels, "mono or stereo"},
                                                       {truncated, "no complete data chunk"}};
  for (const auto& [bytes, expected] : cases) {
    std::string error;
    EXPECT_FALSE(AudioClip::FromWav(bytes, error));
    EXPECT_NE(error.find(expected), std::string::npos) << error;
  }
}

class AudioClipAssetTest : public ContentFixture {};

TEST_F(AudioClipAssetTest, LoadsByNameAndReportsABrokenFile) {
  WriteFile("Sounds/Pop.wav", WavBytes(1, 16, 22050, 2205));
  // Twelve bytes that carry both RIFF marks but no chunk after them.
  WriteFile("Sounds/Broken.wav", "RIFF....WAVE");
  const auto pop = assets().Load<AudioClip>("Sounds/Pop");
  ASSERT_TRUE(pop);
  EXPECT_EQ(pop->name(), "Sounds/Pop");
  EXPECT_FLOAT_EQ(pop->length(), 0.1f);
  EXPECT_FALSE(assets().Load<AudioClip>("Sounds/Broken"));
  EXPECT_TRUE(ErrorMentions("Broken.wav cannot be used"));
}

// A long file is read as it plays: the clip holds none of its samples, and a read anywhere gives the
// file's own samples. A file just under the limit is held whole.
TEST_F(AudioClipAssetTest, ALongFileIsStreamedAndReadsTheFilesSamplesFromAnyFrame) {
  // At 1000 frames a second these last 12 s and 9 s, one on either side of the streaming limit.
  const int frequency = 1000, longFrames = 12000, shortFrames = 9000;
  WriteFile("Sounds/Music.wav", RampWavBytes(2, frequency, longFrames));
  WriteFile("Sounds/Jingle.wav", RampWavBytes(2, frequency, shortFrames));
  const auto music = assets().Load<AudioClip>("Sounds/Music");
  ASSERT_TRUE(music);
  ASSERT_TRUE(music->streamed());
  EXPECT_TRUE(music->samples().empty());
  EXPECT_EQ(music->channels(), 2);
  EXPECT_EQ(music->sampleCount(), longFrames);
  EXPECT_FLOAT_EQ(music->length(), 12.0f);

  std::vector<int16_t> read;
  // Start, middle and exact end of the file. The last read begins at sample 23400, past the point
  // where the ramp wraps at 20011.
  const std::pair<int64_t, int> cases[] = {{0, 500}, {7321, 1000}, {longFrames - 300, 300}};
  for (const auto& [start, frames] : cases) {
    ASSERT_EQ(music->stream()->Read(start, frames, read), frames) << "from " << start;
    // Read counts in frames but fills interleaved samples, hence the doubled start. The odd step
    // of 97 makes the checks alternate between left and right.
    for (int i = 0; i < 2 * frames; i += 97)
      ASSERT_EQ(read[static_cast<size_t>(i)], RampSample(2 * start + i));
  }
  // Only 100 frames are left, so the read comes back short instead of failing.
  EXPECT_EQ(music->stream()->Read(longFrames - 100, 500, read), 100) << "the end of the file";
  EXPECT_EQ(music->stream()->Read(longFrames, 500, read), 0);

  const auto jingle = assets().Load<AudioClip>("Sounds/Jingle");
  ASSERT_TRUE(jingle);
  EXPECT_FALSE(jingle->streamed());
  ASSERT_EQ(jingle->samples().size(), static_cast<size_t>(2 * shortFrames));
  EXPECT_EQ(jingle->samples()[12345], RampSample(12345));
}

TEST_F(AudioClipAssetTest, AStreamedFileThatGoesAwayFallsSilentWithOneError) {
  // Streamed at 22000 bytes, though the 36000-byte jingle above is held whole: the limit does not
  // go by file size.
  WriteFile("Sounds/Music.wav", RampWavBytes(1, 1000, 11000));
  const auto music = assets().Load<AudioClip>("Sounds/Music");
  ASSERT_TRUE(music && music->streamed());
  // The clip is already loaded with its old length. 2000 bytes leave 978 frames, so both reads
  // below start beyond what remains.
  std::filesystem::resize_file(contentFolder() / "Sounds/Music.wav", 2000);
  std::vector<int16_t> read;
  EXPECT_EQ(music->stream()->Read(5000, 100, read), 0);
  EXPECT_EQ(music->stream()->Read(6000, 100, read), 0);
  // Two reads failed, yet the error is logged once, so playback does not flood the log.
  EXPECT_EQ(LogLines(LogLevel::Error).size(), 1u);
  EXPECT_TRUE(ErrorMentions("can no longer be read"));
}

}  // namespace
}  // namespace Engine::Testing
