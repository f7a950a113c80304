#include "game/peeling/PeelingSection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/game/peeling/PeelableSticker.h"
#include "tests/kit/utilities/sound/SFXTesting.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SilentClip.h"

using Engine::vec2;
using Engine::vec3;
using State = PeelingSection::PeelingState;

namespace {

constexpr float kFrame = 1.0f / 60;

// A camera straight above a sticker on its paper, and the peeling section, active on that sticker.
class PeelingSectionTest : public Engine::Testing::EngineFixture {
 protected:
  PeelingSectionTest() {
    const PeelingTesting::PeelingScene built = PeelingTesting::BuildPeelingScene(scene());
    camera = built.camera;
    peeling = built.peeling;
    section = built.section;
    section->OnSectionFinished.AddListener([this] { events.push_back("finished"); });
    section->on75PercentPeeled.AddListener([this] { events.push_back("75%"); });
    sfx = KeloUtilities::Testing::MakeSFXPlayer(scene());
    loop = section->gameObject().AddComponent<Engine::AudioSource>();
    loop->clip = Engine::Testing::SilentClip(1);
    loop->loop = true;
    section->peelingAS = loop;
    section->peelingEndSFX = endClip;
    Step();
    section->ActivateSection(&peeling->gameObject());
  }

  // The pixel under a point of the sticker's plane.
  vec2 Pixel(vec3 world) const { return vec2(camera->WorldToScreenPoint(world)); }
  // Presses at `from` and drags past the threshold towards `towards`, so that the peel starts: one
  // frame sees the press, the next finds the sticker, the third sees the drag.
  void StartPeel(vec3 from, vec3 towards) {
    Press(Pixel(from));
    Step(kFrame, 2);
    Move(Pixel(from + glm::normalize(towards - from) * 0.15f));
    Step();
  }
  // Moves the finger to `to` in `frames` even steps, one frame each.
  void DragTo(vec3 from, vec3 to, int frames, float frame = kFrame) {
    for (int i = 1; i <= frames; ++i) {
      Move(Pixel(from + (to - from) * (static_cast<float>(i) / frames)));
      Step(frame);
    }
  }
  int Count(const std::string& event) const {
    int count = 0;
    for (const std::string& e : events) count += e == event;
    return count;
  }

  // How many times the end sound has played, each at volume 1 and pitch 1.
  int EndSounds() const {
    int count = 0;
    for (const auto& sound : KeloUtilities::Testing::PlayedSounds(*sfx)) {
      if (sound.clip != endClip) continue;
      EXPECT_EQ(sound.volume, 1.0f);
      EXPECT_EQ(sound.pitch, 1.0f);
      ++count;
    }
    return count;
  }

