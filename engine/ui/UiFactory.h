// Builds common widgets out of game objects and UI components, for screens made in code (defaults of
// the screens package, demos, tests): panels, images, labels, rounded buttons with a darker bottom
// edge, sliders and scroll views. Every call returns the new object's main component; the scene owns
// the objects. It holds no state and no look of its own beyond what the caller passes.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/ui/Text.h"

namespace Engine {

class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Transform;

// Where a fixed-size rectangle sits in its parent: an anchor point, a size and an offset (units).
struct UiPlace {
  vec2 anchor{0.5f};
  vec2 size{100, 100};
  vec2 position{0};
};

struct ButtonLook {
  Color face = kWhite;
  Color edge = Color(0.8f, 0.8f, 0.8f);  // the darker band under the face
  Color label = kBlack;
  float fontSize = 56;
};

class UiFactory {
 public:
  // An empty rectangle stretched over its parent.
  static RectTransform* CreatePanel(Transform& parent, const std::string& name);
  static Image* CreateImage(Transform& parent, const std::string& name, const UiPlace& place, Color color,
                            float cornerRadius = 0);
  static Text* CreateText(Transform& parent, const std::string& name, const UiPlace& place,
                          const std::string& text, float fontSize, Color color,
                          FontStyle style = FontStyle::Normal);
  // A rounded button (corner radius a quarter of its height) with a bold label.
  static Button* CreateButton(Transform& parent, const std::string& name, const UiPlace& place,
                              const std::string& label, const ButtonLook& look);
  // A rounded track with a fill and a round handle.
  static Slider* CreateSlider(Transform& parent, const std::string& name, const UiPlace& place, Color track,
                              Color fill, Color handle);
  // A clipped view over a content rectangle of `contentSize` units, anchored at the content's
  // bottom-left; the view's image shows `background`.
  static ScrollRect* CreateScrollView(Transform& parent, const std::string& name, const UiPlace& place,
                                      vec2 contentSize, Color background);

 private:
  static RectTransform* CreateRect(Transform& parent, const std::string& name, const UiPlace& place);
};

}  // namespace Engine
