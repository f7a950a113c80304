/*
 * Takes a menu's name from its game object, so renaming the object renames the menu.
 */
#include "platform/MenuScreen.h"

#include "engine/scene/GameObject.h"

const std::string& MenuScreen::menuName() const {
  return gameObject().name;
}
