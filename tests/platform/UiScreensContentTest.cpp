// Menus and pop-ups described in content files, read through the field registry.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/serialize/Template.h"
#include "engine/serialize/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiTypes.h"
#include "platform/UiScreens.h"
#include "platform/UiScreensTypes.h"
#include "tests/support/ContentFixture.h"

namespace Engine::Testing {
namespace {

// One UiScreens component with two menus and a pop-up beneath it. References between objects, such
// as startMenu and titleTXT, are written as paths that begin at the template's root object "UI".
// The unusual values, such as the curve, the fill method and the font style, are there so that the
// test can tell data that was read from plain defaults.
const char* const kScreens = R"({"objects": [{
  "name": "UI", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
  "children": [{
    "name": "Screens",
    "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                   {"type": "UiScreens", "startMenu": "UI/Screens/Home"}],
    "children": [
      {"name": "Home", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "MenuScreen", "showTransition": {"fade": true, "scale": true, "duration": 0.2, "curve": "EaseOutBack"}}],
       "children": [{"name": "Banner", "components": [
         {"type": "RectTransform", "sizeDelta": [600, 200]},
         {"type": "Image", "color": "#FFD43B", "cornerRadius": 40, "filled": true, "fillMethod": "Radial360"}]}]},
      {"name": "Shop", "components": [
        {"type": "RectTransform"}, {"type": "MenuScreen", "backAction": "PreviousMenu"}]},
      {"name": "Settings_PUP", "components": [
        {"type": "RectTransform"}, {"type": "PopupScreen", "titleTXT": "UI/Screens/Settings_PUP/Title"}],
       "children": [{"name": "Title", "components": [
         {"type": "RectTransform"}, {"type": "Text", "fontStyle": "Bold", "alignment": "UpperLeft", "fontSize": 70}]}]}
    ]}]}]})";

class UiScreensContentTest : public ContentFixture {
 protected:
  // The types are registered before any template is loaded, because the component names in the
  // JSON are looked up in the registry. The file name without its ".template.json" ending is the
  // name used to load it.
  UiScreensContentTest() {
    Screen::Set(540, 960);
    RegisterUiTypes(TypeRegistry::Global());
    RegisterUiScreensTypes(TypeRegistry::Global());
    WriteFile("UI/Screens.template.json", kScreens);
  }
};

TEST_F(UiScreensContentTest, ScreensComeFromTheSceneData) {
  const auto screensTemplate = assets().Load<Template>("UI/Screens");
  ASSERT_TRUE(screensTemplate) << ::testing::PrintToString(LogLines(LogLevel::Error));
  screensTemplate->Instantiate(scene());
  // Checked before any frame runs, so an error here comes from reading or building the objects and
  // not from their updates.
  ASSERT_TRUE(LogLines(LogLevel::Error).empty()) << ::testing::PrintToString(LogLines(LogLevel::Error));
  EXPECT_TRUE(LogLines(LogLevel::Warning).empty()) << ::testing::PrintToString(LogLines(LogLevel::Warning));
  // Long enough for the start menu's 0.2 s show transition to finish.
  StepFor(0.5f);
  UiScreens* screens = UiScreens::Instance();
  ASSERT_NE(screens, nullptr);
  ASSERT_NE(screens->currentMenu(), nullptr);
  EXPECT_TRUE(screens->currentMenu()->IsVisible());
  // The centre of the 540 by 960 screen, where the banner lies.
  EXPECT_TRUE(UiEventSystem::IsOverUi({270, 480})) << "the start menu's banner is on screen";
  EXPECT_EQ(screens->currentMenu()->menuName(), "Home") << "the start menu from the data";
  EXPECT_TRUE(screens->currentMenu()->showTransition.scale);
  EXPECT_EQ(screens->currentMenu()->showTransition.curve, UiEase::EaseOutBack);

  // The copy's root is called "UI(Clone)", so lookups in the scene use that name while the paths
  // inside the data keep "UI".
  const Image* banner = scene().Find("UI(Clone)/Screens/Home/Banner")->GetComponent<Image>();
  EXPECT_EQ(banner->fillMethod, FillMethod::Radial360);
  // The colour text #FFD43B becomes channels from 0 to 1: green is 0xD4 = 212, and 212 / 255 is
  // about 0.831.
  EXPECT_NEAR(banner->color.g, 0xD4 / 255.0f, 1e-5f);

  // Shop's data sets backAction to PreviousMenu, which is what lets Back() return to Home.
  screens->ShowMenu("Shop");
  screens->Back();
  EXPECT_EQ(screens->currentMenu()->menuName(), "Home");
  // The title reaches the Text component through the titleTXT path. The pop-up's data links no
  // info text, and an empty one is passed.
  screens->ShowPopup("Settings_PUP", "", "Settings");
  const Text* title = scene().Find("UI(Clone)/Screens/Settings_PUP/Title")->GetComponent<Text>();
  EXPECT_EQ(title->text, "Settings");
  EXPECT_EQ(title->fontStyle, FontStyle::Bold);
  // The JSON above does not describe this pop-up, so UiScreens must have added it.
  EXPECT_NE(screens->FindPopup(UiScreens::kGenericOkPopup), nullptr) << "provided by the package";
}

}  // namespace
}  // namespace Engine::Testing
