/*
 * Builds the in-level menu and the touch blocker, and stores in GameManager and LevelManager the
 * widgets they work with. The title and instruction texts start empty, and the banner and the
 * blocker start hidden, so a fresh menu shows only its quit button and section dots. The menu
 * hangs under the screens root it is given, while the blocker gets a canvas of its own.
 */
#include "app/SpineScreens.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "platform/UiPalette.h"
#include "platform/UiScreens.h"

namespace {

using Engine::UiFactory;
using Engine::vec2;

constexpr int kBlockerSortingOrder = 900;  // above the game's screens and the coins, below ads
constexpr int kSections = 3;

const Engine::ButtonLook kSecondary{UiPalette::kCloud, UiPalette::kCloudEdge, UiPalette::kInk, 48};

MenuScreen* Menu(Engine::Transform& root, const std::string& name) {
  return UiFactory::CreatePanel(root, name)->gameObject().AddComponent<MenuScreen>();
}

// A template, so that a lambda reaches AddListener with its own type. The owner is registered with
// it: for the quit button, the LevelManager that the action calls.
template <class Action>
void AddButton(Engine::Transform& parent, const std::string& name, const Engine::UiPlace& place,
               const std::string& label, const Engine::ButtonLook& look, const Engine::Object* owner,
               Action action) {
  UiFactory::CreateButton(parent, name, place, label, look)->onClick.AddListener(owner, action);
}

void BuildBanner(Engine::Transform& menu, GameManager& game) {
  Engine::RectTransform* banner = UiFactory::CreatePanel(menu, "InstructionsUIEG");
  banner->Place({0.5f, 0.78f}, {960, 150});
  UiFactory::CreateImage(banner->transform(), "Back", {{0.5f, 0.5f}, {960, 150}}, UiPalette::kCloud, 40);
  game.instructionsTXT =
      UiFactory::CreateText(banner->transform(), "InstructionsTXT", {{0.5f, 0.5f}, {900, 130}}, "", 60,
                            UiPalette::kInk, Engine::FontStyle::Bold);
  // The element sits on the banner panel, the parent of both the back and the text, so the two
  // appear and vanish together; the group holds this one element.
  auto* element = banner->gameObject().AddComponent<UiElement>();
  element->startVisible = false;
  game.instructionsUIEG = banner->gameObject().AddComponent<UiElementGroup>();
  game.instructionsUIEG->elements.push_back(element);
}

void BuildLevelMenu(Engine::Transform& root, GameManager& game, LevelManager& levels) {
  MenuScreen* menu = Menu(root, "LevelScreenMenu");
  levels.levelScreenMENU = menu;
  game.levelTitleTXT = UiFactory::CreateText(menu->transform(), "LevelTitleTXT", {{0.5f, 0.9f}, {800, 120}},
                                             "", 72, UiPalette::kInk, Engine::FontStyle::Bold);
  for (int i = 0; i < kSections; ++i) {
    // The factor (i - 1) centres exactly three dots, at -70, 0 and 70; another kSections needs
    // another formula. A 44-unit square with corners of 22 is a circle.
    Engine::Image* dot =
        UiFactory::CreateImage(menu->transform(), "SectionBullet" + std::to_string(i),
                               {{0.5f, 0.86f}, {44, 44}, {(i - 1) * 70.0f, 0}}, UiPalette::kSunflower, 22);
    // Pushed from left to right, so index 0 is the leftmost dot.
    levels.sectionBullets.push_back(dot->gameObject().AddComponent<UiElement>());
  }
  Engine::Ref<LevelManager> owner(&levels);
  AddButton(menu->transform(), "QuitBTN", {{0.1f, 0.9f}, {150, 110}}, "QUIT", kSecondary, &levels,
            [owner] { owner->QuitLevel(); });
  BuildBanner(menu->transform(), game);
}

void BuildTouchBlocker(Engine::Scene& scene, GameManager& game) {
  Engine::GameObject* canvas = scene.CreateObject("TouchBlockerCanvas");
  canvas->AddComponent<Engine::Canvas>()->sortingOrder = kBlockerSortingOrder;
  Engine::RectTransform* blocker = UiFactory::CreatePanel(canvas->transform(), "TouchBlocker");
  // Zero alpha leaves the screens below in plain view, while the image still gives touches
  // something to hit.
  blocker->gameObject().AddComponent<Engine::Image>()->color = Engine::Color(0, 0, 0, 0);
  // Left active, it would take touches from the moment it was built.
  blocker->gameObject().SetActive(false);
  game.touchBlocker = &blocker->gameObject();
}

}  // namespace

void BuildSpineScreens(Engine::Scene& scene, Engine::Transform& screens, GameManager& game,
                       LevelManager& levels) {
  BuildLevelMenu(screens, game, levels);
  BuildTouchBlocker(scene, game);
}
