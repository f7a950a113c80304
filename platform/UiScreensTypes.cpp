/*
 * Ties the names used in scene data to enum values and class members, one call chain for each
 * type; the strings have to match the data, whatever the members are called in code.
 */
#include "platform/UiScreensTypes.h"

#include "engine/serialize/TypeRegistry.h"
#include "platform/UiElementGroup.h"
#include "platform/UiScreens.h"
#include "platform/UiSoundPlayer.h"

void RegisterUiScreensTypes(Engine::TypeRegistry& types) {
  // Names are paired with values one by one, so reordering the enumerators leaves the meaning of a
  // name unchanged.
  types.Enum<UiEase>("UiEase", {{"Linear", UiEase::Linear},
                                {"EaseIn", UiEase::EaseIn},
                                {"EaseOut", UiEase::EaseOut},
                                {"EaseOutBack", UiEase::EaseOutBack}});
  types.Enum<MenuBack>("MenuBack", {{"None", MenuBack::None},
                                    {"PreviousMenu", MenuBack::PreviousMenu},
                                    {"NamedMenu", MenuBack::NamedMenu}});
  types.Record<UiTransition>("UiTransition")
      .Field("fade", &UiTransition::fade)
      .Field("scale", &UiTransition::scale)
      .Field("slide", &UiTransition::slide)
      .Field("slideOffset", &UiTransition::slideOffset)
      .Field("duration", &UiTransition::duration)
      .Field("curve", &UiTransition::curve);
  // Running state such as the rest position and the settled flag is not listed, only what a
  // designer sets.
  types.Component<UiElement>("UiElement")
      .Field("ShowDelay", &UiElement::ShowDelay)
      .Field("HideDelay", &UiElement::HideDelay)
      .Field("startVisible", &UiElement::startVisible)
      .Field("showTransition", &UiElement::showTransition)
      .Field("hideTransition", &UiElement::hideTransition)
      .Field("showSound", &UiElement::showSound)
      .Field("showVolume", &UiElement::showVolume)
      .Field("hideAfter", &UiElement::hideAfter);
  // The group is not a UiElement, so it lists its own startVisible, which defaults to false where
  // an element's defaults to true.
  types.Component<UiElementGroup>("UiElementGroup")
      .Field("elements", &UiElementGroup::elements)
      .Field("startVisible", &UiElementGroup::startVisible);
  // Inheriting brings in UiElement's delays, transitions and sound, so only the back settings are
  // listed.
  types.Component<MenuScreen>("MenuScreen")
      .Inherits<UiElement>()
      .Field("backAction", &MenuScreen::backAction)
      .Field("backMenu", &MenuScreen::backMenu);
  types.Component<PopupScreen>("PopupScreen")
      .Inherits<UiElement>()
      .Field("titleTXT", &PopupScreen::titleTXT)
      .Field("infoTXT", &PopupScreen::infoTXT)
      .Field("closeBTNs", &PopupScreen::closeBTNs)
      .Field("closeOnBack", &PopupScreen::closeOnBack);
  types.Component<UiSoundPlayer>("UiSoundPlayer")
      .Field("clickSound", &UiSoundPlayer::clickSound)
      .Field("clickVolume", &UiSoundPlayer::clickVolume)
      .Field("muted", &UiSoundPlayer::muted);
  // backEnabled_ is left out: it begins as true with each new instance and changes through
  // SetBackEnabled.
  types.Component<UiScreens>("UiScreens")
      .Field("menus", &UiScreens::menus)
      .Field("popups", &UiScreens::popups)
      .Field("startMenu", &UiScreens::startMenu);
}
