// The customisation screen, for now only the source of the room objects' skin icons: one icon set per
// room object (index = chapter index), each icon at its skin's index. The screen's tabs, slots and
// purchases are not built yet; this component has no behaviour beyond handing out the icon sets.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class CustomizationScreen : public Engine::ComponentOf<CustomizationScreen> {
 public:
  struct ObjectSkinIcons {
    std::string Name;                                    // the designer's label
    std::vector<std::shared_ptr<Engine::Sprite>> Icons;  // index = skin index
  };

  std::vector<ObjectSkinIcons> objectSkinIcons;  // index = object (chapter) index

  // That object's icon set; an empty set (with a warning naming the field) when there is none.
  const ObjectSkinIcons& GetObjectSkinIcons(int objectIndex) const;
};
