#include "game/sticking/StickingSection.h"

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/game/support/GameSceneFixture.h"

namespace {

using Engine::vec2;
using Engine::vec3;

// The next level in play (level 0 unless `options` or the store say otherwise) with the real sticking
// section driven by a real drag helper.
class StickingSectionTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    Build(options);
    StartUp();
    // A player with progress starts on the level selection: play the next level from there.
    if (!game().CurrentSticker()) game().StartLevel(game().GetCurrentLevelNumber() - 1);
    surface(0).extents = vec2(2, 1);
    surface(0).stickersScale = 0.5f;
    Engine::GameObject* camPoint = scene().CreateObject("Sticker Cam Point");
    camPoint->transform().localPosition = vec3(0, 5, -3);
    Engine::GameObject* controls = scene().CreateObject("Sticking");
    drag = controls->AddComponent<KeloUtilities::DragMove>();
    section = controls->AddComponent<StickingSection>();
    section->stickerCamPoint = camPoint;
    section->dragMove = drag;
    section->OnSectionFinished.AddListener([this] { ++finished; });
    outline = scene().CreateObject("Outline")->AddComponent<StickingAreaOutline>();
    outline->Hide();
    section->areaOutline = outline;
    sticker = game().CurrentSticker();
    // The flow's stand-in sticker, made a real one: a 1 × 1 slab with its sticker data.
    sticker->AddComponent<Engine::MeshRenderer>()->mesh =
        std::make_shared<Engine::Mesh>(Engine::Mesh::Box(vec3(1, 0.05f, 1)));
    sticker->AddComponent<StickerData>();
  }

  void ActivateAndLand() {
    section->ActivateSection(sticker.get());
    StepFor(3.1f);
  }

  // A drag of `pixels` in one frame after a press at the screen's centre.
  void Drag(vec2 pixels) {
    const vec2 centre(270, 480);
    Press(centre);
    Step();
    Move(centre + pixels);
    Step();
    Release(centre + pixels);
    Step();
  }

  // The corners of the outline's frame in the surface's space.
  std::vector<vec3> OutlineCorners() {
    std::vector<vec3> corners;
    const auto* renderer = outline->gameObject().GetComponent<Engine::MeshRenderer>();
    for (const vec3& v : renderer->mesh->vertices()) {
      corners.push_back(surface(0).transform().InverseTransformPoint(outline->transform().TransformPoint(v)));
    }
    return corners;
  }

  Options options;  // of the game scene, read by SetUp
  StickingAreaOutline* outline = nullptr;
  KeloUtilities::DragMove* drag = nullptr;
  StickingSection* section = nullptr;
  Engine::Ref<Engine::GameObject> sticker;
  int finished = 0;
};