  Engine::Camera* camera = nullptr;
  StickerPeeling* peeling = nullptr;
  PeelingSection* section = nullptr;
  std::vector<std::string> events;
  KeloUtilities::SFXPlayer* sfx = nullptr;
  Engine::AudioSource* loop = nullptr;  // the peel sound
  const std::shared_ptr<Engine::AudioClip> endClip = Engine::Testing::SilentClip(0.3f);
};

// The peel in these tests: pressed 0.5 right of the centre, pulled towards -x; it starts 0.35 from the
// centre, so its length is 0.7 and peel value 1.3 lies 0.91 further, at x = -0.56; it ends a little
// beyond that.
const vec3 kPress(0.5f, 0, 0);
const vec3 kPullTowards(-0.6f, 0, 0);
const vec3 kPeelStart(0.35f, 0, 0);
const vec3 kPeelEnd(-0.58f, 0, 0);

TEST_F(PeelingSectionTest, WholePeelThroughThePointerFinishesOnce) {
  EXPECT_TRUE(peeling->gameObject().GetComponent<Engine::BendModifier>()->enabled());
  StartPeel(kPress, kPullTowards);
  EXPECT_EQ(section->State(), State::Peeling);
  EXPECT_TRUE(peeling->IsPeeling());
  DragTo(kPeelStart, kPeelEnd, 40);
  EXPECT_EQ(events, (std::vector<std::string>{"75%", "finished"}));
  EXPECT_EQ(section->State(), State::None);
  EXPECT_FALSE(section->IsActive());
  EXPECT_EQ(section->Sticker(), nullptr);
  // The sticker un-bends while the next section takes it.
  StepFor(1.6f);
  EXPECT_EQ(peeling->PeelValue(), 0);
  Release(Pixel(kPeelEnd));
  Press(Pixel(kPress));
  DragTo(kPress, vec3(-0.5f, 0, 0), 30);
  EXPECT_EQ(Count("finished"), 1);
  EXPECT_EQ(peeling->PeelValue(), 0);
}

TEST_F(PeelingSectionTest, PeelFollowsTheFingerAtMostFiveASecond) {
  StartPeel(kPress, kPullTowards);
  Move(Pixel(vec3(-0.35f, 0, 0)));  // peel value 1 at once, if it could
  Step(0.1f);
  EXPECT_NEAR(peeling->PeelValue(), 0.5f, 1e-3f);
  Step(0.1f);
  EXPECT_NEAR(peeling->PeelValue(), 1, 1e-3f);
}

TEST_F(PeelingSectionTest, ReleaseFinishesAboveZeroPointEightAndFallsBackOtherwise) {
  struct Case {
    float peel;
    bool finishes;
  };
  for (const Case c : {Case{0.81f, true}, Case{0.8f, false}, Case{0.3f, false}}) {
    events.clear();
    section->ActivateSection(&peeling->gameObject());
    StartPeel(kPress, kPullTowards);
    DragTo(kPeelStart, kPeelStart - vec3(0.7f * c.peel, 0, 0), 20);
    peeling->SetPeelValue(c.peel);  // exactly, whatever the last frame's step was
    Release(Pixel(vec3(5, 0, 0)));  // off the paper: nothing moves the peel in this frame
    Step();
    EXPECT_EQ(Count("finished"), c.finishes ? 1 : 0) << c.peel;
    EXPECT_EQ(section->State(), State::None) << c.peel;
    EXPECT_FALSE(peeling->IsPeeling()) << c.peel;
    StepFor(c.finishes ? 1.5f : 0.5f);
    EXPECT_EQ(peeling->PeelValue(), 0) << c.peel;
  }
}

// A peel that ends unfinished, let go early or strayed sideways, falls back flat in half a second.
TEST_F(PeelingSectionTest, AnUnfinishedPeelFallsBackFlatInHalfASecond) {
  const vec3 midway = kPeelStart - vec3(0.7f * 0.5f, 0, 0);
  struct Case {
    const char* name;
    std::function<void()> end;
  };
  const Case cases[] = {
      {"released early", [&] { Release(Pixel(midway)); }},
      {"strayed sideways", [&] { Move(Pixel(midway + vec3(0, 0, 0.2f))); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartPeel(kPress, kPullTowards);
    DragTo(kPeelStart, midway, 7);
    c.end();
    Step();  // the frame that ends the peel
    ASSERT_FALSE(peeling->IsPeeling());
    StepFor(0.45f);
    EXPECT_GT(peeling->PeelValue(), 0) << "still falling";
    StepFor(0.05f + kFrame);
    EXPECT_EQ(peeling->PeelValue(), 0);
    Release(Pixel(midway));
    Step();
  }
}

TEST_F(PeelingSectionTest, StrayingSidewaysDropsTheStickerAndTheNextPressStartsOver) {
  StartPeel(kPress, kPullTowards);
  DragTo(kPeelStart, vec3(0.1f, 0, 0.06f), 10);  // 0.06 off the line: within 10 % of 0.7
  EXPECT_EQ(section->State(), State::Peeling);
  const float peeled = peeling->PeelValue();
  EXPECT_GT(peeled, 0.3f);
  DragTo(vec3(0.1f, 0, 0.06f), vec3(0, 0, 0.08f), 2);  // 0.08 off: too far
  EXPECT_EQ(section->State(), State::None);
  EXPECT_FALSE(peeling->IsPeeling());
  StepFor(0.5f);
  EXPECT_EQ(peeling->PeelValue(), 0);
  Release(Pixel(vec3(0, 0, 0.08f)));
  Step();
  EXPECT_TRUE(events.empty());
  StartPeel(vec3(-0.5f, 0, 0), vec3(0.6f, 0, 0));  // a fresh peel, the other way
  EXPECT_EQ(section->State(), State::Peeling);
}

TEST_F(PeelingSectionTest, ShortDragNeverBendsAndReleaseReturnsToWaiting) {
  Press(Pixel(kPress));
  Step();
  EXPECT_EQ(section->State(), State::LookingForSticker);
  Step();
  EXPECT_EQ(section->State(), State::PreparingToPeel);
  DragTo(kPress, kPress - vec3(0.09f, 0, 0), 5);
  EXPECT_EQ(section->State(), State::PreparingToPeel);
  EXPECT_FALSE(peeling->IsPeeling());
  Release(Pixel(kPress - vec3(0.09f, 0, 0)));
  Step();
  EXPECT_EQ(section->State(), State::None);
  EXPECT_EQ(peeling->PeelValue(), 0);
}

TEST_F(PeelingSectionTest, ReleaseWhileLookingForTheStickerKeepsLooking) {
  Press(Pixel(vec3(5, 0, 0)));  // beside the paper: the ray hits nothing
  Step();
  EXPECT_EQ(section->State(), State::LookingForSticker);
  Step();
  EXPECT_EQ(section->State(), State::LookingForSticker);
  Release(Pixel(vec3(5, 0, 0)));
  Step();
  EXPECT_EQ(section->State(), State::LookingForSticker);
  Move(Pixel(kPress));
  Step();
  EXPECT_EQ(section->State(), State::PreparingToPeel);
}

TEST_F(PeelingSectionTest, PressOnTheUiNeverStartsAPeel) {
  Engine::Canvas* canvas = Engine::Testing::MakeCanvas(scene());
  Engine::Testing::MakeBox(scene(), "Button", canvas->transform(), vec2(0), vec2(4000));
  Step();
  Press(Pixel(kPress));
  Step();
  EXPECT_EQ(section->State(), State::None);
  DragTo(kPress, vec3(-0.5f, 0, 0), 20);
  EXPECT_EQ(peeling->PeelValue(), 0);
}

TEST_F(PeelingSectionTest, SeventyFivePercentFiresOncePerActivation) {
  StartPeel(kPress, kPullTowards);
  DragTo(kPeelStart, kPeelStart - vec3(0.7f * 0.78f, 0, 0), 30);
  EXPECT_EQ(Count("75%"), 1);
  Release(Pixel(kPeelStart - vec3(0.7f * 0.78f, 0, 0)));  // 0.78: falls back
  StepFor(0.6f);
  StartPeel(kPress, kPullTowards);
  DragTo(kPeelStart, kPeelEnd, 40);
  EXPECT_EQ(events, (std::vector<std::string>{"75%", "finished"}));
  Release(Pixel(kPeelEnd));
  StepFor(1.6f);
  section->ActivateSection(&peeling->gameObject());  // a new activation fires it again
  StartPeel(kPress, kPullTowards);
  DragTo(kPeelStart, kPeelEnd, 40);
  EXPECT_EQ(Count("75%"), 2);
  EXPECT_EQ(Count("finished"), 2);
}

TEST_F(PeelingSectionTest, OneLongFrameFromBelowSeventyFiveToTheEndStillRaisesTheBannerEventFirst) {
  StartPeel(kPress, kPullTowards);
  DragTo(kPeelStart, kPeelStart - vec3(0.35f, 0, 0), 10);  // peel value 0.5
  ASSERT_LT(peeling->PeelValue(), 0.75f);
  ASSERT_TRUE(events.empty());
  Move(Pixel(kPeelEnd));
  Step(0.2f);  // up to 1.0 of peel in this frame: from 0.5 straight to 1.3
  EXPECT_EQ(events, (std::vector<std::string>{"75%", "finished"}));
}

TEST_F(PeelingSectionTest, DeactivationStopsEverythingWithoutFinishing) {
  StartPeel(kPress, kPullTowards);
  DragTo(kPeelStart, vec3(0, 0, 0), 10);
  section->DeactivateSection();
  EXPECT_EQ(section->State(), State::None);
  DragTo(vec3(0, 0, 0), kPeelEnd, 20);
  EXPECT_TRUE(events.empty());
}

// The finger moves 0.7 world units per unit of peel, so a step of 0.7 d per frame grows the peel by d.
TEST_F(PeelingSectionTest, ThePeelSoundPlaysOnlyWhileThePeelGrowsFasterThanTheThreshold) {
  section->sfxPitchRange = {1, 2};
  section->sfxPVolumeRange = {0.2f, 1};
  struct Case {
    float perFrame;  // peel growth per frame
    bool sounds;
  };
  for (const Case c : {Case{0.01f, false}, Case{0.05f, true}, Case{0.07f, true}}) {
    SCOPED_TRACE(c.perFrame);
    section->ActivateSection(&peeling->gameObject());
    StartPeel(kPress, kPullTowards);
    const vec3 to = kPeelStart - vec3(0.7f * c.perFrame * 8, 0, 0);
    DragTo(kPeelStart, to, 8);
    EXPECT_EQ(loop->isPlaying(), c.sounds);
    if (c.sounds) {
      // Growth over the 0.2 that gives the top pitch and volume, as a fraction.
      const float v = c.perFrame / 0.2f;
      EXPECT_NEAR(loop->pitch, 1 + v, 0.02f);
      EXPECT_NEAR(loop->volume, 0.2f + 0.8f * v, 0.02f);
    }
    Step();  // the finger rests: no growth for longer than the 0.01 s the sound waits
    EXPECT_FALSE(loop->isPlaying());
    Release(Pixel(to));
    Step();
    StepFor(0.6f);
  }
}

TEST_F(PeelingSectionTest, PitchAndVolumeRiseAtOnceButFallOnlyAfterTheTopHasHeld) {
  section->sfxPitchRange = {1, 2};
  section->sfxPVolumeRange = {0.2f, 1};
  StartPeel(kPress, kPullTowards);
  vec3 at = kPeelStart;
  const auto drag = [&](float perFrame, int frames) {
    const vec3 to = at - vec3(0.7f * perFrame * static_cast<float>(frames), 0, 0);
    DragTo(at, to, frames);
    at = to;
  };
  drag(0.03f, 3);
  EXPECT_NEAR(loop->pitch, 1.15f, 0.02f);
  drag(0.07f, 2);  // faster: up at once
  EXPECT_NEAR(loop->pitch, 1.35f, 0.02f);
  EXPECT_NEAR(loop->volume, 0.2f + 0.8f * 0.35f, 0.02f);
  drag(0.03f, 4);  // slower, within 0.1 s of the top: held
  EXPECT_NEAR(loop->pitch, 1.35f, 0.02f);
  drag(0.03f, 4);  // slower for longer: down
  EXPECT_NEAR(loop->pitch, 1.15f, 0.02f);
  EXPECT_NEAR(loop->volume, 0.2f + 0.8f * 0.15f, 0.02f);
  EXPECT_TRUE(loop->isPlaying());
}

// Every way a peel ends silences the loop; only coming off the paper plays the end sound, once.
TEST_F(PeelingSectionTest, EveryEndOfAPeelStopsTheLoopAndOnlyFinishingPlaysTheEndSound) {
  struct Case {
    const char* name;
    std::function<void()> end;
    bool finishes;
  };
  const vec3 midway = kPeelStart - vec3(0.7f * 0.5f, 0, 0);
  const Case cases[] = {
      {"released early", [&] { Release(Pixel(midway)); }, false},
      {"strayed sideways", [&] { Move(Pixel(midway + vec3(0, 0, 0.2f))); }, false},
      {"quit", [&] { section->DeactivateSection(); }, false},
      {"pulled off", [&] { Move(Pixel(kPeelEnd)); }, true},
  };
  int finished = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    section->ActivateSection(&peeling->gameObject());
    StartPeel(kPress, kPullTowards);
    DragTo(kPeelStart, midway, 7);  // 0.07 of peel a frame
    ASSERT_TRUE(loop->isPlaying());
    c.end();
    Step(0.2f);  // long enough to pull the rest of the way off
    EXPECT_FALSE(loop->isPlaying());
    finished += c.finishes;
    EXPECT_EQ(EndSounds(), finished);
    Release(Pixel(kPeelEnd));
    Step();
    StepFor(1.6f);
  }
}

TEST_F(PeelingSectionTest, MutingTheSoundEffectsMutesThePeelSoundAtOnce) {
  StartPeel(kPress, kPullTowards);
  DragTo(kPeelStart, kPeelStart - vec3(0.2f, 0, 0), 4);
  ASSERT_TRUE(loop->isPlaying());
  sfx->Mute(true);
  EXPECT_TRUE(loop->mute);
  EXPECT_TRUE(loop->isPlaying());  // it keeps its place, silent
  sfx->Mute(false);
  EXPECT_FALSE(loop->mute);

  // A section that starts while the effects are muted starts muted.
  sfx->Mute(true);
  auto* later = scene().CreateObject("LaterSection")->AddComponent<PeelingSection>();
  later->peelingAS = later->gameObject().AddComponent<Engine::AudioSource>();
  Step();
  EXPECT_TRUE(later->peelingAS->mute);
}

}  // namespace
