// The customisation screen of the main scene in a real window: each of the four tabs drawn with its
// slots (the pens' icons photographed from their models), the pen turning in the preview over the
// stage, and, once the screen closes, the room's lamp wearing the skin picked on the objects tab.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "game/customization/CustomizationManager.h"
#include "game/customization/CustomizationScreen.h"
#include "game/flow/GameManager.h"
#include "game/flow/StoredKeys.h"
#include "tests/app/support/GameWindow.h"
#include "tests/app/support/MainSceneDriver.h"

namespace Engine::Testing {
namespace {

constexpr const char* kMenu = "ScreensCanvas/Screens/CustomizationMenu";
constexpr int kTolerance = 14;                  // per channel, of 255
const Color32 kSelectedSlot(0xFF, 0xD4, 0x3B);  // sunflower
const Color32 kLockedSlot(0xDE, 0xE2, 0xE6);
const Color32 kOwnedSlot(0xF1, 0xF3, 0xF5);

class CustomizationScreenScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string why = window_.Open(); !why.empty()) GTEST_SKIP() << why;
    // A returning player with a second pen, the cat in the room, a revealed dog and the lamp's second skin:
    // the game starts on the level selection.
    KeyValueStore& store = window_.runtime().store();
    store.SetInt(StoredKeys::CompletedStickersCount, 1);
    store.SetString(StoredKeys::AvailablePenSkins, "0,3");
    store.SetString(StoredKeys::AvailablePremiumPenSkins, "2");
    store.SetString(StoredKeys::VisiblePets, "0,1,2");
    store.SetString(StoredKeys::AvailablePets, "0,1");
    store.SetInt(StoredKeys::SelectedPet, 1);
    store.SetString(StoredKeys::AvailableObjectSkins(0), "0,1");
    window_.runtime().SetSceneLoader(MainSceneDriver::Build);
    window_.runtime().LoadScene();
    screen_ = window_.scene().Find(kMenu)->GetComponent<CustomizationScreen>();
    ASSERT_NE(screen_, nullptr);
    window_.Run(0.5f);
  }
  // The centre of an object of the menu, in pixels.
  vec2 Centre(const std::string& path) {
    return window_.scene()
        .Find(std::string(kMenu) + "/" + path)
        ->GetComponent<RectTransform>()
        ->PivotScreenPosition();
  }
  Color32 Pixel(const Texture& shot, const std::string& path, vec2 offset = vec2(0)) {
    return GameWindow::PixelAt(shot, Centre(path) + offset);
  }
  // A slot's background, in a corner of its face that no icon covers: the bottom right for pens and
  // objects (which rise from the bottom left), the top left for pets.
  Color32 SlotBackground(const Texture& shot, const std::string& path, bool pet = false) {
    return Pixel(shot, path, pet ? vec2(-38, 30) : vec2(38, -34));
  }
  // How many pixels of the stage's disc differ from its plain colour: the preview model over it.
  static int ModelPixels(const Texture& shot, vec2 centre, float radius) {
    const Color32 stage(0xFF, 0xE8, 0xC7);
    int count = 0;
    for (float y = -radius; y <= radius; y += 4) {
      for (float x = -radius; x <= radius; x += 4) {
        if (x * x + y * y <= radius * radius &&
            !GameWindow::Near(GameWindow::PixelAt(shot, centre + vec2(x, y)), stage, 10))
          ++count;
      }
    }
    return count;
  }
  std::shared_ptr<Texture> Show(int tab) {
    screen_->ShowScreen(tab);
    window_.Run(0.8f);
    return window_.Frame();
  }

  GameWindow window_;
  CustomizationScreen* screen_ = nullptr;
};

