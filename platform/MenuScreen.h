// A full-screen menu of the UI screens package: an animated element that UiScreens shows one at a
// time, with what the back action does while it is on screen. Described in the scene data; owned by
// its game object under the UiScreens object. It never shows or hides other menus itself.
#pragma once

#include <string>

#include "platform/UiElement.h"

enum class MenuBack {
  None,          // the back action does nothing on this menu
  PreviousMenu,  // goes back to the menu shown before this one
  NamedMenu      // opens backMenu
};

class MenuScreen : public Engine::ComponentOf<MenuScreen, UiElement> {
 public:
  MenuBack backAction = MenuBack::None;
  std::string backMenu;  // the menu's object name, for NamedMenu

  MenuScreen() {
    startVisible = false;
    showTransition = {true, false, false, {0, 0}, 0.2f, UiEase::EaseOut};
  }
  const std::string& menuName() const;
};
