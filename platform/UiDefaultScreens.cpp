/*
 * Builds the two fallback screens in code, as a panel with the screen component on its root
 * object. The pop-up's labels and button are created first and then handed to its PopupScreen,
 * which fills and connects them later.
 */
#include "platform/UiDefaultScreens.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "platform/MenuScreen.h"
#include "platform/PopupScreen.h"
#include "platform/UiPalette.h"

using Engine::UiFactory;
using Engine::vec2;

MenuScreen* UiDefaultScreens::BuildEmptyMenu(Engine::Transform& parent, const std::string& name) {
  return UiFactory::CreatePanel(parent, name)->gameObject().AddComponent<MenuScreen>();
}

PopupScreen* UiDefaultScreens::BuildGenericOkPopup(Engine::Transform& parent, const std::string& name) {
  // The pop-up's component goes on this root, so its name is the one given here and hiding it
  // covers shade and panel together.
  Engine::GameObject& root = UiFactory::CreatePanel(parent, name)->gameObject();
  // The dimmed backdrop also catches taps, so that nothing under the pop-up reacts.
  UiFactory::CreateImage(root.transform(), "Shade", {}, UiPalette::kShade)
      ->gameObject()
      .GetComponent<Engine::RectTransform>()
      ->Stretch();
  Engine::Image* panel =
      UiFactory::CreateImage(root.transform(), "Panel", {vec2(0.5f), {880, 680}}, UiPalette::kCloud, 56);
  Engine::Transform& inside = panel->gameObject().transform();
  // Anchored to the panel's top edge and moved 100 down, while the button below is anchored to the
  // bottom edge and moved 120 up; both keep these distances if the panel's height changes.
  Engine::Text* title = UiFactory::CreateText(inside, "Title", {{0.5f, 1}, {800, 120}, {0, -100}}, "", 64,
                                              UiPalette::kInk, Engine::FontStyle::Bold);
  Engine::Text* info =
      UiFactory::CreateText(inside, "Info", {vec2(0.5f), {780, 260}, {0, 30}}, "", 46, UiPalette::kInk);
  Engine::ButtonLook look{UiPalette::kSunflower, UiPalette::kSunflowerEdge, UiPalette::kInk, 60};
  Engine::Button* ok = UiFactory::CreateButton(inside, "OK", {{0.5f, 0}, {420, 150}, {0, 120}}, "OK", look);
  auto* popup = root.AddComponent<PopupScreen>();
  popup->titleTXT = title;
  popup->infoTXT = info;
  // PopupScreen::Start adds its listeners from this list, so the button must be in it before Start
  // runs; otherwise OK would not close the pop-up.
  popup->closeBTNs.emplace_back(ok);
  return popup;
}
