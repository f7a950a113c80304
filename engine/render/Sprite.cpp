/*
 * Makes sprites that cover a whole texture and converts a sprite's texel rectangle to texture
 * coordinates.
 */
#include "engine/render/Sprite.h"

namespace Engine {

Sprite Sprite::Whole(std::shared_ptr<Texture> texture) {
  Sprite sprite;
  if (texture) {
    sprite.name = texture->name;
    sprite.rect = {0, 0, texture->width(), texture->height()};
  }
  // Moved last: the name and size above are read through `texture`, which is null once moved from.
  sprite.texture = std::move(texture);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::SharedWhole(std::shared_ptr<Texture> texture) {
  return texture ? std::make_shared<Sprite>(Whole(std::move(texture))) : nullptr;
}

Rect Sprite::uvRect() const {
  if (!texture) return {0, 0, 1, 1};
  const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace Engine
