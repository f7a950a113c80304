/*
 * Moves the UI between screens using three pieces of state: the current menu, the history of menus
 * left, and the list of open pop-ups, oldest first. Waking claims the shared instance, then
 * collects the screens, then fills in missing defaults. Menu requests by name or by pointer, and
 * steps back, meet in SwitchTo, while Back looks at the pop-ups before the menu. References to
 * destroyed screens are skipped or dropped where the lists are used.
 */
#include "platform/UiScreens.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "platform/UiDefaultScreens.h"

namespace {

// A null item, or one the list already holds, is left out, so a screen both designer-set and found
// below the object is listed once.
template <class T>
void AddUnique(std::vector<Engine::Ref<T>>& list, T* item) {
  if (item && std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}

}  // namespace

void UiScreens::Awake() {
  if (instance_ && instance_.get() != this) {
    Engine::Log::Warning("A second UiScreens was created on '" + gameObject().name +
                         "': the first one stays in use");
    return;
  }
  instance_ = this;
  // Gathering comes first, so that a default is built only for a name no designer-set or found
  // screen bears.
  Gather();
  ProvideDefaults();
}

void UiScreens::Start() {
  // After every screen of the scene has woken, so that the start menu's own set-up does not undo it.
  if (startMenu && !current_) ShowMenu(startMenu.get());
}

void UiScreens::OnEnable() {
  // Only the instance in use answers the back key, so that one press never goes back twice.
  if (instance_ == this) Engine::Input::OnBackPressed().AddListener(this, &UiScreens::Back);
}

void UiScreens::OnDisable() {
  Engine::Input::OnBackPressed().RemoveListener(this, &UiScreens::Back);
}

void UiScreens::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void UiScreens::Gather() {
  for (MenuScreen* menu : gameObject().GetComponentsInChildren<MenuScreen>(true)) AddUnique(menus, menu);
  for (PopupScreen* popup : gameObject().GetComponentsInChildren<PopupScreen>(true)) AddUnique(popups, popup);
}

void UiScreens::ProvideDefaults() {
  if (!FindMenu(kEmptyMenu)) AddUnique(menus, UiDefaultScreens::BuildEmptyMenu(transform(), kEmptyMenu));
  if (!FindPopup(kGenericOkPopup)) {
    AddUnique(popups, UiDefaultScreens::BuildGenericOkPopup(transform(), kGenericOkPopup));
  }
}

MenuScreen* UiScreens::FindMenu(const std::string& name) const {
  for (const auto& menu : menus) {
    if (menu && menu->menuName() == name) return menu.get();
  }
  return nullptr;
}

PopupScreen* UiScreens::FindPopup(const std::string& name) const {
  for (const auto& popup : popups) {
    if (popup && popup->popupName() == name) return popup.get();
  }
  return nullptr;
}

PopupScreen* UiScreens::topPopup() const {
  for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
    if (*it) return it->get();
  }
  return nullptr;
}

void UiScreens::ShowMenu(MenuScreen* menu) {
  if (!menu) {
    Engine::Log::Error("UiScreens.ShowMenu was given no menu: check the field that names it in the scene");
    return;
  }
  SwitchTo(menu, true);
}

void UiScreens::ShowMenu(const std::string& name) {
  MenuScreen* menu = FindMenu(name);
  if (!menu) {
    Engine::Log::Error("UiScreens has no menu named '" + name +
                       "': add it under the UI screens object in the scene");
    return;
  }
  SwitchTo(menu, true);
}

void UiScreens::SwitchTo(MenuScreen* menu, bool remember) {
  MenuScreen* previous = current_.get();
  if (previous == menu) {
    // Already on screen: shown again, so that the screens that refresh on Shown do.
    if (!menu->IsVisible()) return menu->SetVisibility(true);
    // MarkVisible raises nothing while the flag stays the same, so the event is raised here
    // directly.
    menu->Shown.Invoke();
    return;
  }
  if (previous && remember) history_.emplace_back(previous);
  // Changed before either event is raised, so a listener on Hidden or Shown already reads the new
  // menu from currentMenu().
  current_ = menu;
  if (previous) previous->SetVisibility(false);
  menu->SetVisibility(true);
}

void UiScreens::ShowPopup(PopupScreen* popup) {
  if (!popup) {
    Engine::Log::Error("UiScreens.ShowPopup was given no pop-up: check the field that names it in the scene");
    return;
  }
  // An earlier entry of this pop-up goes before it is added again: with A and B open, showing A
  // leaves B, A, so A is on top and listed once.
  std::erase_if(open_, [popup](const Engine::Ref<PopupScreen>& open) { return !open || open == popup; });
  open_.emplace_back(popup);
  // Pop-ups sit above every menu, the newest on top.
  popup->transform().SetAsLastSibling();
  popup->SetVisibility(true);
}

void UiScreens::ShowPopup(const std::string& name, const std::string& info, const std::string& title) {
  PopupScreen* popup = FindPopup(name);
  if (!popup) {
    Engine::Log::Error("UiScreens has no pop-up named '" + name +
                       "': add it under the UI screens object in the scene");
    return;
  }
  popup->SetTexts(info, title);
  ShowPopup(popup);
}

void UiScreens::ClosePopup(PopupScreen* popup) {
  if (!popup) return;
  std::erase_if(open_, [popup](const Engine::Ref<PopupScreen>& open) { return !open || open == popup; });
  popup->SetVisibility(false);
}

void UiScreens::Back() {
  if (!backEnabled_) return;
  if (PopupScreen* popup = topPopup()) {
    // A pop-up that does not close on back still uses up the press, so the menu under it stays.
    if (popup->closeOnBack) ClosePopup(popup);
    return;
  }
  MenuScreen* menu = current_.get();
  if (!menu) return;
  if (menu->backAction == MenuBack::NamedMenu) return ShowMenu(menu->backMenu);
  if (menu->backAction != MenuBack::PreviousMenu) return;
  while (!history_.empty() && !history_.back()) history_.pop_back();
  if (history_.empty()) return;
  MenuScreen* previous = history_.back().get();
  history_.pop_back();
  // Going from A to B leaves A in the history; back takes A out and returns to it without
  // remembering B, or the next press would bounce to B again.
  SwitchTo(previous, false);
}
