/*
 * Checks that a typewriter puts its text on a label letter by letter at the set pace, with a click
 * for each frame that types. Make builds the label, the typewriter and a sound player, and the
 * test then steps time and reads the text. Timing values may still be changed after Make returns,
 * because typing begins only in a later frame. Splitting the text into whole characters is tested
 * directly through Letters.
 */
#include "kit/casual/text/Typewriter.h"

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/UiSoundPlayer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SilentClip.h"

namespace KeloCasualGameKit::Testing {
namespace {

constexpr float kFrame = 1.0f / 64;  // a power of two, so that frame times add up exactly

class TypewriterTest : public Engine::Testing::EngineFixture {
 protected:
  // A label showing "Before" with a typewriter that has not started yet.
  Typewriter& Make(const std::string& text, bool playOnStart = true) {
    sounds = scene().CreateObject("UiSounds")->AddComponent<UiSoundPlayer>();
    // Keeps the typewriter from starting until its text, playOnStart and sound are set.
    Engine::Scene::ConstructionScope building(scene());
    Engine::GameObject* object = scene().CreateObject("Label");
    object->AddComponent<Engine::RectTransform>();
    label = object->AddComponent<Engine::Text>();
    label->text = "Before";
    writer = object->AddComponent<Typewriter>();
    writer->textToType = text;
    writer->playOnStart = playOnStart;
    // The silent clip lasts long enough for clicks to overlap, so playingCount can add up those of
    // successive letters.
    writer->clickSFX = Engine::Testing::SilentClip(1);
    return *writer;
  }

  UiSoundPlayer* sounds = nullptr;
  Engine::Text* label = nullptr;
  Typewriter* writer = nullptr;
};

TEST_F(TypewriterTest, AnEmptyTextTypesNothingAndLeavesTheLabel) {
  Make("");
  Step(kFrame, 10);
  EXPECT_EQ(label->text, "Before");
  EXPECT_EQ(sounds->playingCount(), 0);
  EXPECT_FALSE(writer->IsTyping());
}

TEST_F(TypewriterTest, FortyLettersTakeOneSecondAtSixtyFramesASecond) {
  Make(std::string(40, 'a'));
  // Steps to the frame of the first letter, at most three, so that the times below are measured
  // from that letter.
  for (int frame = 0; frame < 3 && label->text == "Before"; ++frame) Step(1.0f / 60);
  EXPECT_EQ(label->text, "a");
  std::vector<size_t> typed;
  // 66 frames are 1.1 s, and the length is noted every 0.25 s. The last sample is 40 rather than
  // 41 because the text has run out.
  for (int frame = 1; frame <= 66; ++frame) {
    Step(1.0f / 60);
    if (frame % 15 == 0) typed.push_back(label->text.size());
  }
  // Letter k is due k / 40 s after the first: 0.25 s in, 11 letters, and so on.
  EXPECT_EQ(typed, (std::vector<size_t>{11, 21, 31, 40}));
  EXPECT_FALSE(writer->IsTyping());
}

TEST_F(TypewriterTest, TheLabelKeepsItsTextUntilTheFirstLetterAndEachFrameOfLettersClicks) {
  Typewriter& typewriter = Make("Hi!");
  typewriter.startAfter = 0.5f;
  typewriter.durationBetweenLetters = 0.25f;
  // 30 frames are 0.47 s, before the start at 0.5 s; the 4 frames after them bring it to 0.53 s.
  Step(kFrame, 30);
  EXPECT_EQ(label->text, "Before");
  EXPECT_EQ(sounds->playingCount(), 0);
  Step(kFrame, 4);
  EXPECT_EQ(label->text, "H");
  EXPECT_EQ(sounds->playingCount(), 1);
  Step(kFrame, 16);
  EXPECT_EQ(label->text, "Hi");
  // The first click is still playing when the second letter adds its own.
  EXPECT_EQ(sounds->playingCount(), 2);
  EXPECT_EQ(typewriter.curText, "Hi");
}

TEST_F(TypewriterTest, StartTypingDuringTypingStartsAgainFromTheFirstLetter) {
  Typewriter& typewriter = Make("Hello there", false);
  typewriter.durationBetweenLetters = 0.125f;
  Step(kFrame);
  EXPECT_EQ(label->text, "Before") << "not started by itself";
  typewriter.StartTyping();
  // At 8 frames a letter, 40 frames type the five letters of the first word.
  Step(kFrame, 40);
  EXPECT_EQ(label->text, "Hello");
  typewriter.startAfter = 0.25f;
  typewriter.StartTyping();
  // The typed text is emptied at once, while the label keeps the old letters until the new first
  // one is due.
  EXPECT_EQ(typewriter.curText, "");
  Step(kFrame, 8);
  EXPECT_EQ(label->text, "Hello") << "waiting for the first letter again";
  // 18 frames since the restart are 0.28 s, past the wait of 0.25 s.
  Step(kFrame, 10);
  EXPECT_EQ(label->text, "H");
  Step(kFrame, 8);
  EXPECT_EQ(label->text, "He");
}

TEST_F(TypewriterTest, CharactersOfSeveralBytesAreTypedWhole) {
  // The characters take 1, 2, 1, 3 and 4 bytes in UTF-8. In the broken text, C3 calls for a second
  // byte that 'a' cannot be, and 80 has no leading byte, so each stands alone. That literal is
  // split in two because the hex escape would otherwise take in the 'a' as a further digit.
  EXPECT_EQ(Typewriter::Letters("h\xC3\xA9!\xE2\x86\x92\xF0\x9F\x98\x80"),
            (std::vector<std::string>{"h", "\xC3\xA9", "!", "\xE2\x86\x92", "\xF0\x9F\x98\x80"}));
  // Broken sequences go byte by byte rather than swallowing what follows.
  EXPECT_EQ(Typewriter::Letters("\xC3"
                                "a\x80"),
            (std::vector<std::string>{"\xC3", "a", "\x80"}));
}

TEST_F(TypewriterTest, WithNoGapEverythingIsTypedAtOnce) {
  Typewriter& typewriter = Make("All at once");
  typewriter.durationBetweenLetters = 0;
  // Two frames suffice for all eleven characters, so a gap of 0 means no pause, not one letter per
  // frame.
  Step(kFrame, 2);
  EXPECT_EQ(label->text, "All at once");
}

TEST_F(TypewriterTest, ATypewriterWithoutALabelSaysWhatToSet) {
  auto* lonely = scene().CreateObject("Lonely")->AddComponent<Typewriter>();
  lonely->textToType = "abc";
  // Playing on start needs frames to run before the missing label is noticed and logged.
  Step(kFrame, 4);
  EXPECT_TRUE(ErrorMentions("put it on a Text or set its uiText"));
}

}  // namespace
}  // namespace KeloCasualGameKit::Testing
