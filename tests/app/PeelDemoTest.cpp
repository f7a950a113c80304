/*
 * Checks the peel demo inside the test process, first as it stands once built, then under a
 * simulated drag. The fixture builds the scene and steps two frames before each test body runs.
 * Touch positions are world points projected through the main camera, so they hold no fixed pixel
 * numbers.
 */
#include "app/PeelDemo.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/peeling/PeelingSection.h"
#include "game/peeling/StickerPeeling.h"
#include "tests/support/EngineFixture.h"

namespace {

class PeelDemoTest : public Engine::Testing::EngineFixture {
 protected:
  PeelDemoTest() {
    PeelDemo::Build(scene());
    Step(1.0f / 60, 2);
    sticker = scene().Find(PeelDemo::kStickerName);
  }
  Engine::vec2 Pixel(Engine::vec3 world) const {
    return Engine::vec2(Engine::Camera::main()->WorldToScreenPoint(world));
  }

  Engine::GameObject* sticker = nullptr;
};

TEST_F(PeelDemoTest, ShowsTheStickerCurledOffItsPaper) {
  ASSERT_NE(sticker, nullptr);
  EXPECT_FLOAT_EQ(sticker->GetComponent<StickerPeeling>()->PeelValue(), PeelDemo::kShownPeelValue);
  const Engine::Bounds bent = sticker->GetComponent<Engine::MeshRenderer>()->bounds();
  EXPECT_GT(bent.max().y, 0.2f);  // lifted well off the table
  EXPECT_TRUE(Engine::Camera::main() != nullptr);
  EXPECT_TRUE(LogLines(Engine::LogLevel::Error).empty())
      << ::testing::PrintToString(LogLines(Engine::LogLevel::Error));
}

TEST_F(PeelDemoTest, TheFingerPeelsItThroughTheSection) {
  const Engine::vec3 press(-0.5f, 0, 0.5f), pulled(0.5f, 0, -0.5f);
  Press(Pixel(press));
  Step(1.0f / 60, 2);
  // The finger moves in thirty equal parts with a frame after each, so the peel follows a path
  // instead of one jump; at i = 15 it is over the world origin.
  for (int i = 1; i <= 30; ++i) {
    Move(Pixel(press + (pulled - press) * (i / 30.0f)));
    Step();
  }
  auto* section = scene().Find("PeelingSection")->GetComponent<PeelingSection>();
  EXPECT_EQ(section->State(), PeelingSection::PeelingState::Peeling);
  EXPECT_GT(sticker->GetComponent<StickerPeeling>()->PeelValue(), 0.6f);
}

}  // namespace
