/*
 * Assembles widgets as small object trees, with each helper building on the simpler ones:
 * CreateRect makes the object, CreatePanel and CreateImage add to it, and the compound widgets
 * combine those. The root of a button, slider or scroll view is an image that also carries the
 * widget component, so pointer hits on that image find the widget at once. Child references are
 * wired up last, after the children exist.
 */
#include "engine/ui/UiFactory.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace Engine {
namespace {

constexpr float kEdgeShare = 0.1f;  // of a button's height, the darker band under its face

}  // namespace

RectTransform* UiFactory::CreateRect(Transform& parent, const std::string& name, const UiPlace& place) {
  GameObject* object = parent.gameObject().scene().CreateObject(name, &parent);
  auto* rect = object->AddComponent<RectTransform>();
  rect->Place(place.anchor, place.size, place.position);
  return rect;
}

RectTransform* UiFactory::CreatePanel(Transform& parent, const std::string& name) {
  RectTransform* rect = CreateRect(parent, name, {});
  // Replaces the default 100 by 100 placement passed just above.
  rect->Stretch();
  return rect;
}

Image* UiFactory::CreateImage(Transform& parent, const std::string& name, const UiPlace& place, Color color,
                              float cornerRadius) {
  auto* image = CreateRect(parent, name, place)->gameObject().AddComponent<Image>();
  image->color = color;
  image->cornerRadius = cornerRadius;
  return image;
}

Text* UiFactory::CreateText(Transform& parent, const std::string& name, const UiPlace& place,
                            const std::string& text, float fontSize, Color color, FontStyle style) {
  auto* label = CreateRect(parent, name, place)->gameObject().AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->fontStyle = style;
  return label;
}

Button* UiFactory::CreateButton(Transform& parent, const std::string& name, const UiPlace& place,
                                const std::string& label, const ButtonLook& look) {
  const float radius = place.size.y * 0.25f;
  Image* edge = CreateImage(parent, name, place, look.edge, radius);
  GameObject& object = edge->gameObject();
  RectTransform* faceRect = CreatePanel(object.transform(), "Face");
  // Lifts the face's lower edge by a tenth of the height, so a button 100 units high shows 10
  // units of the edge image below it.
  faceRect->anchorMin.y = kEdgeShare;
  auto* face = faceRect->gameObject().AddComponent<Image>();
  face->color = look.face;
  face->cornerRadius = radius;
  // Leaves the pointer to the edge image; the label needs no such line because Text turns its
  // raycast target off itself.
  face->raycastTarget = false;
  Text* text = CreateText(faceRect->gameObject().transform(), "Label", {}, label, look.fontSize, look.label,
                          FontStyle::Bold);
  text->gameObject().GetComponent<RectTransform>()->Stretch();
  auto* button = object.AddComponent<Button>();
  // Without this the press tint would fall on the graphic of the button's own object, the edge,
  // instead of the face.
  button->targetGraphic = face;
  return button;
}

Slider* UiFactory::CreateSlider(Transform& parent, const std::string& name, const UiPlace& place, Color track,
                                Color fill, Color handle) {
  // Half the height makes the track's ends semicircles.
  const float radius = place.size.y * 0.5f;
  Image* trackImage = CreateImage(parent, name, place, track, radius);
  Transform& root = trackImage->gameObject().transform();
  RectTransform* fillRect = CreatePanel(root, "Fill");
  auto* fillImage = fillRect->gameObject().AddComponent<Image>();
  fillImage->color = fill;
  fillImage->cornerRadius = radius;
  fillImage->raycastTarget = false;
  Image* knob =
      CreateImage(root, "Handle", {{0, 0.5f}, vec2(place.size.y * 1.6f)}, handle, place.size.y * 0.8f);
  // The parts of the handle that overhang the track therefore do not take the pointer.
  knob->raycastTarget = false;
  auto* slider = trackImage->gameObject().AddComponent<Slider>();
  slider->fillRect = fillRect;
  slider->handleRect = knob->gameObject().GetComponent<RectTransform>();
  slider->targetGraphic = knob;
  // Comes after the rectangles are assigned, because Refresh skips missing ones. It collapses the
  // fill, which CreatePanel had stretched over the whole track, and raises no event.
  slider->SetValueWithoutNotify(0);
  return slider;
}

ScrollRect* UiFactory::CreateScrollView(Transform& parent, const std::string& name, const UiPlace& place,
                                        vec2 contentSize, Color background) {
  Image* view = CreateImage(parent, name, place, background);
  GameObject& object = view->gameObject();
  // Clips the content, which is usually larger than the view.
  object.AddComponent<RectMask>();
  RectTransform* content = CreateRect(object.transform(), "Content", {vec2(0), contentSize});
  // With anchor and pivot both at the bottom-left, a zero offset puts the two corners together,
  // and a later change of size extends the content up and to the right.
  content->pivot = vec2(0);
  auto* scroll = object.AddComponent<ScrollRect>();
  scroll->content = content;
  return scroll;
}

}  // namespace Engine
