// The sprites of a screen's named pictures, read at once the first time the screen asks for one and
// kept until it lets them all go (once it is hidden), so that pictures of a screen not on show take
// no memory. Held by the component that owns the names; it neither shows nor hides anything.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace KeloUtilities {

class SpriteShelf {
 public:
  // The whole-texture sprite of `texture`, shared while kept; none for an empty name and for a texture
  // that cannot be read (the asset database logs why, once: the failure is kept too).
  const std::shared_ptr<Engine::Sprite>& Get(const std::string& texture);
  // The sprite of names[index]; none for an index without a name.
  const std::shared_ptr<Engine::Sprite>& At(const std::vector<std::string>& names, int index);
  // Forgets every sprite; the database drops their textures at the frame's end unless something else
  // (an image still showing one) holds them.
  void Clear();
  size_t size() const { return sprites_.size(); }

 private:
  std::map<std::string, std::shared_ptr<Engine::Sprite>> sprites_;
};

}  // namespace KeloUtilities
