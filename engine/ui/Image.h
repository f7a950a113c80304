// A UI picture: a sprite or a plain colour, optionally a rounded rectangle, drawn whole or filled in
// part (a progress bar, a radial timer). A sprite with a border is drawn nine-sliced, its border kept
// at one canvas unit per texel. Owned by its game object; it only describes its quads.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public ComponentOf<Image, Graphic> {
 public:
  std::shared_ptr<Sprite> sprite;  // none: a plain colour
  bool filled = false;             // draw only `fillAmount` of the picture
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
  // Radial360: where the sweep starts, 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  float fillAmount = 1;       // 0 to 1
  bool fillClockwise = true;  // Radial360 only
  // Canvas units; rounds a plain-colour image's corners. With a radial fill the sweep covers an ellipse
  // filling the rectangle (a pie when the image is square).
  float cornerRadius = 0;

  void Draw(const UiDrawContext& context, const RectTransform& rect) override;

 private:
  void DrawRadial(const UiDrawContext& context, const Rect& screen, const Color& color) const;
  void DrawSliced(const UiDrawContext& context, const Rect& screen, const Color& color, const Sprite& picture,
                  vec4 insets) const;
};

}  // namespace Engine
