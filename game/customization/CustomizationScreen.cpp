#include "game/customization/CustomizationScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

const CustomizationScreen::ObjectSkinIcons& CustomizationScreen::GetObjectSkinIcons(int objectIndex) const {
  static const ObjectSkinIcons none;
  if (objectIndex >= 0 && objectIndex < static_cast<int>(objectSkinIcons.size()))
    return objectSkinIcons[objectIndex];
  Engine::Log::Warning("CustomizationScreen on '" + gameObject().name + "' has no skin icons for object " +
                       std::to_string(objectIndex) + ": add an entry to its objectSkinIcons");
  return none;
}
