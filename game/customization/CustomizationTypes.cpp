#include "game/customization/CustomizationTypes.h"

#include "game/customization/CustomizationManager.h"
#include "game/customization/CustomizationScreen.h"
#include "game/customization/CustomizationShaders.h"
#include "game/customization/GroupObjectSkinner.h"
#include "game/customization/ObjectSkinner.h"
#include "game/customization/PenSkin.h"
#include "game/customization/Pet.h"

namespace {

void RegisterCustomizationManager(Engine::TypeRegistry& types) {
  using M = CustomizationManager;
  types.Component<M>("CustomizationManager")
      .Field("customizationScreen", &M::customizationScreen)
      .Field("customizationMenu", &M::customizationMenu)
      .Field("penGroupSkinner", &M::penGroupSkinner)
      .Field("petSkinner", &M::petSkinner)
      .Field("objectSkinners", &M::objectSkinners)
      .Field("objectUnlockedMenu", &M::objectUnlockedMenu)
      .Field("objectSkinBGNormalSprite", &M::objectSkinBGNormalSprite)
      .Field("objectSkinBGSelectedSprite", &M::objectSkinBGSelectedSprite)
      .Field("objectSkinBGIMGs", &M::objectSkinBGIMGs)
      .Field("objectSkinIMGs", &M::objectSkinIMGs)
      .Field("objectSkinVideoTags", &M::objectSkinVideoTags)
      .Field("enteranceHighlighters", &M::enteranceHighlighters)
      .Field("enteranceMotionHighlighters", &M::enteranceMotionHighlighters)
      .Field("penHighlighter", &M::penHighlighter)
      .Field("premiumPenHighlighter", &M::premiumPenHighlighter)
      .Field("objectsHighlighter", &M::objectsHighlighter)
      .Field("petHighlighter", &M::petHighlighter)
      .Field("penPrice", &M::penPrice)
      .Field("premiumPenPrice", &M::premiumPenPrice)
      .Field("penSkinsCount", &M::penSkinsCount)
      .Field("premiumPenSkinsCount", &M::premiumPenSkinsCount)
      .Field("petsCount", &M::petsCount)
      .Method("AttemptToSelectObjectSkin", &M::AttemptToSelectObjectSkin)
      .Method("ContinueWithSelectedObjectSkin", &M::ContinueWithSelectedObjectSkin)
      .Method("CustomizationScreenTabOpened", &M::CustomizationScreenTabOpened)
      .Method("UpdatePensSkin", &M::UpdatePensSkin)
      .Method("UpdatePet", &M::UpdatePet);
}

}  // namespace

void RegisterCustomizationTypes(Engine::TypeRegistry& types) {
  CustomizationShaders::Register();
  types.Component<ObjectSkinner>("ObjectSkinner")
      .Field("controlledByGroup", &ObjectSkinner::controlledByGroup)
      .Field("objectID", &ObjectSkinner::objectID)
      .Field("skinsPath", &ObjectSkinner::skinsPath)
      .Field("defaultSkin", &ObjectSkinner::defaultSkin)
      .Field("skinHolder", &ObjectSkinner::skinHolder)
      .Field("autoLoadSavedSkin", &ObjectSkinner::autoLoadSavedSkin);
  types.Component<GroupObjectSkinner>("GroupObjectSkinner")
      .Field("objectSkinners", &GroupObjectSkinner::objectSkinners)
      .Field("objectID", &GroupObjectSkinner::objectID)
      .Field("skinsPath", &GroupObjectSkinner::skinsPath)
      .Field("defaultSkin", &GroupObjectSkinner::defaultSkin)
      .Field("autoLoadSavedSkin", &GroupObjectSkinner::autoLoadSavedSkin);
  types.Component<PenSkin>("PenSkin").Field("myRenderer", &PenSkin::myRenderer);
  types.Component<Pet>("Pet")
      .Field("myAnimator", &Pet::myAnimator)
      .Field("clickAnimationsCount", &Pet::clickAnimationsCount);
  using Icons = CustomizationScreen::ObjectSkinIcons;
  types.Record<Icons>("ObjectSkinIcons").Field("Name", &Icons::Name).Field("Icons", &Icons::Icons);
  types.Component<CustomizationScreen>("CustomizationScreen")
      .Field("objectSkinIcons", &CustomizationScreen::objectSkinIcons);
  RegisterCustomizationManager(types);
}
