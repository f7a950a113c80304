#include "game/rewards/RoomOpening.h"

#include <functional>
#include <utility>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "kit/utilities/camera/GlobalCamMan.h"
#include "platform/UiScreens.h"
#include "tests/game/support/CosmeticsSceneFixture.h"
#include "tests/kit/utilities/sound/SFXTesting.h"
#include "tests/support/SilentClip.h"

namespace {

using KeloUtilities::KeloCameraView;

// The cosmetics scene with the room-opening moment built as the scene file builds it: two confetti
// bursts under it, a sweep view for the second room, a chime, and every camera glide recorded.
class RoomOpeningTest : public CosmeticsSceneFixture {
 protected:
  struct Glide {
    KeloCameraView* view;
    float duration;
  };

  void BuildWith(bool sweep) {
    Build();
    sfx_ = KeloUtilities::Testing::MakeSFXPlayer(scene());
    unlocked_ = MakeView("UnlockedView", Engine::vec3(0, 0, 5));
    game().chapters[1]->unlockedCamView = unlocked_;
    sweepView_ = MakeView("SweepView", Engine::vec3(-2, 0, 5));
    {
      Engine::Scene::ConstructionScope scope(scene());
      Engine::GameObject* root = scene().CreateObject("RoomOpening");
      opening_ = root->AddComponent<RoomOpening>();
      opening_->objectUnlockedMenu = objectUnlockedMenu;
      if (sweep) opening_->sweepViews = {nullptr, sweepView_};
      opening_->chimeAC = Engine::Testing::SilentClip(1);
      for (const char* name : {"Coral", "Mint"}) {
        auto* burst = scene().CreateObject(name, &root->transform())->AddComponent<Engine::ParticleSystem>();
        burst->playOnAwake = false;
        burst->burstCount = 10;
        bursts_.push_back(burst);
      }
    }
    Settle();
    // Bound to the scene's object: the camera hub outlives the test, its listener must not.
    KeloUtilities::GlobalCamMan::OnChangeView()->AddListener(
        opening_, [this](KeloCameraView* view, float, float duration, std::function<void()> reached) {
          glides_.push_back({view, duration});
          reached_ = std::move(reached);
        });
  }
  // What the game does when a finished level fills the first room and the player moves on.
  void OpenTheSecondRoom() {
    game().OnChapterUnlocked.Invoke(1);
    Step();
    customization().OpenObjectCustomizationMenu(1, game().chapters[1].get());
  }
  bool Bursting() const {
    for (const Engine::ParticleSystem* burst : bursts_) {
      if (!burst->isPlaying() || burst->particleCount() == 0) return false;
    }
    return true;
  }

  RoomOpening* opening_ = nullptr;
  KeloUtilities::SFXPlayer* sfx_ = nullptr;
  KeloCameraView* unlocked_ = nullptr;
  KeloCameraView* sweepView_ = nullptr;
  std::vector<Engine::ParticleSystem*> bursts_;
  std::vector<Glide> glides_;
  std::function<void()> reached_;
};

// Confetti and the chime as the menu shows the new room; the camera then sweeps in from the sweep view
// and settles on the room's unlocked view, as the menu's own glide would have.
TEST_F(RoomOpeningTest, TheRoomCelebratesWhenTheMenuFirstShowsIt) {
  BuildWith(true);
  game().OnChapterUnlocked.Invoke(1);
  Step();
  EXPECT_FALSE(Bursting()) << "nothing yet: the win screen is still up";
  EXPECT_EQ(opening_->pendingChapter(), 1);
  customization().OpenObjectCustomizationMenu(1, game().chapters[1].get());
  EXPECT_TRUE(Bursting());
  const auto played = KeloUtilities::Testing::PlayedSounds(*sfx_);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].clip, opening_->chimeAC);
  ASSERT_EQ(glides_.size(), 1u) << "the menu's own glide";
  Step();
  ASSERT_EQ(glides_.size(), 2u);
  EXPECT_EQ(glides_[1].view, sweepView_);
  EXPECT_FLOAT_EQ(glides_[1].duration, opening_->sweepInSeconds);
  reached_();  // the camera reaches the sweep view
  ASSERT_EQ(glides_.size(), 3u);
  EXPECT_EQ(glides_[2].view, unlocked_);
  EXPECT_FLOAT_EQ(glides_[2].duration, opening_->sweepSeconds);
  // The confetti stands where the room's unlocked view is.
  EXPECT_EQ(opening_->transform().position(), unlocked_->transform().position());
  EXPECT_EQ(opening_->pendingChapter(), -1);
}

TEST_F(RoomOpeningTest, TheMenuShownAgainWithNoNewRoomIsNoCelebration) {
  BuildWith(true);
  OpenTheSecondRoom();
  Step(0.5f, 8);  // the confetti has settled
  for (Engine::ParticleSystem* burst : bursts_) burst->Clear();
  glides_.clear();
  UiScreens::Instance()->ShowMenu(game().levelSelectionMENU.get());
  UiScreens::Instance()->ShowMenu(objectUnlockedMenu);
  Step();
  for (const Engine::ParticleSystem* burst : bursts_) EXPECT_EQ(burst->particleCount(), 0);
  EXPECT_TRUE(glides_.empty());
  EXPECT_EQ(KeloUtilities::Testing::PlayedSounds(*sfx_).size(), 1u) << "the one chime of the opening";
}

TEST_F(RoomOpeningTest, ARoomWithNoSweepViewStillGetsItsConfettiAndTheMenusGlide) {
  BuildWith(false);
  OpenTheSecondRoom();
  EXPECT_TRUE(Bursting());
  Step(1.0f / 60, 3);
  ASSERT_EQ(glides_.size(), 1u);
  EXPECT_EQ(glides_[0].view, unlocked_);
  EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty())
      << ::testing::PrintToString(LogLines(Engine::LogLevel::Error));
}

}  // namespace
