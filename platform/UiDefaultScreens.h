// The screens UiScreens provides when the scene data lacks them: "EmptyMenu" (no controls at all, so
// taps reach the 3D scene) and "GenericOK_PUP" (a title, a message and an OK button over a dimmed
// screen). Built once under the UiScreens object; the scene data may supply its own of the same name.
#pragma once

#include <string>

class MenuScreen;
class PopupScreen;

namespace Engine {
class Transform;
}

class UiDefaultScreens {
 public:
  static MenuScreen* BuildEmptyMenu(Engine::Transform& parent, const std::string& name);
  static PopupScreen* BuildGenericOkPopup(Engine::Transform& parent, const std::string& name);
};
