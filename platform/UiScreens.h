// The UI screens package's one global instance: owns the scene's menus and pop-ups (designer-set, or
// found below its object), keeps one menu on screen with a history, stacks pop-ups over it, and answers
// the engine's back action (Escape or the back key) while enabled. Provides "EmptyMenu" and
// "GenericOK_PUP" when the scene data has none. It never builds a screen's contents.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "platform/MenuScreen.h"
#include "platform/PopupScreen.h"

class UiScreens : public Engine::ComponentOf<UiScreens> {
 public:
  static constexpr const char* kEmptyMenu = "EmptyMenu";
  static constexpr const char* kGenericOkPopup = "GenericOK_PUP";

  std::vector<Engine::Ref<MenuScreen>> menus;
  std::vector<Engine::Ref<PopupScreen>> popups;
  Engine::Ref<MenuScreen> startMenu;  // shown when the scene starts; none: no menu until one is asked for

  // The live instance, or none.
  static UiScreens* Instance() { return instance_.get(); }

  // The menu becomes the one on screen (animated); the previous one hides. Raises the new menu's Shown
  // (even when it was already on screen, so that it refreshes) and the old one's Hidden.
  void ShowMenu(MenuScreen* menu);
  // The menu of that name; an unknown name logs an error naming it and changes nothing.
  void ShowMenu(const std::string& name);
  // Shows the pop-up over the current menu and any pop-up open before it.
  void ShowPopup(PopupScreen* popup);
  // The named pop-up with a message and a title; an unknown name logs an error and changes nothing.
  void ShowPopup(const std::string& name, const std::string& info, const std::string& title);
  void ClosePopup(PopupScreen* popup);
  // While off, the back action does nothing.
  void SetBackEnabled(bool on) { backEnabled_ = on; }
  bool backEnabled() const { return backEnabled_; }
  // The back action: closes the top pop-up (if it allows), else does what the current menu says. Runs
  // at the start of the frame in which Escape or the back key arrived.
  void Back();

  MenuScreen* currentMenu() const { return current_.get(); }
  PopupScreen* topPopup() const;
  MenuScreen* FindMenu(const std::string& name) const;
  PopupScreen* FindPopup(const std::string& name) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Gather();
  void ProvideDefaults();
  void SwitchTo(MenuScreen* menu, bool remember);

  Engine::Ref<MenuScreen> current_;
  std::vector<Engine::Ref<MenuScreen>> history_;
  std::vector<Engine::Ref<PopupScreen>> open_;
  bool backEnabled_ = true;
  static inline Engine::Ref<UiScreens> instance_;
};
