/*
 * Runs the customisation menu, whose four tabs are pens, premium pens, objects and pets.
 * CustomizationManager holds what is owned and chosen; the refresh methods copy ownership into 0/1
 * flags per slot, and taps and random draws are decided from those flags. A tap passes through
 * Ready, then a highlight method that repaints the slots and saves the choice at once, then a
 * preview model where the tab has one. The room itself is updated when the menu hides, so browsing
 * does not reload room skins. Pictures are fetched through icons_ while the menu is in use and
 * released once it has finished hiding.
 */
#include "game/customization/CustomizationScreen.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/serialize/Template.h"
#include "engine/store/KeyValueStore.h"
#include "game/ads/OrvoAdsManager.h"
#include "game/customization/CustomizationManager.h"
#include "game/customization/SkinNames.h"
#include "game/flow/GameManager.h"
#include "game/flow/StoredKeys.h"
#include "game/flow/StoredRead.h"
#include "kit/casual/consumables/ConsumablesManager.h"
#include "kit/utilities/helpers/ObjectToUIManager.h"
#include "kit/utilities/sound/SFXPlayer.h"
#include "platform/PublisherKit.h"
#include "platform/UiScreens.h"

namespace {

constexpr const char* kCoins = "coins";
constexpr float kUnlockVolume = 0.75f;
constexpr int kNormal = 0;
constexpr int kPremium = 1;

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Gives null both for an index outside the list and for an unset reference, so callers need a
// single null test and may pass -1.
template <class T>
T* At(const std::vector<Engine::Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get()
                                                             : nullptr;
}

// One flag per slot, 1 at every index of `indices` that has a slot.
std::vector<int> Flags(size_t slots, const std::vector<int>& indices) {
  // With 4 slots and indices {0, 2, 7} the result is {1, 0, 1, 0}: 7 has no slot and is dropped,
  // so a stored index beyond the designed slots cannot write past the end.
  std::vector<int> flags(slots, 0);
  for (const int index : indices) {
    if (index >= 0 && index < static_cast<int>(slots)) flags[static_cast<size_t>(index)] = 1;
  }
  return flags;
}

// An index outside the list reads as not set, so a tap bound to a missing slot counts as locked.
bool Flag(const std::vector<int>& flags, int index) {
  return index >= 0 && index < static_cast<int>(flags.size()) && flags[static_cast<size_t>(index)] == 1;
}

void SetInteractable(const Engine::Ref<Engine::Button>& button, bool on) {
  if (button) button->interactable = on;
}

void LogEvent(const std::string& name, const AnalyticsParams& params = {}) {
  PublisherKit::Current().LogEvent(name, params);
}

// Object 3 with skin 1 gives "3-1".
std::string ObjectSkinText(int objectIndex, int skinIndex) {
  return std::to_string(objectIndex) + "-" + std::to_string(skinIndex);
}

// The reference is cleared after the destroy, so calling this again with nothing spawned does
// nothing.
void Destroy(Engine::Ref<Engine::GameObject>& model) {
  if (model) Engine::Destroy(model.get());
  model = nullptr;
}

// A copy of the template at `name` under `holder` (or `root` when the holder is not set); none, with
// the database's error, when it does not load.
Engine::GameObject* Spawn(const std::string& name, const Engine::Ref<Engine::GameObject>& holder,
                          const Engine::Ref<Engine::GameObject>& root) {
  const auto model = Engine::AssetDatabase::Current().Load<Engine::Template>(name);
  if (!model) return nullptr;
  Engine::GameObject* parent = holder ? holder.get() : root.get();
  // With neither holder nor root set there is nowhere to put the copy, and the caller gets null
  // although the template loaded.
  return parent ? model->Instantiate(parent->transform()) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Set-up

void CustomizationScreen::OnEnable() {
  Initialize();
}

void CustomizationScreen::OnDestroy() {
  Destroy(curSpawnedPen);
  Destroy(curSpawnedPet);
}

// May be called any number of times: the manager lookups are retried on each call, while the menu
// listeners are added once.
void CustomizationScreen::Initialize() {
  // The managers may wake after this screen: they are taken again whenever they are still missing.
  if (!customizationManager) customizationManager = CustomizationManager::Instance();
  if (!objectToUIManager) objectToUIManager = ObjectToUIManager::Instance.get();
  // This test comes after the lookups so that a manager which woke late is still picked up, yet
  // the Shown and Hidden listeners are not added twice.
  if (initialized) return;
  if (!myMenu) myMenu = gameObject().GetComponent<MenuScreen>();
  if (!myMenu) {
    Engine::Log::Error("CustomizationScreen on '" + gameObject().name +
                       "' has no menu: put it on the customisation MenuScreen's object or set myMenu");
    // initialized stays false here, so the next call looks for the menu again and Ready keeps
    // refusing until one is found.
    return;
  }
  myMenu->Shown.AddListener(this, &CustomizationScreen::OnMenuShow);
  myMenu->Hidden.AddListener(this, &CustomizationScreen::OnMenuHide);
  initialized = true;
}

// The gate at the start of the entry points. Once it has returned true, myMenu and
// customizationManager can be used without a null test, which the refresh and highlight helpers
// rely on; call those helpers only after it.
bool CustomizationScreen::Ready(const char* operation) {
  Initialize();
  if (initialized && customizationManager && customizationManager->IsLoaded()) return true;
  Engine::Log::Error(std::string("CustomizationScreen::") + operation +
                     " needs its menu and a loaded CustomizationManager in the scene: nothing changes");
  return false;
}

void CustomizationScreen::Start() {
  if (!Ready("Start")) return;
  const CustomizationManager& manager = *customizationManager;
  // Too few slots is reported but does not stop the screen. The flags are sized by the slots, so
  // with 10 slots for 12 pens RandomLockedPen draws from 0 to 9.
  if (penSlots.size() < static_cast<size_t>(manager.penSkinsCount) ||
      premiumPenSlots.size() < static_cast<size_t>(manager.premiumPenSkinsCount) ||
      petSlots.size() < static_cast<size_t>(manager.petsCount)) {
    Engine::Log::Error(
        "CustomizationScreen has fewer pen, premium pen or pet slots than there are skins (" +
        std::to_string(manager.penSkinsCount) + ", " + std::to_string(manager.premiumPenSkinsCount) + ", " +
        std::to_string(manager.petsCount) + "): the skins without a slot cannot be picked; add their slots");
  }
  const std::string key = StoredKeys::PremiumPenVideosWatched;
  premiumPenWatchedVideos = StoredRead::Int(key, 0);  // its range is checked below
  // The count goes back to 0 on reaching kPremiumVideosNeeded, so a valid saved value is always
  // below it. The correction is made in memory and reaches the store with the next watched video.
  if (premiumPenWatchedVideos < 0 || premiumPenWatchedVideos >= kPremiumVideosNeeded) {
    Engine::Log::Warning("Saved " + key + " is " + std::to_string(premiumPenWatchedVideos) +
                         ", not 0 or 1: counting from 0 until the next premium video is watched");
    premiumPenWatchedVideos = 0;
  }
  ShowPremiumPenWatchedVideos();
  // One video watched, before a restart too: the hint asks for the second.
  if (watchMoreVideoGuideUIE) watchMoreVideoGuideUIE->SetVisibilityImmediate(premiumPenWatchedVideos > 0);
  // While the menu is hidden this fills the ownership flags and leaves the pictures for
  // OnMenuShow.
  RefreshPenSlots();
  RefreshUnlockButtons();
}

// ---------------------------------------------------------------------------------------------------
// Showing and hiding

void CustomizationScreen::ShowScreen(int tabIndex) {
  if (!Ready("ShowScreen")) return;
  if (tabIndex < kPensTab || tabIndex > kPetsTab) {
    Engine::Log::Error("CustomizationScreen::ShowScreen got tab " + std::to_string(tabIndex) +
                       ": the tabs are 0 to 3; opening the pens tab");
    tabIndex = kPensTab;
  }
  UiScreens* screens = UiScreens::Instance();
  if (!screens) {
    Engine::Log::Error("CustomizationScreen cannot open: the scene has no UiScreens");
    return;
  }
  screens->ShowMenu(myMenu.get());
  // Paired with DisableCamera in OnMenuHide.
  if (objectToUIManager) objectToUIManager->EnableCamera();
  const CustomizationManager& manager = *customizationManager;
  // The selection is read from the manager again at each opening. The pen and pet highlight
  // methods also save, so the same values are simply written back.
  HighlightPenSlot(manager.GetSelectedPenSkinIndex(), manager.GetSelectedPenSkinType());
  HighlightPetSlot(manager.GetSelectedPet());
  const GameManager* game = GameManager::Instance();
  // The objects tab starts on the object of the current chapter, or on object 0 when there is no
  // GameManager.
  HighlightObjectSlotAndSelecteSkin(game ? game->GetCurrentChapterIndex() : 0);
  // Comes after the highlights because the previews spawn from curSelectedPen and curSelectedPet,
  // which those calls have just set.
  OpenTab(tabIndex);
}

void CustomizationScreen::OnMenuShow() {
  if (!Ready("OnMenuShow")) return;
  // Stops the icon release left over from the last hide, so that it does not go on waiting while
  // the menu is open again.
  StopRoutine(releaseIconsEnum);
  // The list covers one visit to the menu: the objects whose skin was changed since it was shown.
  objectsToUpdateSkin.clear();
  RefreshObjectSlots();
  RefreshPetSlots();
  RefreshPenSlots();
  RefreshUnlockButtons();
}

void CustomizationScreen::OnMenuHide() {
  if (objectToUIManager) objectToUIManager->DisableCamera();
  HideLastTabPreview();
  // The room gets the final choices in one go: however many pens were tried, one update is made
  // here, and just the objects whose skin was picked are updated.
  if (customizationManager) {
    customizationManager->UpdatePensSkin();
    customizationManager->UpdatePet();
    for (const int object : objectsToUpdateSkin) customizationManager->UpdateObject(object);
  }
  objectsToUpdateSkin.clear();
  // Marks no tab as open. Without it, reopening on the same tab would return early from OpenTab
  // and show no preview.
  lastOpenedTab = -1;
  // Requested after the preview models have been destroyed, so that their assets can count as
  // unused.
  Engine::AssetDatabase::Current().UnloadUnusedAssetsAtFrameEnd();
  StopRoutine(releaseIconsEnum);
  releaseIconsEnum = StartRoutine(ReleaseIconsOnceHidden());
}

Engine::Routine CustomizationScreen::ReleaseIconsOnceHidden() {
  co_await Engine::WaitForSecondsRealtime{myMenu->HideDelay + myMenu->hideTransition.duration};
  // The menu may have been destroyed or shown again during the wait, and in both cases the
  // pictures must be left alone.
  if (!myMenu || myMenu->IsVisible()) co_return;
  for (const Slots* slots : {&penSlots, &premiumPenSlots, &petSlots, &objectsSlots}) {
    // Pet slot 0 (no pet) keeps its designed picture.
    for (size_t i = slots == &petSlots ? 1 : 0; i < slots->size(); ++i) {
      if (CustomizationSlot* slot = (*slots)[i].get()) slot->ChangeForeground(nullptr);
    }
  }
  for (const auto& icon : objectSkinIMGs) {
    if (!icon) continue;
    icon->sprite = nullptr;
    // HighlightObjectSlotAndSelecteSkin enables the image again once it has a sprite for it.
    icon->SetEnabled(false);
  }
  // Comes last, after the slots and images have let go of their sprites. The next opening fetches
  // them again through icons_.
  icons_.Clear();
}

// Used when the whole menu closes, so the skin choices go at once instead of playing their own
// transition.
void CustomizationScreen::HideLastTabPreview() {
  switch (lastOpenedTab) {
    case kPensTab:
    case kPremiumPensTab:
      HidePenPreview();
      break;
    case kObjectsTab:
      ShowSkinChoices(false, true);
      break;
    case kPetsTab:
      HidePetPreview();
      break;
    default:
      break;
  }
}

void CustomizationScreen::OpenTab(int tabIndex) {
  // Tapping the open tab again must not respawn its preview or replay its transition.
  if (tabIndex == lastOpenedTab) return;
  if (tabIndex < kPensTab || tabIndex > kPetsTab) {
    Engine::Log::Error("CustomizationScreen::OpenTab got tab " + std::to_string(tabIndex) +
                       ": bind the tab buttons to 0, 1, 2 and 3");
    return;
  }
  const int previous = lastOpenedTab;
  // Both pen tabs share one preview. Going from tab 0 to 1 leaves the model in place, 0 to 2 hides
  // it, and 2 to 1 spawns it again.
  const bool fromPens = previous == kPensTab || previous == kPremiumPensTab;
  const bool toPens = tabIndex == kPensTab || tabIndex == kPremiumPensTab;
  if (toPens && !fromPens) ShowPenPreview();
  if (!toPens && fromPens) HidePenPreview();
  if (previous == kObjectsTab) ShowSkinChoices(false, true);
  if (tabIndex == kObjectsTab) ShowSkinChoices(true, false);
  if (previous == kPetsTab) HidePetPreview();
  if (tabIndex == kPetsTab) ShowPetPreview();
  // Visibility is compared first so that a tab already in the right state does not restart its
  // transition.
  for (int k = 0; k < static_cast<int>(tabs.size()); ++k) {
    UiElementGroup* tab = tabs[static_cast<size_t>(k)].get();
    if (!tab) continue;
    if (k == tabIndex && !tab->IsVisible()) tab->SetVisibility(true);
    if (k != tabIndex && tab->IsVisible()) tab->SetVisibility(false);
  }
  // Set after the previews have been switched, because the steps above depend on which tab was
  // open before.
  lastOpenedTab = tabIndex;
  if (customizationManager) customizationManager->CustomizationScreenTabOpened(tabIndex);
}

void CustomizationScreen::ShowSkinChoices(bool visible, bool immediate) {
  if (objectSkinsUIEG) objectSkinsUIEG->ChangeVisibility(visible, immediate);
}

// ---------------------------------------------------------------------------------------------------
// Previews

void CustomizationScreen::ShowPenPreview() {
  if (pen3DDispaly) pen3DDispaly->SetActive(true);
  // This also runs on every new pick while the display is already open, so the old model has to go
  // before the next one is spawned.
  Destroy(curSpawnedPen);
  // A negative index means that no pen has been selected yet; the display is then shown empty.
  if (curSelectedPen < 0) return;
  // Any non-zero type counts as premium here, so it is mapped to the one premium value handed to
  // SkinNames::Pen.
  const int type = curSelectedPenType != kNormal ? SkinNames::kPremiumPenType : kNormal;
  curSpawnedPen =
      Spawn("PenSkins/" + SkinNames::Pen(curSelectedPen, type), pen3DDisplayPenHolder, pen3DDispaly);
  if (pen3DDispalyAnimator) pen3DDispalyAnimator->SetTrigger(kSpawnTrigger);
}

void CustomizationScreen::HidePenPreview() {
  if (pen3DDispaly) pen3DDispaly->SetActive(false);
  Destroy(curSpawnedPen);
}

void CustomizationScreen::ShowPetPreview() {
  if (pet3DDispaly) pet3DDispaly->SetActive(true);
  Destroy(curSpawnedPet);
  // Pet 0 means no pet, so the display stays empty for it.
  if (curSelectedPet > 0)
    curSpawnedPet = Spawn("Pets/" + SkinNames::Pet(curSelectedPet), pet3DDisplayPetHolder, pet3DDispaly);
}

void CustomizationScreen::HidePetPreview() {
  if (pet3DDispaly) pet3DDispaly->SetActive(false);
  Destroy(curSpawnedPet);
}

// ---------------------------------------------------------------------------------------------------
// Slots

CustomizationSlot* CustomizationScreen::PenSlot(int penIndex, int penType) {
  return At(PenSlotsOf(penType), penIndex);
}

CustomizationSlot* CustomizationScreen::PetSlot(int petIndex) {
  return At(petSlots, petIndex);
}

CustomizationSlot* CustomizationScreen::ObjectSlot(int objectIndex) {
  return At(objectsSlots, objectIndex);
}

void CustomizationScreen::RefreshPenSlots() {
  RefreshPenSlots(kNormal);
  RefreshPenSlots(kPremium);
}

void CustomizationScreen::RefreshPenSlots(int penType) {
  Slots& slots = PenSlotsOf(penType);
  std::vector<int>& availability = AvailabilityOf(penType);
  // The flags are rebuilt before the visibility test because taps, random draws and the admin
  // unlock read them even when no picture is drawn.
  availability = Flags(slots.size(), customizationManager->GetAvailablePenSkins(penType));
  if (!myMenu->IsVisible()) return;  // the pictures come as the menu shows
  const SpriteNames& unlocked = UnlockedSpritesOf(penType);
  const SpriteNames& locked = penType != kNormal ? premiumPenLockedSprites : penLockedSprites;
  // Types are compared as zero or non-zero, so any non-zero value matches premium.
  const bool selectedType = curSelectedPen >= 0 && (curSelectedPenType != kNormal) == (penType != kNormal);
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    CustomizationSlot* slot = slots[static_cast<size_t>(i)].get();
    if (!slot) continue;
    if (Flag(availability, i)) {
      // The selected slot keeps the background that HighlightPenSlot gave it. With normal pen 3
      // selected, normal slot 3 is skipped here, while premium slot 3 is painted as unlocked.
      if (!(selectedType && curSelectedPen == i)) slot->ChangeBackground(slotUnlockedSprite);
      slot->ChangeForeground(icons_.At(unlocked, i));
    } else {
      slot->ChangeBackground(slotPenLockedSprite);
      slot->ChangeForeground(icons_.At(locked, i));
    }
  }
}

void CustomizationScreen::RefreshPetSlots() {
  petsAvailability = Flags(petSlots.size(), customizationManager->GetAvailablePets());
  petsVisibility = Flags(petSlots.size(), customizationManager->GetVisiblePets());
  // Starts at 1 because slot 0 is the no-pet choice, which has a designed picture and is never
  // locked or offered for a video.
  for (int i = 1; i < static_cast<int>(petSlots.size()); ++i) {
    CustomizationSlot* slot = petSlots[static_cast<size_t>(i)].get();
    if (!slot) continue;
    // A pet has three states: not revealed shows a locked background without a picture, revealed
    // but not owned shows its picture with the video tag, and owned shows its picture without the
    // tag.
    if (!Flag(petsVisibility, i)) {
      slot->ChangeBackground(slotPetLockedBGSprite);
      slot->ChangeForeground(nullptr);
      continue;
    }
    const bool owned = Flag(petsAvailability, i);
    // An owned pet that is currently selected keeps its selected background.
    if (!owned || i != curSelectedPet) slot->ChangeBackground(slotUnlockedSprite);
    slot->ChangeVideoTagVisibility(!owned);
    slot->ChangeForeground(icons_.At(petUnlockedSprites, i));
  }
}

void CustomizationScreen::RefreshObjectSlots() {
  const GameManager* game = GameManager::Instance();
  // Chapter index 2 with 5 objects gives min(3, 5) = 3, so objects 0 to 2 are open. The clamp
  // keeps a chapter index beyond the last object from opening slots that have no object, and
  // without a GameManager just the first is open.
  availableObjects =
      std::min(game ? game->GetCurrentChapterIndex() + 1 : 1, customizationManager->GetObjectsCount());
  for (int i = 0; i < static_cast<int>(objectsSlots.size()); ++i) {
    CustomizationSlot* slot = objectsSlots[static_cast<size_t>(i)].get();
    if (!slot) continue;
    if (i < availableObjects) {
      if (i != curSelectedObject) slot->ChangeBackground(slotUnlockedSprite);
      slot->ChangeForeground(
          icons_.At(GetObjectSkinIcons(i).Icons, customizationManager->GetObjectSelectedSkin(i)));
    } else {
      slot->ChangeBackground(objectLockedBGSprite);
      slot->ChangeForeground(nullptr);
    }
  }
}

// The coin button needs a locked pen and enough coins, the video button just a locked pen. This
// also turns a video button back on after its video has closed.
void CustomizationScreen::RefreshUnlockButtons() {
  const CustomizationManager& manager = *customizationManager;
  for (const int type : {kNormal, kPremium}) {
    const bool locked = manager.IsThereUnpurchasedPen(type);
    SetInteractable(type == kNormal ? unlockPenWithCoinsBTN : unlockPremiumPenWithCoinsBTN,
                    locked && manager.IsPenAffordable(type));
    SetInteractable(type == kNormal ? unlockPenWithVideoBTN : unlockPremiumPenWithVideoBTN, locked);
  }
}

// ---------------------------------------------------------------------------------------------------
// Selecting

void CustomizationScreen::HighlightPenSlot(int penIndex, int penType) {
  // The old slot is repainted before the new one, so highlighting the slot that is already
  // selected still leaves it marked as selected.
  if (curSelectedPen >= 0) {
    if (CustomizationSlot* old = PenSlot(curSelectedPen, curSelectedPenType))
      old->ChangeBackground(slotUnlockedSprite);
  }
  if (CustomizationSlot* slot = PenSlot(penIndex, penType)) slot->ChangeBackground(slotSelectedSprite);
  curSelectedPen = penIndex;
  curSelectedPenType = penType;
  // Stores the choice at once; the pen in the room follows when the menu hides.
  customizationManager->SaveSelectedPenSkin(penIndex, penType);
}

void CustomizationScreen::HighlightPetSlot(int petIndex) {
  if (curSelectedPet >= 0) {
    if (CustomizationSlot* old = PetSlot(curSelectedPet)) old->ChangeBackground(slotUnlockedSprite);
  }
  if (CustomizationSlot* slot = PetSlot(petIndex)) slot->ChangeBackground(slotSelectedSprite);
  curSelectedPet = petIndex;
  customizationManager->SaveSelectedPet(petIndex);
}

void CustomizationScreen::SelectNormalPenSlot(int penIndex) {
  SelectPenSlot(penIndex, kNormal);
}

void CustomizationScreen::SelectPremiumPenSlot(int penIndex) {
  SelectPenSlot(penIndex, kPremium);
}

void CustomizationScreen::SelectPenSlot(int penIndex, int penType) {
  if (!Ready("SelectPenSlot")) return;
  const bool selected = curSelectedPen == penIndex && (curSelectedPenType != kNormal) == (penType != kNormal);
  // Locked slots ignore taps, as pens are unlocked by a random draw and not by picking one. The
  // selected pen is ignored too, so its preview is not respawned.
  if (!Flag(AvailabilityOf(penType), penIndex) || selected) return;
  HighlightPenSlot(penIndex, penType);
  ShowPenPreview();
  if (penType != kNormal) HideWatchMoreVideoGuide();
}

// Ownership is tested after visibility: a pet that is owned but was never revealed shows as locked,
// and its slot ignores taps like every locked slot.
void CustomizationScreen::SelectPetSlot(int petIndex) {
  // Until RefreshPetSlots has run the flags are empty, which makes every pet read as not revealed.
  if (!Ready("SelectPetSlot") || !Flag(petsVisibility, petIndex)) return;
  if (Flag(petsAvailability, petIndex)) {
    if (petIndex == curSelectedPet) return;
    HighlightPetSlot(petIndex);
    ShowPetPreview();
  } else {
    AttemptToUnlockPetWithVideo(petIndex);
  }
}

void CustomizationScreen::SelectObjectSlot(int objectIndex) {
  if (!Ready("SelectObjectSlot")) return;
  if (objectIndex >= 0 && objectIndex < availableObjects && objectIndex != curSelectedObject)
    HighlightObjectSlotAndSelecteSkin(objectIndex);
}

bool CustomizationScreen::ObjectOwnsSkin(int objectIndex, int skinIndex) const {
  return Contains(customizationManager->GetAvailableObjectSkins(objectIndex), skinIndex);
}

// Unlike the pen and pet versions this saves nothing: it makes the object current and fills the
// skin choices with that object's icons, its stored skin and its ownership tags.
void CustomizationScreen::HighlightObjectSlotAndSelecteSkin(int objectIndex) {
  if (objectIndex < 0 || objectIndex >= customizationManager->GetObjectsCount()) {
    Engine::Log::Error("CustomizationScreen has no room object " + std::to_string(objectIndex) +
                       ": there is one per chapter");
    return;
  }
  // Leaves the background alone when the same object is highlighted again, as it is on reopening
  // with the chapter unchanged.
  if (curSelectedObject >= 0 && curSelectedObject != objectIndex) {
    if (CustomizationSlot* old = ObjectSlot(curSelectedObject)) old->ChangeBackground(slotUnlockedSprite);
  }
  if (CustomizationSlot* slot = ObjectSlot(objectIndex)) slot->ChangeBackground(slotSelectedSprite);
  curSelectedObject = objectIndex;
  const SpriteNames& icons = GetObjectSkinIcons(objectIndex).Icons;
  const int selectedSkin = customizationManager->GetObjectSelectedSkin(objectIndex);
  // The number of backgrounds sets the number of choices handled. The icon and tag lists may be
  // shorter, since At gives null past their end.
  for (int k = 0; k < static_cast<int>(objectSkinBGIMGs.size()); ++k) {
    if (Engine::Image* icon = At(objectSkinIMGs, k)) {
      icon->sprite = icons_.At(icons, k);
      // An image without a sprite is switched off instead of being drawn empty.
      icon->SetEnabled(icon->sprite != nullptr);
    }
    Engine::Image* background = At(objectSkinBGIMGs, k);
    const SpriteRef& sprite = k == selectedSkin ? objectSkinBGSelectedSprite : objectSkinBGNormalSprite;
    if (background && background->sprite != sprite) background->sprite = sprite;
    // The tag marks a skin that is not owned, for which a tap starts a rewarded video.
    if (Engine::GameObject* tag = At(objectSkinVideoTags, k)) tag->SetActive(!ObjectOwnsSkin(objectIndex, k));
  }
}

void CustomizationScreen::AttemptToSelectObjectSkin(int skinIndex) {
  // Skin choices act on the current object, and a negative index means that none has been
  // highlighted yet.
  if (!Ready("AttemptToSelectObjectSkin") || curSelectedObject < 0) return;
  if (skinIndex < 0 || skinIndex >= SkinNames::kObjectSkinsCount) {
    Engine::Log::Error("CustomizationScreen::AttemptToSelectObjectSkin got skin " +
                       std::to_string(skinIndex) + ": bind the skin choices to 0, 1 and 2");
    return;
  }
  if (ObjectOwnsSkin(curSelectedObject, skinIndex)) {
    HighlightSelectedObjectSkinSlot(skinIndex);
  } else {
    UnlockSelectedObjectSkinWithVideo(skinIndex);
  }
}

// Works on curSelectedObject, so callers must make sure that it is still the object they mean. The
// slot in the object list takes the icon of the new skin as well.
void CustomizationScreen::HighlightSelectedObjectSkinSlot(int skinIndex) {
  for (int k = 0; k < static_cast<int>(objectSkinBGIMGs.size()); ++k) {
    Engine::Image* background = At(objectSkinBGIMGs, k);
    const SpriteRef& sprite = k == skinIndex ? objectSkinBGSelectedSprite : objectSkinBGNormalSprite;
    if (background && background->sprite != sprite) background->sprite = sprite;
  }
  if (CustomizationSlot* slot = ObjectSlot(curSelectedObject))
    slot->ChangeForeground(icons_.At(GetObjectSkinIcons(curSelectedObject).Icons, skinIndex));
  // An object is listed once however often its skin changes, so hiding the menu updates it once,
  // with the last choice.
  if (!Contains(objectsToUpdateSkin, curSelectedObject)) objectsToUpdateSkin.push_back(curSelectedObject);
  customizationManager->SaveObjectSkin(curSelectedObject, skinIndex);
}

// ---------------------------------------------------------------------------------------------------
// Unlocking

void CustomizationScreen::PlayUnlockSound() {
  if (itemUnlockedClips.empty()) return;
  if (auto* sfx = KeloUtilities::SFXPlayer::Live("CustomizationScreen"))
    sfx->PlayRandomClip(itemUnlockedClips, kUnlockVolume, 1);
}

// Draws evenly from the pens whose flag is 0. Flags {1, 0, 1, 0} give candidates {1, 3}; Range(0,
// 2) picks position 0 or 1, and so pen 1 or 3.
int CustomizationScreen::RandomLockedPen(int penType) const {
  const std::vector<int>& availability = penType != kNormal ? premiumPenAvailability : penAvailability;
  std::vector<int> candidates;
  for (int i = 0; i < static_cast<int>(availability.size()); ++i) {
    if (availability[static_cast<size_t>(i)] == 0) candidates.push_back(i);
  }
  // -1 tells callers that nothing is locked, and they must test for it before they charge coins or
  // unlock.
  if (candidates.empty()) return -1;
  return candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// The shared last step of the coin and video unlocks: it marks the pen as owned, redraws its slot,
// stores it, selects it and previews it.
void CustomizationScreen::UnlockAndSelectPen(int penIndex, int penType) {
  std::vector<int>& availability = AvailabilityOf(penType);
  // The flag is set here directly so that the next draw cannot return the same pen before a full
  // refresh.
  if (penIndex >= 0 && penIndex < static_cast<int>(availability.size()))
    availability[static_cast<size_t>(penIndex)] = 1;
  if (CustomizationSlot* slot = PenSlot(penIndex, penType))
    slot->ChangeForeground(icons_.At(UnlockedSpritesOf(penType), penIndex));
  PlayUnlockSound();
  // Ownership is stored before HighlightPenSlot saves the pen as the selection, so a locked pen is
  // never the stored choice.
  customizationManager->UnlockPenSkin(penIndex, penType);
  HighlightPenSlot(penIndex, penType);
  ShowPenPreview();
}

void CustomizationScreen::UnlockRandomPenByCoins() {
  UnlockRandomPenWithCoins(kNormal);
}

void CustomizationScreen::UnlockRandomPremiumPenByCoins() {
  HideWatchMoreVideoGuide();
  UnlockRandomPenWithCoins(kPremium);
}

void CustomizationScreen::UnlockRandomPenWithCoins(int penType) {
  if (!Ready("UnlockRandomPenByCoins")) return;
  auto* coins = KeloCasualGameKit::ConsumablesManager::Instance();
  const CustomizationManager& manager = *customizationManager;
  const int price = penType != kNormal ? manager.GetPremiumPenPrice() : manager.GetPenPrice();
  if (!coins || coins->GetConsumableUnits(kCoins) < static_cast<float>(price)) return;
  const int pen = RandomLockedPen(penType);
  // The pen is drawn before the coins are taken. When none is locked the test ends at pen < 0 and
  // DeductUnits is not called, so nothing is charged for nothing.
  if (pen < 0 || !coins->DeductUnits(kCoins, static_cast<float>(price), false, false)) return;
  UnlockAndSelectPen(pen, penType);
  // Both pen types are refreshed because they share one balance. At the default prices of 200 and
  // 400, a player with 500 coins who buys a normal pen has 300 left, and the premium coin button
  // goes off too.
  RefreshUnlockButtons();
  LogEvent(penType != kNormal ? "unlocked_premium_pen_currency" : "unlocked_normal_pen_currency");
}

void CustomizationScreen::UnlockRandomPenByVideo() {
  OrvoAdsManager* ads = OrvoAdsManager::Instance();
  if (!Ready("UnlockRandomPenByVideo") || !ads) return;
  // Off while the video is pending, so that a second tap cannot ask for another. The hidden and
  // failed callbacks bring it back.
  SetInteractable(unlockPenWithVideoBTN, false);
  // The callbacks run later, when the screen may be gone, so they hold this reference and test it
  // before each use.
  Engine::Ref<CustomizationScreen> self(this);
  // The pen is drawn when the reward arrives and not at the tap, so the draw uses the flags as
  // they are then.
  const auto onReward = [self] {
    const int pen = self ? self->RandomLockedPen(kNormal) : -1;
    if (pen < 0) return;
    self->UnlockAndSelectPen(pen, kNormal);
    LogEvent("unlocked_normal_pen_rewarded");
  };
  // Recomputes the buttons instead of just switching this one on, because the reward may have
  // unlocked the last locked pen.
  const auto onHidden = [self] {
    if (self) self->RefreshUnlockButtons();
  };
  const auto onFailed = [self] {
    if (self) SetInteractable(self->unlockPenWithVideoBTN, true);
  };
  ads->AttemptToDisplayRewardedVideo(onReward, onHidden, onFailed, -1);
}

void CustomizationScreen::UnlockRandomPremiumPenByVideo() {
  OrvoAdsManager* ads = OrvoAdsManager::Instance();
  if (!Ready("UnlockRandomPremiumPenByVideo") || !ads) return;
  SetInteractable(unlockPremiumPenWithVideoBTN, false);
  HideWatchMoreVideoGuide();
  Engine::Ref<CustomizationScreen> self(this);
  // One video does not unlock a premium pen by itself; it advances the count in
  // OnPremiumPenVideoWatched.
  const auto onReward = [self] {
    if (self) self->OnPremiumPenVideoWatched();
  };
  const auto onHidden = [self] {
    if (self) self->RefreshUnlockButtons();
  };
  const auto onFailed = [self] {
    if (self) SetInteractable(self->unlockPremiumPenWithVideoBTN, true);
  };
  ads->AttemptToDisplayRewardedVideo(onReward, onHidden, onFailed, -1);
}

void CustomizationScreen::OnPremiumPenVideoWatched() {
  // With two videos needed, the first takes the count from 0 to 1, shows the hint and stores 1.
  // The second takes it to 2, unlocks a pen, resets it to 0 and stores 0.
  ++premiumPenWatchedVideos;
  LogEvent("watched_premium_pen_rewarded_" + std::to_string(premiumPenWatchedVideos));
  if (premiumPenWatchedVideos >= kPremiumVideosNeeded) {
    const int pen = RandomLockedPen(kPremium);
    if (pen < 0) return;
    UnlockAndSelectPen(pen, kPremium);
    premiumPenWatchedVideos = 0;
    LogEvent("unlocked_premium_pen_rewarded");
  } else if (watchMoreVideoGuideUIE) {
    watchMoreVideoGuideUIE->SetVisibility(true);
  }
  // The text and the store come after the reset, so both get the final count and never the full
  // one.
  ShowPremiumPenWatchedVideos();
  Engine::KeyValueStore::Current().SetInt(StoredKeys::PremiumPenVideosWatched, premiumPenWatchedVideos);
}

void CustomizationScreen::ShowPremiumPenWatchedVideos() {
  if (premiumPenWatchedVideosTXT)
    premiumPenWatchedVideosTXT->text =
        std::to_string(premiumPenWatchedVideos) + " / " + std::to_string(kPremiumVideosNeeded);
}

void CustomizationScreen::HideWatchMoreVideoGuide() {
  if (watchMoreVideoGuideUIE && watchMoreVideoGuideUIE->IsVisible())
    watchMoreVideoGuideUIE->SetVisibility(false);
}

// The pet unlocked is the one tapped, not a random one as with pens. SelectPetSlot has already
// checked that it is revealed and not owned.
void CustomizationScreen::AttemptToUnlockPetWithVideo(int petIndex) {
  OrvoAdsManager* ads = OrvoAdsManager::Instance();
  if (!ads) {
    Engine::Log::Error("No rewarded video for pet " + std::to_string(petIndex) +
                       ": the scene has no OrvoAdsManager");
    return;
  }
  Engine::Ref<CustomizationScreen> self(this);
  const auto onReward = [self, petIndex] {
    if (!self) return;
    // Only the upper bound is tested, as a negative index cannot pass the visibility check in
    // SelectPetSlot.
    if (petIndex < static_cast<int>(self->petsAvailability.size()))
      self->petsAvailability[static_cast<size_t>(petIndex)] = 1;
    if (CustomizationSlot* slot = self->PetSlot(petIndex)) {
      slot->ChangeForeground(self->icons_.At(self->petUnlockedSprites, petIndex));
      slot->ChangeVideoTagVisibility(false);
    }
    // Ownership is stored first because HighlightPetSlot saves this pet as the selection.
    self->customizationManager->UnlockPet(petIndex);
    self->HighlightPetSlot(petIndex);
    self->ShowPetPreview();
    self->PlayUnlockSound();
    LogEvent("unlocked_pet_rewarded", {{"pet", petIndex}});
  };
  // Closing or failing changes nothing: the ads manager tells the player about a failure itself.
  ads->AttemptToDisplayRewardedVideo(onReward, {}, {}, -1);
}

void CustomizationScreen::UnlockSelectedObjectSkinWithVideo(int skinIndex) {
  OrvoAdsManager* ads = OrvoAdsManager::Instance();
  if (!ads) {
    Engine::Log::Error("No rewarded video for skin " + std::to_string(skinIndex) +
                       ": the scene has no OrvoAdsManager");
    return;
  }
  Engine::Ref<CustomizationScreen> self(this);
  // Copied now because the selection is a member that can change before the reward arrives.
  const int objectIndex = curSelectedObject;
  const auto onReward = [self, objectIndex, skinIndex] {
    // HighlightSelectedObjectSkinSlot saves the skin for curSelectedObject, so the reward is
    // applied just while that is still the object the video was started for. Otherwise the skin
    // would be saved to a different object.
    if (!self || self->curSelectedObject != objectIndex) return;
    self->customizationManager->UnlockObjectSkin(objectIndex, skinIndex);
    if (Engine::GameObject* tag = At(self->objectSkinVideoTags, skinIndex)) tag->SetActive(false);
    self->HighlightSelectedObjectSkinSlot(skinIndex);
    self->PlayUnlockSound();
    LogEvent("unlocked_object_skin_rewarded", {{"object-skin", ObjectSkinText(objectIndex, skinIndex)}});
  };
  ads->AttemptToDisplayRewardedVideo(onReward, {}, {}, -1);
}

// ---------------------------------------------------------------------------------------------------
// Admin

// The slots are refreshed first whether or not the screen has been initialised: the owned objects are
// counted there, and a screen never shown yet would otherwise unlock no object skin.
void CustomizationScreen::AdminUnlockAllCustomizations() {
  if (!Ready("AdminUnlockAllCustomizations")) return;
  RefreshPetSlots();
  RefreshPenSlots();
  RefreshObjectSlots();
  UnlockAllPens();
  UnlockAllPets();
  // Covers the objects of the chapters reached so far, as counted by RefreshObjectSlots above.
  for (int object = 0; object < availableObjects; ++object) {
    for (int skin = 0; skin < SkinNames::kObjectSkinsCount; ++skin) {
      if (!ObjectOwnsSkin(object, skin)) customizationManager->UnlockObjectSkin(object, skin);
    }
  }
  // The second round redraws from the manager's new lists; the unlock helpers do not touch the
  // slot backgrounds.
  RefreshPetSlots();
  RefreshPenSlots();
  RefreshObjectSlots();
  RefreshUnlockButtons();
}

void CustomizationScreen::UnlockAllPens() {
  for (const int type : {kNormal, kPremium}) {
    std::vector<int>& availability = AvailabilityOf(type);
    for (int i = 0; i < static_cast<int>(availability.size()); ++i) {
      // Owned pens are skipped because the manager writes to the store on each unlock.
      if (availability[static_cast<size_t>(i)] != 0) continue;
      availability[static_cast<size_t>(i)] = 1;
      customizationManager->UnlockPenSkin(i, type);
    }
  }
}

void CustomizationScreen::UnlockAllPets() {
  for (int i = 0; i < static_cast<int>(petsAvailability.size()); ++i) {
    if (petsAvailability[static_cast<size_t>(i)] != 0) continue;
    petsAvailability[static_cast<size_t>(i)] = 1;
    if (CustomizationSlot* slot = PetSlot(i)) {
      slot->ChangeForeground(icons_.At(petUnlockedSprites, i));
      slot->ChangeVideoTagVisibility(false);
    }
    customizationManager->UnlockPet(i);
    // Owning is not enough for the slot to open: RefreshPetSlots draws a pet that is not revealed
    // as locked, so it is revealed as well.
    customizationManager->MakePetVisible(i);
  }
}

// Goes through the same icons_ as the slots, so a picture fetched here falls under the same
// release after the menu hides.
CustomizationScreen::SpriteRef CustomizationScreen::ObjectSkinIcon(int objectIndex, int skinIndex) {
  return icons_.At(GetObjectSkinIcons(objectIndex).Icons, skinIndex);
}

const CustomizationScreen::ObjectSkinIcons& CustomizationScreen::GetObjectSkinIcons(int objectIndex) const {
  // The method returns a reference, so the empty entry is static: it outlives the call and callers
  // can read its Icons without a null test.
  static const ObjectSkinIcons none;
  if (objectIndex >= 0 && objectIndex < static_cast<int>(objectSkinIcons.size()))
    return objectSkinIcons[static_cast<size_t>(objectIndex)];
  Engine::Log::Warning("CustomizationScreen on '" + gameObject().name + "' has no skin icons for object " +
                       std::to_string(objectIndex) + ": add an entry to its objectSkinIcons");
  return none;
}
