// A picture for the UI: a rectangle of a shared texture, with an optional border for nine-slice
// drawing. A plain value; the texture is shared, never copied.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"
#include "engine/render/Texture.h"

namespace Engine {

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  RectInt rect;    // texels of the texture that make the picture
  vec4 border{0};  // texels kept unstretched at the left, bottom, right and top edges (nine-slice)

  // The whole of `texture` (none: an empty sprite).
  static Sprite Whole(std::shared_ptr<Texture> texture);
  // The whole of `texture` to share between images; none without a texture.
  static std::shared_ptr<Sprite> SharedWhole(std::shared_ptr<Texture> texture);

  // `rect` in texture coordinates (0 to 1); the unit rectangle when there is no texture.
  Rect uvRect() const;
  vec2 size() const { return vec2(rect.width, rect.height); }
};

}  // namespace Engine