TEST_F(StickingSectionTest, TheStickerIsLiftedThenLandsOnTheSurfaceAtItsScale) {
  section->ActivateSection(sticker.get());
  EXPECT_EQ(sticker->layer, 12);
  StepFor(1.5f);  // the lift ends where the flight to the wall begins
  EXPECT_NEAR(glm::distance(sticker->transform().position(), vec3(0, 5, -3)), 0.0f, 0.02f);
  StepFor(1.6f);
  EXPECT_EQ(sticker->transform().parent(), &surface(0).transform());
  EXPECT_NEAR(glm::distance(sticker->transform().localPosition, vec3(0)), 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(sticker->transform().localScale.x, 0.5f);
}

TEST_F(StickingSectionTest, DragsMoveTheStickerOnThePlaneAndStopAtTheEdges) {
  ActivateAndLand();
  Drag({54, 96});  // a tenth of the screen each way
  const vec3 moved = sticker->transform().localPosition;
  EXPECT_NEAR(moved.x, 0.1f, 1e-4f);
  EXPECT_NEAR(moved.z, 0.1f, 1e-4f);
  EXPECT_EQ(moved.y, 0.0f);
  Drag({5400, -9600});
  const float halfWidth = sticker->GetComponent<StickerData>()->BoundSize().x * 0.5f * 0.5f;
  EXPECT_NEAR(sticker->transform().localPosition.x, 2 - halfWidth, 1e-3f);
  EXPECT_LT(sticker->transform().localPosition.z, 0.0f);
  EXPECT_EQ(sticker->transform().localPosition.y, 0.0f);
}

TEST_F(StickingSectionTest, ASurfaceSmallerThanTheStickerHoldsItAtTheCentre) {
  surface(0).extents = vec2(0.01f, 0.01f);
  ActivateAndLand();
  Drag({200, 300});
  EXPECT_EQ(sticker->transform().localPosition, vec3(0));
}

TEST_F(StickingSectionTest, ConfirmingSavesTheStickerWhereItIsAndFinishesOnce) {
  ActivateAndLand();
  Drag({54, 0});
  section->VerifyStick();
  section->VerifyStick();
  EXPECT_EQ(finished, 1);
  const auto saved = nlohmann::json::parse(store().GetString(surface(0).StoreKey()));
  ASSERT_EQ(saved["stickers"].size(), 1u);
  EXPECT_EQ(saved["stickers"][0], "Sticker0");
  EXPECT_NEAR(saved["stickerLocalPositions"][0]["x"].get<float>(), 0.1f, 1e-4f);
}

TEST_F(StickingSectionTest, InputDuringTheFlightsDoesNothingAndQuittingStopsThem) {
  section->ActivateSection(sticker.get());
  StepFor(0.5f);
  Drag({100, 100});
  section->DeactivateSection();
  const vec3 stopped = sticker->transform().position();
  StepFor(3);
  EXPECT_EQ(sticker->transform().position(), stopped);
  EXPECT_NE(sticker->transform().parent(), &surface(0).transform());
  EXPECT_EQ(finished, 0);
}

TEST_F(StickingSectionTest, TheRotateButtonTurnsByDegreesPerSecond) {
  ActivateAndLand();
  section->StartRotating(1);
  StepFor(1);
  section->StopRotating();
  StepFor(0.5f);
  const vec3 euler = Engine::EulerAngles(sticker->transform().localRotation);
  EXPECT_NEAR(euler.y, 10.0f, 0.2f);
}

// The allowed area shows only while the sticker can be dragged: from its landing to its sticking, or
// until the level is quit.
TEST_F(StickingSectionTest, TheSurfaceOutlineShowsOnlyWhileTheStickerCanBeDragged) {
  section->ActivateSection(sticker.get());
  StepFor(1.0f);
  EXPECT_FALSE(outline->IsShown()) << "not during the flights";
  StepFor(2.1f);
  ASSERT_TRUE(outline->IsShown());
  const float halfLine = outline->lineWidth / 2;
  for (const vec3& corner : OutlineCorners()) {
    EXPECT_GT(corner.y, 0.0f) << "in front of the surface, never inside the wall";
    EXPECT_LT(corner.y, 0.01f);
    EXPECT_NEAR(std::abs(corner.x), 2.0f, halfLine + 1e-4f) << "its line runs along the extents";
    EXPECT_NEAR(std::abs(corner.z), 1.0f, halfLine + 1e-4f);
  }
  Drag({54, 0});
  EXPECT_TRUE(outline->IsShown());
  section->VerifyStick();
  EXPECT_FALSE(outline->IsShown());

  section->ActivateSection(sticker.get());
  StepFor(3.1f);
  EXPECT_TRUE(outline->IsShown());
  section->DeactivateSection();
  EXPECT_FALSE(outline->IsShown());
}

// The banner "DRAG TO MOVE THE STICKER!" comes with the flight to the wall up to level 20, and no later.
struct BannerCase {
  int level;  // from 1
  bool banner;
};

class StickingBannerTest : public StickingSectionTest, public ::testing::WithParamInterface<BannerCase> {
 protected:
  void SetUp() override {
    store().SetInt("COMPLETED_STICKERS_COUNT", GetParam().level - 1);
    options.ui = true;
    StickingSectionTest::SetUp();
  }
};

TEST_P(StickingBannerTest, TheDragBannerShowsUpToLevel20) {
  ASSERT_EQ(game().GetCurrentLevelNumber(), GetParam().level);
  section->ActivateSection(sticker.get());
  StepFor(1.6f);  // lifted, and on the way to the wall
  EXPECT_EQ(game().instructionsUIEG->IsVisible(), GetParam().banner);
  if (GetParam().banner) {
    EXPECT_EQ(game().instructionsTXT->text, "DRAG TO MOVE THE STICKER!");
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, StickingBannerTest,
                         ::testing::Values(BannerCase{1, true}, BannerCase{20, true}, BannerCase{21, false}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
