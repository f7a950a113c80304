// The sticking controls in a real window: hidden at the start, on screen once the section shows them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <memory>
#include <string>

#include "app/SectionControls.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/coloring/ColoringSection.h"
#include "game/sticking/StickingSection.h"
#include "platform/UiPalette.h"
#include "tests/support/VirtualDisplay.h"

namespace Engine::Testing {
namespace {

constexpr int kTolerance = 6;  // per channel, of 255
const Color kBackground = Color::FromHex("#F8F0E3");

class StickingControlsScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string why = display_.Start();
    if (!why.empty()) GTEST_SKIP() << why;
    Log::SetEchoMessages(false);
    std::string error;
    auto backend = SdlBackend::Create({"test", 540, 960, false}, error);
    ASSERT_TRUE(backend) << error;
    RuntimeOptions options;
    options.contentFolder = STICKER_ROOM_CONTENT_DIR;
    runtime_ = std::make_unique<Runtime>(options, std::move(backend));
    runtime_->scene().CreateObject("Camera")->AddComponent<Camera>()->backgroundColor = kBackground;
    {
      Scene::ConstructionScope building(runtime_->scene());
      section_ = runtime_->scene().CreateObject("StickingSection")->AddComponent<StickingSection>();
      auto* coloring = runtime_->scene().CreateObject("ColoringSection")->AddComponent<ColoringSection>();
      BuildSectionControls(runtime_->scene(), *section_, *coloring);
    }
  }
  void TearDown() override { runtime_.reset(); }

  std::shared_ptr<Texture> Frame() {
    const auto path = std::filesystem::temp_directory_path() /
                      ("sticker-room-controls-" + std::to_string(::getpid()) + ".png");
    runtime_->backend().RequestScreenshot(path);
    runtime_->Step(1.0f / 60.0f);
    auto shot = Texture::LoadPng(path, false);
    std::filesystem::remove(path);
    return shot;
  }

  // A point on a button's face clear of its label: a tenth of the way in from the face's left edge.
  Color32 FaceColour(const Texture& shot, const std::string& button) {
    const GameObject* face =
        runtime_->scene().Find("StickingControls/StickingControlsRoot/" + button + "/Face");
    const Rect rect = face->GetComponent<RectTransform>()->screenRect();
    const vec2 at(rect.x + rect.width * 0.12f, rect.center().y);
    return shot.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
  }

  static bool Near(Color32 got, const Color& want) {
    const Color32 expected(want);
    return std::abs(got.r - expected.r) <= kTolerance && std::abs(got.g - expected.g) <= kTolerance &&
           std::abs(got.b - expected.b) <= kTolerance;
  }

  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) runtime_->Step(1.0f / 60.0f);
  }

  VirtualDisplay display_;
  std::unique_ptr<Runtime> runtime_;
  StickingSection* section_ = nullptr;
};

TEST_F(StickingControlsScreenshotTest, TheButtonsAreOffScreenUntilShownAndGoneAgainWhenHidden) {
  Run(0.1f);
  auto hidden = Frame();
  ASSERT_TRUE(hidden);
  for (const char* button : {"RotateLeftBTN", "UpBTN", "NextBTN"}) {
    EXPECT_TRUE(Near(FaceColour(*hidden, button), kBackground)) << button << " is drawn before it is shown";
  }

  section_->myUIEG->SetVisibility(true);
  section_->nextButtonUIE->SetVisibility(true);
  Run(0.5f);
  auto shown = Frame();
  ASSERT_TRUE(shown);
  for (const char* button : {"RotateLeftBTN", "RotateRightBTN", "LeftBTN", "RightBTN", "UpBTN", "DownBTN"}) {
    EXPECT_TRUE(Near(FaceColour(*shown, button), UiPalette::kCloud)) << button;
  }
  EXPECT_TRUE(Near(FaceColour(*shown, "NextBTN"), UiPalette::kSunflower));

  section_->myUIEG->SetVisibility(false);
  section_->nextButtonUIE->SetVisibility(false);
  Run(0.5f);
  auto gone = Frame();
  ASSERT_TRUE(gone);
  EXPECT_TRUE(Near(FaceColour(*gone, "RotateLeftBTN"), kBackground));
  EXPECT_TRUE(Near(FaceColour(*gone, "NextBTN"), kBackground));
}

}  // namespace
}  // namespace Engine::Testing
