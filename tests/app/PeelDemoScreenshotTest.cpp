// The peeling demo in a real window at peel value 0.6: every pixel is sorted by what its ray meets in
// the scene (the curled part of the sticker, the part still flat, or the paper where the sticker lay
// before the peel), and the picture must show each of them as itself.
#include <gtest/gtest.h>

#include "app/PeelDemo.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "tests/app/support/GameWindow.h"

namespace Engine::Testing {
namespace {

constexpr float kLifted = 0.15f;        // world units above the table: well off the paper
constexpr float kRestHalfSize = 0.55f;  // inside the sticker's square before the peel (side 1.2)
constexpr int kSampleStep = 8;          // pixels between samples
constexpr int kPaperTolerance = 24;     // per channel: the paper's faint grid and its light

struct Tally {
  int count = 0, matching = 0;
  void Add(bool matches) {
    ++count;
    matching += matches;
  }
};

class PeelDemoScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string why = window_.Open(); !why.empty()) GTEST_SKIP() << why;
    window_.runtime().SetSceneLoader(PeelDemo::Build);
    window_.runtime().LoadScene();
    window_.Run(0.1f);
    sticker_ = window_.scene().Find(PeelDemo::kStickerName)->AddComponent<MeshCollider>();
    paper_ = window_.scene().Find(PeelDemo::kPaperName)->GetComponent<BoxCollider>();
  }

  GameWindow window_;
  MeshCollider* sticker_ = nullptr;
  BoxCollider* paper_ = nullptr;
};

TEST_F(PeelDemoScreenshotTest, AtPeelValue06TheStickerCurlsOffItsPaperAndThePaperShowsBeneath) {
  ASSERT_NE(paper_, nullptr);
  auto shot = window_.Frame();
  ASSERT_TRUE(shot);
  // The paper's own colour, on its margin beyond the sticker.
  RaycastHit hit;
  const vec3 margin = paper_->transform().TransformPoint(vec3(0.65f, 0, 0));
  const Color32 paper = GameWindow::PixelAt(*shot, vec2(Camera::main()->WorldToScreenPoint(margin)));
  EXPECT_GT(paper.r + paper.g + paper.b, 3 * 200) << "the paper is off-white";

  Tally curled, flat, bared;
  for (int y = 0; y < GameWindow::kHeight; y += kSampleStep) {
    for (int x = 0; x < GameWindow::kWidth; x += kSampleStep) {
      const Ray ray = Camera::main()->ScreenPointToRay(vec2(x, y));
      const bool isPaper = GameWindow::Near(shot->GetPixel(x, y), paper, kPaperTolerance);
      if (sticker_->Raycast(ray, 100, hit)) {
        (hit.point.y > kLifted ? curled : flat).Add(!isPaper);
      } else if (paper_->Raycast(ray, 100, hit) && std::abs(hit.point.x) < kRestHalfSize &&
                 std::abs(hit.point.z) < kRestHalfSize) {
        bared.Add(isPaper);
      }
    }
  }
  EXPECT_GT(curled.count, 30) << "the curl stands well off the table";
  EXPECT_GT(bared.count, 30) << "the peel has bared part of the paper";
  EXPECT_GT(flat.count, 30) << "part of the sticker still lies on its paper";
  EXPECT_GT(curled.matching, curled.count * 3 / 4) << "the curl is drawn as the sticker";
  EXPECT_GT(flat.matching, flat.count * 3 / 4) << "the flat part is drawn as the sticker";
  EXPECT_GT(bared.matching, bared.count * 9 / 10) << "the bared paper is drawn as paper";
}

}  // namespace
}  // namespace Engine::Testing
