/*
 * Drives a real UiSoundPlayer in a headless engine and checks what it plays by looking at the
 * AudioSource components on its object. The fixture builds a canvas and one player and runs a
 * frame, so the tests begin with both in place. Time moves only when a test steps it, which makes
 * clip lengths exact: a sound is started, frames are run, and the sources still playing are
 * compared with what should remain. The later tests reach the player indirectly, through a tapped
 * button and through the show animation of a UI element.
 */
#include "platform/UiSoundPlayer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "platform/UiElement.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SilentClip.h"

namespace Engine::Testing {
namespace {

class UiSoundPlayerTest : public EngineFixture {
 protected:
  UiSoundPlayerTest() {
    Screen::Set(540, 960);
    GameObject* canvas = scene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    root = &canvas->transform();
    player = scene().CreateObject("UiSounds")->AddComponent<UiSoundPlayer>();
    Step();
  }

  // The volumes of the sources playing now.
  std::vector<float> PlayingVolumes() const {
    // The volume serves as the name of a sound: tests give overlapping sounds different volumes
    // and recognise them here. The order is that of the components, not of loudness or age.
    std::vector<float> volumes;
    for (AudioSource* source : player->gameObject().GetComponents<AudioSource>()) {
      if (source->isPlaying()) volumes.push_back(source->volume);
    }
    return volumes;
  }

  Button* AddButton() {
    return UiFactory::CreateButton(*root, "OK", {vec2(0.5f), {300, 150}}, "OK", ButtonLook{});
  }

  Transform* root = nullptr;
  UiSoundPlayer* player = nullptr;
};

TEST_F(UiSoundPlayerTest, OverlappingClipsAllPlayToTheirEnd) {
  EXPECT_EQ(UiSoundPlayer::Instance(), player);
  player->PlayUiSound(SilentClip(0.5f), 0.8f);
  Step(0.1f);
  player->PlayUiSound(SilentClip(0.5f), 0.3f);
  Step(0.1f);
  EXPECT_EQ(PlayingVolumes(), (std::vector<float>{0.8f, 0.3f})) << "the second does not cut off the first";
  // The first clip has now run 0.1 + 0.1 + 0.35 = 0.55 s of its 0.5 s, the second only 0.45 s.
  Step(0.35f);
  EXPECT_EQ(PlayingVolumes(), (std::vector<float>{0.3f})) << "the first ended on its own";
  Step(0.2f);
  EXPECT_EQ(player->playingCount(), 0);
  player->PlayUiSound(SilentClip(0.5f), 1);
  EXPECT_EQ(player->gameObject().GetComponents<AudioSource>().size(), 2u) << "a finished voice is used again";
}

TEST_F(UiSoundPlayerTest, AMissingClipOrAMutedPlayerPlaysNothing) {
  player->PlayUiSound(nullptr, 1);
  UiSoundPlayer::Play(nullptr);
  // The field is set directly here, with nothing ringing; SetMuted(), which also reaches sources
  // already playing, has its own test.
  player->muted = true;
  player->PlayUiSound(SilentClip(0.5f), 1);
  EXPECT_EQ(player->playingCount(), 0);
  EXPECT_TRUE(LogLines(LogLevel::Error).empty());
}

// Muting silences a sound that still rings, at once and without cutting it short, and unmuting lets
// it ring on; nothing new plays in between.
TEST_F(UiSoundPlayerTest, MutingSilencesTheRingingSoundsAtOnce) {
  player->PlayUiSound(SilentClip(1), 1);
  AudioSource* ringing = player->gameObject().GetComponent<AudioSource>();
  player->SetMuted(true);
  EXPECT_TRUE(player->muted);
  EXPECT_TRUE(ringing->mute);
  EXPECT_TRUE(ringing->isPlaying());
  player->PlayUiSound(SilentClip(1), 1);
  EXPECT_EQ(player->playingCount(), 1);
  player->SetMuted(false);
  EXPECT_FALSE(ringing->mute);
  EXPECT_TRUE(ringing->isPlaying());
}

TEST_F(UiSoundPlayerTest, PastTheVoiceLimitTheOldestSoundMakesWay) {
  for (int i = 0; i < UiSoundPlayer::kMaxVoices; ++i) {
    // The volumes rise from 0.1, so the oldest sound is the one at 0.1. They must stay below the 1
    // used after the loop: a tenth voice would also play at 1 and spoil the last count.
    player->PlayUiSound(SilentClip(1), 0.1f * static_cast<float>(i + 1));
    // A short frame gives each sound a different age, while the one-second clips are all still
    // ringing when the extra sound arrives.
    Step(0.01f);
  }
  player->PlayUiSound(SilentClip(1), 1);
  const std::vector<float> volumes = PlayingVolumes();
  EXPECT_EQ(volumes.size(), static_cast<size_t>(UiSoundPlayer::kMaxVoices));
  EXPECT_EQ(std::count(volumes.begin(), volumes.end(), 0.1f), 0) << "the first sound made way";
  EXPECT_EQ(std::count(volumes.begin(), volumes.end(), 1.0f), 1);
}

TEST_F(UiSoundPlayerTest, ATappedButtonClicksAndARefusedOneDoesNot) {
  player->clickSound = SilentClip(0.05f);
  player->clickVolume = 0.6f;
  Button* button = AddButton();
  Step();
  const vec2 centre = button->gameObject().GetComponent<RectTransform>()->screenRect().center();
  Tap(centre);
  EXPECT_EQ(PlayingVolumes(), (std::vector<float>{0.6f}));
  // Outlasts the 0.05 s click, so that a sound counted after the second tap could only come from
  // that tap.
  StepFor(0.2f);
  button->interactable = false;
  Tap(centre);
  EXPECT_EQ(player->playingCount(), 0);
}

TEST_F(UiSoundPlayerTest, AnElementPlaysItsShowSoundWhenItsShowAnimationStarts) {
  auto* element = UiFactory::CreateImage(*root, "Banner", {vec2(0.5f), {10, 10}}, kWhite)
                      ->gameObject()
                      .AddComponent<UiElement>();
  element->SetVisibilityImmediate(false);
  element->showSound = SilentClip(0.3f);
  element->ShowDelay = 0.5f;
  element->SetVisibility(true);
  StepFor(0.4f);
  EXPECT_EQ(player->playingCount(), 0) << "still waiting for its delay";
  // At about 0.6 s the 0.5 s delay is over and the 0.3 s clip is still in its first part, so it is
  // counted.
  StepFor(0.2f);
  EXPECT_EQ(player->playingCount(), 1);
  element->SetVisibilityImmediate(false);
  // Lets the rest of the show sound run out before the element is shown at once.
  StepFor(0.5f);
  element->SetVisibilityImmediate(true);
  EXPECT_EQ(player->playingCount(), 0) << "shown at once: no animation, no sound";
}

}  // namespace
}  // namespace Engine::Testing
