/*
 * Binds the members of the customisation components to the strings by which scenes and templates
 * refer to them. One entry function registers the shader, then the small components in place, then
 * the screen and the manager through two helpers. Each chain names a type and pairs strings with
 * member pointers; no component is created here. The strings are the contract with the content: a
 * C++ member can be renamed as long as its string stays, while a changed string needs the same
 * change in the content.
 */
#include "game/customization/CustomizationTypes.h"

#include "game/customization/CustomizationManager.h"
#include "game/customization/CustomizationScreen.h"
#include "game/customization/CustomizationShaders.h"
#include "game/customization/CustomizationSlot.h"
#include "game/customization/GroupObjectSkinner.h"
#include "game/customization/ObjectSkinner.h"
#include "game/customization/PenSkin.h"
#include "game/customization/Pet.h"

namespace {

// Several strings here also occur on the screen, such as objectSkinVideoTags and
// AttemptToSelectObjectSkin. Each registration is bound to its own component's member, so a change
// to one leaves the other as it is.
void RegisterCustomizationManager(Engine::TypeRegistry& types) {
  using M = CustomizationManager;
  // Spellings such as enteranceHighlighters are keys as they stand; altering one here alone would
  // part the field from the content that uses it.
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

// A new screen field that designers set needs an entry here as well. Run-time state such as
// lastOpenedTab, the spawned previews and the availability lists has no entry, because the screen
// works it out itself.
void RegisterCustomizationScreen(Engine::TypeRegistry& types) {
  using S = CustomizationScreen;
  using Icons = S::ObjectSkinIcons;
  // A record is one object's label with its texture names, placed by skin index: entry 1 of Icons
  // in entry 2 of objectSkinIcons is the picture of skin 1 of object 2.
  types.Record<Icons>("ObjectSkinIcons").Field("Name", &Icons::Name).Field("Icons", &Icons::Icons);
  // Lists that share an index must grow and shrink together: objectsSlots with objectSkinIcons by
  // object, objectSkinBGIMGs with objectSkinIMGs by skin. The two pen slot lists each count from
  // 0, so index 3 means a different pen in each.
  types.Component<S>("CustomizationScreen")
      .Field("tabs", &S::tabs)
      .Field("slotSelectedSprite", &S::slotSelectedSprite)
      .Field("slotUnlockedSprite", &S::slotUnlockedSprite)
      .Field("slotPenLockedSprite", &S::slotPenLockedSprite)
      .Field("penSlots", &S::penSlots)
      .Field("premiumPenSlots", &S::premiumPenSlots)
      .Field("penUnlockedSprites", &S::penUnlockedSprites)
      .Field("penLockedSprites", &S::penLockedSprites)
      .Field("premiumPenUnlockedSprites", &S::premiumPenUnlockedSprites)
      .Field("premiumPenLockedSprites", &S::premiumPenLockedSprites)
      .Field("unlockPenWithCoinsBTN", &S::unlockPenWithCoinsBTN)
      .Field("unlockPenWithVideoBTN", &S::unlockPenWithVideoBTN)
      .Field("unlockPremiumPenWithCoinsBTN", &S::unlockPremiumPenWithCoinsBTN)
      .Field("unlockPremiumPenWithVideoBTN", &S::unlockPremiumPenWithVideoBTN)
      .Field("premiumPenWatchedVideosTXT", &S::premiumPenWatchedVideosTXT)
      .Field("watchMoreVideoGuideUIE", &S::watchMoreVideoGuideUIE)
      .Field("pen3DDispaly", &S::pen3DDispaly)
      .Field("pen3DDispalyAnimator", &S::pen3DDispalyAnimator)
      .Field("pen3DDisplayPenHolder", &S::pen3DDisplayPenHolder)
      .Field("slotPetLockedBGSprite", &S::slotPetLockedBGSprite)
      .Field("petSlots", &S::petSlots)
      .Field("petUnlockedSprites", &S::petUnlockedSprites)
      .Field("pet3DDispaly", &S::pet3DDispaly)
      .Field("pet3DDisplayPetHolder", &S::pet3DDisplayPetHolder)
      .Field("objectsSlots", &S::objectsSlots)
      .Field("objectSkinIcons", &S::objectSkinIcons)
      .Field("objectLockedBGSprite", &S::objectLockedBGSprite)
      .Field("objectSkinBGNormalSprite", &S::objectSkinBGNormalSprite)
      .Field("objectSkinBGSelectedSprite", &S::objectSkinBGSelectedSprite)
      .Field("objectSkinsUIEG", &S::objectSkinsUIEG)
      .Field("objectSkinBGIMGs", &S::objectSkinBGIMGs)
      .Field("objectSkinIMGs", &S::objectSkinIMGs)
      .Field("objectSkinVideoTags", &S::objectSkinVideoTags)
      .Field("itemUnlockedClips", &S::itemUnlockedClips)
      .Field("myMenu", &S::myMenu)
      .Method("ShowScreen", &S::ShowScreen)
      .Method("OpenTab", &S::OpenTab)
      .Method("SelectNormalPenSlot", &S::SelectNormalPenSlot)
      .Method("SelectPremiumPenSlot", &S::SelectPremiumPenSlot)
      .Method("UnlockRandomPenByCoins", &S::UnlockRandomPenByCoins)
      .Method("UnlockRandomPenByVideo", &S::UnlockRandomPenByVideo)
      .Method("UnlockRandomPremiumPenByCoins", &S::UnlockRandomPremiumPenByCoins)
      .Method("UnlockRandomPremiumPenByVideo", &S::UnlockRandomPremiumPenByVideo)
      .Method("SelectPetSlot", &S::SelectPetSlot)
      .Method("SelectObjectSlot", &S::SelectObjectSlot)
      .Method("AttemptToSelectObjectSkin", &S::AttemptToSelectObjectSkin)
      .Method("AdminUnlockAllCustomizations", &S::AdminUnlockAllCustomizations);
}

}  // namespace

// Has to run before content that uses these components is loaded, since the loader finds them by
// name in this registry.
void RegisterCustomizationTypes(Engine::TypeRegistry& types) {
  // The shader goes to the shader library, not to the type registry, so it needs this call of its
  // own.
  CustomizationShaders::Register();
  // With controlledByGroup set, Start loads nothing even if autoLoadSavedSkin is on; the group
  // then decides which skin this member wears.
  types.Component<ObjectSkinner>("ObjectSkinner")
      .Field("controlledByGroup", &ObjectSkinner::controlledByGroup)
      .Field("objectID", &ObjectSkinner::objectID)
      .Field("skinsPath", &ObjectSkinner::skinsPath)
      .Field("defaultSkin", &ObjectSkinner::defaultSkin)
      .Field("skinHolder", &ObjectSkinner::skinHolder)
      .Field("autoLoadSavedSkin", &ObjectSkinner::autoLoadSavedSkin);
  // There is no skinHolder here because each member puts its copy under its own holder. A load by
  // the group uses the group's objectID, skinsPath and defaultSkin, never those of its members.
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
  // Each of the three pieces may be left unset, as the slot checks them before use.
  types.Component<CustomizationSlot>("CustomizationSlot")
      .Field("background", &CustomizationSlot::background)
      .Field("foreground", &CustomizationSlot::foreground)
      .Field("videoTag", &CustomizationSlot::videoTag);
  RegisterCustomizationScreen(types);
  RegisterCustomizationManager(types);
}
