/*
 * Tests clip playback on a pen built from files that the fixture writes: a one-second clip that
 * changes scale, activity, tint and level, and a looping half-second turn. The pen carries both an
 * Animation, which plays clips on request, and an Animator, which starts a default clip and
 * answers triggers. The timing tests switch one of them off so that the other alone drives the
 * pen, then step the clock by known amounts and compare values. The last tests load malformed
 * clips and check the errors.
 */
#include "engine/animation/Animation.h"

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/serialize/Template.h"
#include "engine/serialize/TypeRegistry.h"
#include "tests/support/ContentFixture.h"

namespace Engine::Testing {
namespace {

class Glow final : public ComponentOf<Glow> {
 public:
  Color tint = kWhite;
  float level = 0;
};

// Covers blended curves, a switch and a stepped number, on the object itself and on a child found
// by path. At 0.25 s the scale is 1.5, Tip has just become active, its tint is a quarter of the
// way to white and its level is still 0.
const char* const kColorChange = R"({"name": "ColorChange", "length": 1, "curves": [
  {"property": "scale", "keys": [[0, [1, 1, 1]], [0.5, [2, 2, 2]], [1, [1, 1, 1]]]},
  {"path": "Tip", "property": "active", "keys": [[0, false], [0.25, true]]},
  {"path": "Tip", "property": "Glow.tint", "keys": [[0, "#000000"], [1, "#FFFFFF"]]},
  {"path": "Tip", "property": "Glow.level", "interpolation": "Step", "keys": [[0, 0], [0.5, 1]]}]})";

class AnimationTest : public ContentFixture {
 protected:
  AnimationTest() {
    // The template below names Glow and its curves name these fields, so the type is registered
    // before anything is loaded.
    TypeRegistry::Global().Component<Glow>("Glow").Field("tint", &Glow::tint).Field("level", &Glow::level);
    WriteFile("Pens/ColorChange.anim.json", kColorChange);
    // This file gives no name of its own; the tests expect the clip to be called "Spin", the last
    // part of its path.
    WriteFile("Pens/Spin.anim.json", R"({"length": 0.5, "loop": true, "curves": [
        {"property": "rotation", "keys": [[0, [0, 0, 0]], [0.5, [0, 180, 0]]]}]})");
    WriteFile("Pens/Pen.template.json", R"({"objects": [{"name": "Pen", "components": [
        {"type": "Animation", "clips": ["Pens/ColorChange", "Pens/Spin"]},
        {"type": "Animator", "defaultClip": "Pens/Spin",
         "triggers": [{"name": "Spawn", "clip": "Pens/ColorChange"}]}],
      "children": [{"name": "Tip", "components": [{"type": "Glow"}]}]}]})");
  }

  GameObject& Pen() {
    const auto pen = assets().Load<Template>("Pens/Pen");
    EXPECT_TRUE(pen) << ::testing::PrintToString(LogLines(LogLevel::Error));
    return *pen->Instantiate(scene());
  }
};

TEST_F(AnimationTest, PlaysAClipByNameFromItsStartInGameTime) {
  GameObject& pen = Pen();
  Animation& animation = *pen.GetComponent<Animation>();
  // The Animator would otherwise play its default clip on the same pen.
  pen.GetComponent<Animator>()->SetEnabled(false);
  GameObject& tip = pen.transform().Find("Tip")->gameObject();
  EXPECT_FLOAT_EQ(animation.ClipLength("ColorChange"), 1.0f);
  ASSERT_TRUE(animation.Play("ColorChange"));
  // Checked before any step: Play applies the keys at time 0 at once, and Tip's first key is
  // false.
  EXPECT_FALSE(tip.activeSelf());
  Step(0.25f);
  EXPECT_TRUE(animation.IsPlaying("ColorChange"));
  EXPECT_NEAR(pen.transform().localScale.x, 1.5f, 1e-4f);
  EXPECT_TRUE(tip.activeSelf());
  EXPECT_NEAR(tip.GetComponent<Glow>()->tint.g, 0.25f, 1e-4f);
  EXPECT_EQ(tip.GetComponent<Glow>()->level, 0.0f);
  // Now at 0.75 s, past the key at 0.5, so the stepped level has jumped to 1 with no values
  // between.
  Step(0.5f);
  EXPECT_EQ(tip.GetComponent<Glow>()->level, 1.0f);
  // This carries the time to 1.25 s, beyond the clip's length of 1. The clip stops and leaves the
  // values of its last keys.
  Step(0.5f);
  EXPECT_FALSE(animation.isPlaying());
  EXPECT_NEAR(pen.transform().localScale.x, 1.0f, 1e-4f);
  EXPECT_EQ(tip.GetComponent<Glow>()->tint, kWhite);
}

