// One slot button of the customisation screen: a background picture (owned, selected, locked), a
// foreground picture (the pen, pet or object skin) and a video tag marking what a rewarded video
// unlocks. Owned by its game object in the scene; it only changes its three pieces, never the state.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class CustomizationSlot : public Engine::ComponentOf<CustomizationSlot> {
 public:
  Engine::Ref<Engine::Image> background;
  Engine::Ref<Engine::Image> foreground;
  Engine::Ref<Engine::GameObject> videoTag;

  // Puts the sprite on the picture and shows the picture; none hides it (an image without a sprite
  // would draw a plain rectangle).
  void ChangeBackground(const std::shared_ptr<Engine::Sprite>& newBackground);
  void ChangeForeground(const std::shared_ptr<Engine::Sprite>& newForeground);
  void ChangeVideoTagVisibility(bool visible);

  const Engine::Sprite* Background() const { return background ? background->sprite.get() : nullptr; }
  // The foreground's sprite while it shows, else none.
  const Engine::Sprite* Foreground() const;
  bool IsVideoTagVisible() const { return videoTag && videoTag->activeSelf(); }
};
