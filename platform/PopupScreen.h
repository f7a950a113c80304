// A pop-up of the UI screens package, shown by UiScreens over the current menu: an animated element
// with an optional title and message label and the buttons that close it. Described in the scene data;
// owned by its game object under the UiScreens object. It never opens other screens.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/UiElement.h"

class PopupScreen : public Engine::ComponentOf<PopupScreen, UiElement> {
 public:
  Engine::Ref<Engine::Text> titleTXT;                  // set by ShowPopup(name, info, title); optional
  Engine::Ref<Engine::Text> infoTXT;                   // the message; optional
  std::vector<Engine::Ref<Engine::Button>> closeBTNs;  // each one closes the pop-up
  bool closeOnBack = true;                             // the back action closes it

  PopupScreen() { startVisible = false; }
  const std::string& popupName() const;
  // Puts a title and a message into the labels (those that exist).
  void SetTexts(const std::string& info, const std::string& title);

 protected:
  void Start() override;
};