TEST_F(AnimationTest, PlayRestartsStopHoldsAndAStoppedClockFreezes) {
  GameObject& pen = Pen();
  pen.GetComponent<Animator>()->SetEnabled(false);
  Animation& animation = *pen.GetComponent<Animation>();
  animation.Play("ColorChange");
  Step(0.4f);
  // At 0.4 s the scale was 1.8; playing the same clip again takes it straight back to 1.
  animation.Play("ColorChange");
  EXPECT_NEAR(pen.transform().localScale.x, 1.0f, 1e-4f);
  Time::SetTimeScale(0);
  // Five steps of 0.3 s would outlast the clip if the time scale of 0 did not hold it at its
  // start.
  Step(0.3f, 5);
  EXPECT_TRUE(animation.isPlaying());
  EXPECT_NEAR(pen.transform().localScale.x, 1.0f, 1e-4f);
  Time::SetTimeScale(1);
  Step(0.25f);
  animation.Stop();
  // Had the clip gone on, it would now be at 0.5 s with a scale of 2; Stop leaves the 1.5 reached
  // at 0.25 s.
  Step(0.25f);
  EXPECT_FALSE(animation.isPlaying());
  EXPECT_NEAR(pen.transform().localScale.x, 1.5f, 1e-4f);
}

TEST_F(AnimationTest, AnUnknownClipOrTriggerIsAWarningThatNamesIt) {
  GameObject& pen = Pen();
  EXPECT_FALSE(pen.GetComponent<Animation>()->Play("Dance"));
  EXPECT_FALSE(pen.GetComponent<Animator>()->SetTrigger("Clicked_4"));
  EXPECT_TRUE(Logged(LogLevel::Warning,
                     "The animation of 'Pen(Clone)' has no clip named 'Dance': add it to its clips"));
  EXPECT_TRUE(Logged(LogLevel::Warning,
                     "The animator of 'Pen(Clone)' has no trigger 'Clicked_4': add it to its triggers"));
}

TEST_F(AnimationTest, ATriggerPlaysItsClipAndTheDefaultLoopComesBack) {
  GameObject& pen = Pen();
  pen.GetComponent<Animation>()->SetEnabled(false);
  Animator& animator = *pen.GetComponent<Animator>();
  ASSERT_NE(animator.currentClip(), nullptr);
  EXPECT_EQ(animator.currentClip()->clipName, "Spin");
  // Longer than the half-second clip, so a clip that did not loop would have ended.
  Step(0.6f);
  EXPECT_EQ(animator.currentClip()->clipName, "Spin");  // it loops
  ASSERT_TRUE(animator.SetTrigger("Spawn"));
  EXPECT_EQ(animator.currentClip()->clipName, "ColorChange");
  Step(0.5f, 2);
  // The two steps before add up to the triggered clip's full second; this small one takes it
  // clearly past the end, whatever the rounding.
  Step(0.01f);
  EXPECT_EQ(animator.currentClip()->clipName, "Spin");
}

TEST_F(AnimationTest, ABrokenClipIsRefusedWithItsFileAndCurve) {
  // Three faults in one file: an unknown property, a scale with two numbers, and a key at 0.2
  // after one at 0.5. All three are expected in the log, so checking must go on after the first.
  WriteFile("Bad.anim.json", R"({"length": 1, "curves": [
      {"property": "colour", "keys": [[0, 1]]},
      {"property": "scale", "keys": [[0, [1, 1]], [0.5, [1, 1, 1]], [0.2, [1, 1, 1]]]}]})");
  EXPECT_FALSE(assets().Load<AnimationClip>("Bad"));
  EXPECT_TRUE(ErrorMentions("Bad.anim.json: curves[0]: unknown property 'colour'"));
  EXPECT_TRUE(ErrorMentions("Bad.anim.json: curves[1].keys[0]: 'scale' takes 3 number(s)"));
  EXPECT_TRUE(ErrorMentions("Bad.anim.json: curves[1].keys[2]: keys must be in time order"));
}

TEST_F(AnimationTest, KeysPastAFloatsRangeAreRefused) {
  // 1e300 is valid JSON and fits a double, but a float ends near 3.4e38. It stands once as a key's
  // time and once as a value, and each place has its own error.
  WriteFile("Huge.anim.json", R"({"length": 1, "curves": [
      {"property": "scale", "keys": [[1e300, [1, 1, 1]]]},
      {"property": "active", "keys": [[0, -1e300]]}]})");
  EXPECT_FALSE(assets().Load<AnimationClip>("Huge"));
  EXPECT_TRUE(ErrorMentions("Huge.anim.json: .curves[0].keys[0]: a key is [time, value]"))
      << ::testing::PrintToString(LogLines(LogLevel::Error));
  EXPECT_TRUE(ErrorMentions("Huge.anim.json: .curves[1].keys[0]: the number is out"));
}

}  // namespace
}  // namespace Engine::Testing
