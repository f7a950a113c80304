/*
 * Fills a pop-up's optional labels and connects its close buttons to UiScreens, which does the
 * closing.
 */
#include "platform/PopupScreen.h"

#include "engine/scene/GameObject.h"
#include "platform/UiScreens.h"

const std::string& PopupScreen::popupName() const {
  return gameObject().name;
}

void PopupScreen::SetTexts(const std::string& info, const std::string& title) {
  if (infoTXT) infoTXT->text = info;
  if (titleTXT) titleTXT->text = title;
}

void PopupScreen::Start() {
  // This override replaces the base Start, which applies startVisible, so it has to be called
  // explicitly.
  UiElement::Start();
  for (const auto& button : closeBTNs) {
    if (!button) continue;
    button->onClick.AddListener(this, [this] {
      if (UiScreens* screens = UiScreens::Instance()) screens->ClosePopup(this);
    });
  }
}