TEST_F(CustomizationScreenScreenshotTest, EachTabShowsItsSlotsAndThePenTurnsOverTheStage) {
  auto shot = Show(CustomizationScreen::kPensTab);
  ASSERT_TRUE(shot);
  EXPECT_TRUE(GameWindow::Near(SlotBackground(*shot, "PensTab/PenSlot0"), kSelectedSlot, kTolerance))
      << "pen 0 is the one in use";
  EXPECT_TRUE(GameWindow::Near(SlotBackground(*shot, "PensTab/PenSlot3"), kOwnedSlot, kTolerance));
  EXPECT_TRUE(GameWindow::Near(SlotBackground(*shot, "PensTab/PenSlot1"), kLockedSlot, kTolerance));
  const Color32 icon = Pixel(*shot, "PensTab/PenSlot3");
  EXPECT_FALSE(GameWindow::Near(icon, kOwnedSlot, kTolerance)) << "the owned pen shows its picture";
  // The pen turns: two moments a little apart show it differently over the stage.
  const vec2 stage = Centre("Stage");
  const int seen = ModelPixels(*shot, stage, 130);
  EXPECT_GT(seen, 40) << "a pen stands on the stage";
  window_.Run(0.5f);
  auto later = window_.Frame();
  ASSERT_TRUE(later);
  int changed = 0;
  for (float y = -130; y <= 130; y += 4) {
    for (float x = -130; x <= 130; x += 4) {
      const vec2 at = stage + vec2(x, y);
      if (!GameWindow::Near(GameWindow::PixelAt(*shot, at), GameWindow::PixelAt(*later, at), 20)) ++changed;
    }
  }
  EXPECT_GT(changed, 20) << "the preview turns";

  shot = Show(CustomizationScreen::kPremiumPensTab);
  ASSERT_TRUE(shot);
  EXPECT_TRUE(GameWindow::Near(SlotBackground(*shot, "PremiumTab/PremiumPenSlot2"), kOwnedSlot, kTolerance));
  EXPECT_TRUE(GameWindow::Near(SlotBackground(*shot, "PremiumTab/PremiumPenSlot0"), kLockedSlot, kTolerance));
  EXPECT_GT(ModelPixels(*shot, stage, 130), 40);

  shot = Show(CustomizationScreen::kObjectsTab);
  ASSERT_TRUE(shot);
  EXPECT_TRUE(GameWindow::Near(SlotBackground(*shot, "ObjectsTab/ObjectSlot0"), kSelectedSlot, kTolerance));
  EXPECT_TRUE(GameWindow::Near(SlotBackground(*shot, "ObjectsTab/ObjectSlot1"), kLockedSlot, kTolerance))
      << "the bedroom is still closed";
  EXPECT_LT(ModelPixels(*shot, stage, 130), 10) << "no pen on the objects tab";
  const Color32 lampShade = Pixel(*shot, "ObjectsTab/SkinChoices/Choice0/Icon", vec2(0, 24));
  EXPECT_GT(lampShade.r, 200);
  EXPECT_GT(lampShade.r, lampShade.b + 80) << "the first lamp's sunflower shade";

  shot = Show(CustomizationScreen::kPetsTab);
  ASSERT_TRUE(shot);
  EXPECT_TRUE(GameWindow::Near(SlotBackground(*shot, "PetsTab/PetSlot1", true), kSelectedSlot, kTolerance));
  EXPECT_TRUE(GameWindow::Near(SlotBackground(*shot, "PetsTab/PetSlot0", true), kOwnedSlot, kTolerance));
  EXPECT_TRUE(GameWindow::Near(SlotBackground(*shot, "PetsTab/PetSlot5", true), kLockedSlot, kTolerance));
  const Color32 cat = Pixel(*shot, "PetsTab/PetSlot1", vec2(0, 22));
  EXPECT_GT(cat.r, cat.b + 60) << "the orange cat in its slot";
}

TEST_F(CustomizationScreenScreenshotTest, TheRoomWearsTheLampSkinPickedOnceTheScreenCloses) {
  GameManager::Instance()->GoToHome();
  window_.Run(2.0f);
  const Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  const vec3 shadeWorld = window_.scene().Find("Room1/Lamp")->transform().position() + vec3(0, 1.45f, 0);
  const vec2 shade = vec2(camera->WorldToScreenPoint(shadeWorld));
  auto before = window_.Frame();
  ASSERT_TRUE(before);
  Show(CustomizationScreen::kObjectsTab);
  screen_->AttemptToSelectObjectSkin(1);
  GameManager::Instance()->GoToHome();
  window_.Run(1.0f);
  auto after = window_.Frame();
  ASSERT_TRUE(after);
  const Color32 was = GameWindow::PixelAt(*before, shade), now = GameWindow::PixelAt(*after, shade);
  EXPECT_GT(was.r, was.b + 80) << "the first lamp's sunflower shade";
  EXPECT_FALSE(GameWindow::Near(was, now, 30)) << "the lamp wears its second skin";
}

}  // namespace
}  // namespace Engine::Testing
