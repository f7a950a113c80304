/*
 * Checks how a currency bar puts numbers on its label, at once or as a count over time. The
 * fixture builds one bar with a label, and the tests advance the clock frame by frame and read the
 * text, scale and colour that result. CountTo spends one frame on starting the count, so the times
 * in the tests run from the end of that frame.
 */
#include "kit/casual/currency/KeloCurrencyBar.h"

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace KeloCasualGameKit::Testing {
namespace {

constexpr float kFrame = 1.0f / 64;  // a power of two, so that frame times add up exactly
// The label's own colour, unlike the green and red of a count, so a test can see that it comes
// back afterwards.
const Engine::Color kInk(0.2f, 0.2f, 0.25f, 1);

class KeloCurrencyBarTest : public Engine::Testing::EngineFixture {
 protected:
  KeloCurrencyBarTest() {
    // Lets numberTXT be set before the bar is brought to life at the end of the constructor.
    Engine::Scene::ConstructionScope building(scene());
    Engine::GameObject* object = scene().CreateObject("Bar");
    object->AddComponent<Engine::RectTransform>();
    label = scene().CreateObject("Number", &object->transform())->AddComponent<Engine::Text>();
    label->color = kInk;
    bar = object->AddComponent<KeloCurrencyBar>();
    bar->numberTXT = label;
  }
  std::string Shown() const { return label->text; }
  float Scale() const { return label->transform().localScale.x; }
  // Starts a count of one second at once: it begins in the next frame, which is returned to.
  void CountTo(int number) {
    // Animated, with no wait and a duration of one second, which is 64 frames of kFrame.
    bar->SetNumber(number, true, 0, 1);
    Step(kFrame);
  }

  Engine::Text* label = nullptr;
  KeloCurrencyBar* bar = nullptr;
};

TEST_F(KeloCurrencyBarTest, ACountFrom10To20Shows15AtHalfTimeWithTheLabelSwollenAndGreen) {
  bar->SetNumber(10);
  CountTo(20);
  EXPECT_EQ(Shown(), "10");
  // The frame that starts the count leaves the scale at exactly 1; swelling shows from the frames
  // after it.
  EXPECT_EQ(Scale(), 1);
  Step(kFrame, 6);  // 0.09 s: swelling
  EXPECT_GT(Scale(), 1);
  EXPECT_LT(Scale(), 1.2f);
  Step(kFrame, 10);  // 0.25 s
  EXPECT_FLOAT_EQ(Scale(), 1.2f);
  EXPECT_EQ(label->color, Engine::Color(0, 1, 0, 1));
  Step(kFrame, 16);  // 0.5 s
  EXPECT_EQ(Shown(), "15");
  EXPECT_FLOAT_EQ(Scale(), 1.2f);
  Step(kFrame, 16);  // 0.75 s
  EXPECT_EQ(label->color, Engine::Color(0, 1, 0, 1));
  Step(kFrame, 8);  // 0.875 s: shrinking back
  EXPECT_LT(Scale(), 1.2f);
  EXPECT_GT(Scale(), 1);
  Step(kFrame, 8);  // 1 s
  EXPECT_EQ(Shown(), "20");
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(label->color, kInk);
  EXPECT_FALSE(bar->IsCounting());
}

TEST_F(KeloCurrencyBarTest, AFallingCountTurnsRedAndCountsDown) {
  bar->SetNumber(300);
  CountTo(200);
  Step(kFrame, 16);
  EXPECT_EQ(label->color, Engine::Color(1, 0, 0, 1));
  Step(kFrame, 16);
  EXPECT_EQ(Shown(), "250");
}

TEST_F(KeloCurrencyBarTest, ANewCountStopsTheRunningOneAndStartsFromTheNumberOnTheLabel) {
  bar->SetNumber(0);
  CountTo(100);
  Step(kFrame, 32);
  EXPECT_EQ(Shown(), "50");
  CountTo(200);
  EXPECT_EQ(Shown(), "50");
  // Half of the way from 50 to 200 is 50 + 150 / 2 = 125. Had the count started from the old
  // target of 100, the label would show 150.
  Step(kFrame, 32);
  EXPECT_EQ(Shown(), "125");
  Step(kFrame, 40);
  EXPECT_EQ(Shown(), "200");
}

TEST_F(KeloCurrencyBarTest, ANumberSetAtOnceDuringACountShowsButTheCountEndsOnItsOwnNumber) {
  bar->SetNumber(0);
  CountTo(100);
  Step(kFrame, 16);
  // Setting a number at once does not stop the running count, which overwrites the 7 in later
  // frames.
  bar->SetNumber(7);
  EXPECT_EQ(Shown(), "7");
  EXPECT_EQ(bar->curNumber, 7);
  // 16 + 56 = 72 frames, past the 64 that the count takes.
  Step(kFrame, 56);
  EXPECT_EQ(Shown(), "100");
}

TEST_F(KeloCurrencyBarTest, TheCountWaitsItsStartAfterBeforeReadingTheLabel) {
  bar->SetNumber(10);
  bar->SetNumber(20, true, 0.5f, 1);
  Step(kFrame, 16);
  bar->SetNumber(0);  // what the label shows when the wait ends is where the count starts
  // 34 frames are 0.53 s, just past the wait of 0.5 s, so the count has hardly left 0.
  Step(kFrame, 18);
  EXPECT_EQ(Shown(), "0");
  // Half a second into the count from 0 to 20 the label shows 10; a count from the earlier 10
  // would show 15.
  Step(kFrame, 32);
  EXPECT_EQ(Shown(), "10");
}

TEST_F(KeloCurrencyBarTest, AnInactiveBarShowsTheNumberAtOnce) {
  bar->gameObject().SetActive(false);
  bar->SetNumber(42, true, 0, 1);
  EXPECT_EQ(Shown(), "42");
}

TEST_F(KeloCurrencyBarTest, ABarWithoutALabelKeepsItsNumberAndSaysWhatToSet) {
  bar->numberTXT = nullptr;
  bar->SetNumber(3);
  // The second call checks that the missing label is reported once, not on each number.
  bar->SetNumber(4);
  EXPECT_EQ(bar->curNumber, 4);
  EXPECT_EQ(LogLines(Engine::LogLevel::Error).size(), 1u);
  EXPECT_TRUE(ErrorMentions("has no numberTXT"));
}

}  // namespace
}  // namespace KeloCasualGameKit::Testing
