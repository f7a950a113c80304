/*
 * Fills a TypeRegistry with the string names under which the UI enums, components and fields can
 * be written in content. RegisterUiTypes is the entry point: it enters the enums, then the layout
 * components, then hands over to the helpers for graphics and widgets. Each field pairs a name
 * with a member pointer, so the string is what content refers to and the pointer says where the
 * value lives. Renaming a member touches just the pointer, while changing a string leaves content
 * written with the old name without a match.
 */
#include "engine/ui/UiTypes.h"

#include "engine/serialize/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

void RegisterEnums(TypeRegistry& types) {
  // Constants are paired with names one by one, so reordering the enum leaves these names valid,
  // while a new constant cannot be named in content until it gets a pair here.
  types.Enum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                        {"UpperCenter", TextAnchor::UpperCenter},
                                        {"UpperRight", TextAnchor::UpperRight},
                                        {"MiddleLeft", TextAnchor::MiddleLeft},
                                        {"MiddleCenter", TextAnchor::MiddleCenter},
                                        {"MiddleRight", TextAnchor::MiddleRight},
                                        {"LowerLeft", TextAnchor::LowerLeft},
                                        {"LowerCenter", TextAnchor::LowerCenter},
                                        {"LowerRight", TextAnchor::LowerRight}});
  types.Enum<FontStyle>("FontStyle", {{"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}});
  types.Enum<FillMethod>("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                        {"Vertical", FillMethod::Vertical},
                                        {"Radial360", FillMethod::Radial360}});
}

void RegisterGraphics(TypeRegistry& types) {
  // Graphic is entered as a Record, not a Component. Its fields reach Image and Text through
  // Inherits, so a field added here becomes available in both.
  types.Record<Graphic>("Graphic")
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget);
  types.Component<Image>("Image")
      .Inherits<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("filled", &Image::filled)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("cornerRadius", &Image::cornerRadius);
  types.Component<Text>("Text")
      .Inherits<Graphic>()
      .Field("text", &Text::text)
      .Field("fontStyle", &Text::fontStyle)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("wrap", &Text::wrap)
      .Field("richText", &Text::richText)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("shadow", &Text::shadow)
      .Field("shadowColor", &Text::shadowColor)
      .Field("shadowOffset", &Text::shadowOffset);
}

void RegisterWidgets(TypeRegistry& types) {
  // Button and Slider take over these four fields, so a button has onPressed and onReleased next
  // to its own onClick. ScrollRect does not inherit them and lists just its own.
  types.Record<Selectable>("Selectable")
      .Field("interactable", &Selectable::interactable)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("onPressed", &Selectable::onPressed)
      .Field("onReleased", &Selectable::onReleased);
  types.Component<Button>("Button").Inherits<Selectable>().Field("onClick", &Button::onClick);
  types.Component<Slider>("Slider")
      .Inherits<Selectable>()
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect);
  types.Component<ScrollRect>("ScrollRect")
      .Field("content", &ScrollRect::content)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical);
}

}  // namespace

void RegisterUiTypes(TypeRegistry& types) {
  // Runs first so that the enum names are known by the time fields such as Image's fillMethod and
  // Text's fontStyle are registered.
  RegisterEnums(types);
  types.Component<RectTransform>("RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Field("anchoredPosition", &RectTransform::anchoredPosition);
  types.Component<Canvas>("Canvas")
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("sortingOrder", &Canvas::sortingOrder);
  types.Component<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  // Has no fields here: content can state that the component is present, and nothing more about
  // it.
  types.Component<RectMask>("RectMask");
  RegisterGraphics(types);
  RegisterWidgets(types);
}

}  // namespace Engine
