/*
 * Keeps what the player owns and has chosen among pens, pets and room object skins, writes each
 * unlock or choice to the key-value store and shows the choices through the scene's skinners.
 * Loading comes first, because the room object lists are sized by the game's chapter count; gift,
 * coin and menu events then go through the same small unlock, save and update methods. Saving and
 * showing are separate: the Save methods record a choice and the Update methods read the recorded
 * one, so save must come first. Four stored tab flags drive the tab markers, and the entrance
 * marker is derived from them.
 */
#include "game/customization/CustomizationManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/ads/OrvoAdsManager.h"
#include "game/customization/SkinNames.h"
#include "game/flow/Chapter.h"
#include "game/flow/GameManager.h"
#include "game/flow/StoredKeys.h"
#include "game/flow/StoredList.h"
#include "game/flow/StoredRead.h"
#include "game/rewards/GiftsManager.h"
#include "kit/utilities/camera/GlobalCamMan.h"
#include "platform/PublisherKit.h"
#include "platform/UiScreens.h"

namespace {

constexpr const char* kCoins = "coins";

Engine::KeyValueStore& Store() {
  return Engine::KeyValueStore::Current();
}

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// A saved list with the parts that are not whole numbers left out (and named in a warning).
std::vector<int> ReadList(const std::string& key, const std::string& fallback) {
  const std::string text = StoredRead::Text(key, fallback);
  int badParts = 0;
  const std::vector<int32_t> values = StoredList::ParseInts(text, &badParts);
  if (badParts > 0) {
    // The store is not rewritten here, so the warning returns at each load until AppendAndStore
    // next saves this list.
    Engine::Log::Warning("Saved " + key + " " + StoredRead::Quoted(text) + " has " +
                         std::to_string(badParts) +
                         " parts that are not whole numbers: they are left out until the list is next saved");
  }
  return {values.begin(), values.end()};
}

// Appends `value` unless it is there already, and stores the whole list.
void AppendAndStore(std::vector<int>& list, int value, const std::string& key) {
  // A value already in the list changes neither list nor store, so granting the same item twice
  // has no effect.
  if (Contains(list, value)) return;
  list.push_back(value);
  // Writes the list as it is in memory, so any parts ReadList dropped are gone from the store from
  // here on.
  Store().SetString(key, StoredList::Join({list.begin(), list.end()}));
}

void StoreFlag(const std::string& key, bool value) {
  Store().SetInt(key, value ? 1 : 0);
}

bool ReadFlag(const std::string& key) {
  return StoredRead::Flag(key);
}

}  // namespace

void CustomizationManager::Awake() {
  if (instance && instance.get() != this) return;  // a second manager stays inert
  // Claimed before loading, because OnGameProgressLoaded returns at once for an object that is not
  // `instance`.
  instance = this;
  // GameManager loads progress when it wakes; if it is not awake yet, it calls back once it has.
  if (GameManager::Instance()) OnGameProgressLoaded();
}

void CustomizationManager::OnDestroy() {
  // An inert second manager must not clear the slot of the one in charge when it is destroyed.
  if (instance.get() == this) instance = nullptr;
}

void CustomizationManager::OnGameProgressLoaded() {
  // Awake, Start and the game's callback can all lead here; `loaded` lets only the first one read
  // the store.
  if (loaded || instance.get() != this) return;
  loaded = true;
  LoadPens();
  LoadPets();
  LoadObjects();
  LoadTabFlags();
}

void CustomizationManager::Start() {
  if (instance.get() != this) return;
  // Last chance to load. With no GameManager the chapter count is 0, so the room object lists stay
  // empty and ValidObject refuses every index, while pens and pets load as usual.
  if (!loaded) {
    if (!GameManager::Instance())
      Engine::Log::Error(
          "CustomizationManager found no GameManager: the scene needs one; the room objects keep "
          "no skins");
    OnGameProgressLoaded();
  }
  // Listeners are added only after loading. A gift arriving before that would go through
  // AppendAndStore onto an unread list and replace the whole saved list with a single entry.
  consumablesManager = KeloCasualGameKit::ConsumablesManager::Instance();
  if (consumablesManager) {
    consumablesManager->OnConsumableUnitsChanged.AddListener(this,
                                                             &CustomizationManager::OnConsumableUnitsChanged);
  } else {
    Engine::Log::Error(
        "CustomizationManager found no ConsumablesManager: the pen markers do not follow the coins");
  }
  SubscribeToGifts();
}

void CustomizationManager::SubscribeToGifts() {
  GiftsManager* gifts = GiftsManager::Instance();
  if (!gifts) {
    Engine::Log::Error(
        "CustomizationManager found no GiftsManager: gifts grant nothing; add one to the scene");
    return;
  }
  // The three events are stages of one gift: completed progress puts a pet in visiblePets, opening
  // adds the item to the owned list, and using it makes it the selected one.
  gifts->OnGiftProgressCompleted.AddListener(this, &CustomizationManager::OnGiftProgressCompleted);
  gifts->OnGiftOpened.AddListener(this, &CustomizationManager::OnGiftOpened);
  gifts->OnGiftUsed.AddListener(this, &CustomizationManager::OnGiftUsed);
}

void CustomizationManager::LoadPens() {
  // The ranges are checked below, against the shipped pens.
  selectedPenSkinType = StoredRead::Int(StoredKeys::SelectedPenSkinType, 0);
  selectedPenSkin = StoredRead::Int(StoredKeys::SelectedPenSkin, 0);
  const bool knownType = selectedPenSkinType == kNormalPen || selectedPenSkinType == kPremiumPen;
  // An unknown type gets the normal pens' count here, but !knownType already rejects it below.
  // With a count of 5, indices 0 to 4 pass and 5 is refused.
  const int count = selectedPenSkinType == kPremiumPen ? premiumPenSkinsCount : penSkinsCount;
  if (!knownType || selectedPenSkin < 0 || selectedPenSkin >= count) {
    Engine::Log::Error("The saved pen skin (type " + std::to_string(selectedPenSkinType) + ", index " +
                       std::to_string(selectedPenSkin) +
                       ") is not a shipped pen: the pen shows Pen_0 until the player picks a pen");
    // Only the members are reset. The store keeps the bad pair, and the error is logged at each
    // load, until SaveSelectedPenSkin overwrites it.
    selectedPenSkinType = kNormalPen;
    selectedPenSkin = 0;
  }
  UpdatePensSkin();
  availablePenSkins = ReadList(StoredKeys::AvailablePenSkins, "0");
  const std::string premium = StoredRead::Text(StoredKeys::AvailablePremiumPenSkins, "");
  availablePremiumPenSkins.clear();
  // Empty text means no premium pen is owned, so the list stays empty without being parsed; normal
  // pens differ in that their fallback starts the player with pen 0.
  if (!premium.empty()) availablePremiumPenSkins = ReadList(StoredKeys::AvailablePremiumPenSkins, "");
}

void CustomizationManager::LoadPets() {
  selectedPet = StoredRead::Int(StoredKeys::SelectedPet, 0);
  if (selectedPet < 0 || selectedPet >= petsCount) {
    Engine::Log::Error("The saved pet " + std::to_string(selectedPet) +
                       " is not a shipped pet: the room shows no pet until the player picks one");
    // Pet 0 stands for no pet: UpdatePet clears the skinner for it instead of loading a skin.
    selectedPet = 0;
  }
  UpdatePet();
  // Two lists, because a pet passes through two stages: visiblePets takes it when its gift
  // progress completes, availablePets when the gift is opened.
  availablePets = ReadList(StoredKeys::AvailablePets, "0");
  visiblePets = ReadList(StoredKeys::VisiblePets, "0");
}

void CustomizationManager::LoadObjects() {
  const GameManager* game = GameManager::Instance();
  const int chapters = game ? game->GetChaptersCount() : 0;
  const int current = game ? game->GetCurrentChapterIndex() : -1;
  availableObjectSkins.clear();
  selectedObjectSkins.clear();
  if (objectSkinners.empty() && chapters > 0)
    Engine::Log::Message("CustomizationManager has no objectSkinners: the room objects keep their own look");
  // Both lists gain one entry per chapter in each pass, so index i means the same room in both and
  // ValidObject needs to check only one of them.
  for (int i = 0; i < chapters; ++i) {
    availableObjectSkins.push_back(ReadList(StoredKeys::AvailableObjectSkins(i), "0"));
    int selected = StoredRead::Int(StoredKeys::SelectedObjectSkin(i), 0);
    if (selected < 0) {
      Engine::Log::Error("Saved " + StoredKeys::SelectedObjectSkin(i) + " is " + std::to_string(selected) +
                         ": the room object shows skin 0 until the player picks a skin");
      selected = 0;
    }
    selectedObjectSkins.push_back(selected);
    // Must come after the push_back, since UpdateObject refuses an index that selectedObjectSkins
    // does not hold yet. Rooms past the current chapter are loaded but not skinned: with current
    // at 2, rooms 0, 1 and 2 get their skins.
    if (i <= current) UpdateObject(i);
  }
}

void CustomizationManager::LoadTabFlags() {
  const bool pen = ReadFlag(StoredKeys::HighlightedPenTab);
  const bool premium = ReadFlag(StoredKeys::HighlightedPremiumPenTab);
  const bool objects = ReadFlag(StoredKeys::HighlightedObjectsTab);
  const bool pets = ReadFlag(StoredKeys::HighlightedPetsTab);
  if (pen) {
    // Set before any tab call, here and in the other branch, so that
    // ChangeEnterannceHighlighterIfNeeded finds entrance and tabs in agreement and leaves the
    // entrance alone; the last line then lights it once.
    highlightedEnterance = true;
    HighlightPenTab(true);
  } else {
    highlightedEnterance = premium || objects || pets;
  }
  if (premium) HighlightPremiumPenTab(true);
  if (objects) HighlightObjectsTab(true);
  if (pets) HighlightPetsTab(true);
  // When no flag was saved, none of these calls run and the markers keep the state the scene gives
  // them.
  if (highlightedEnterance) HighlightEnterance(true);
}

// Any type other than kNormalPen counts as premium. The reference is to the live list, which
// UnlockPenSkin may reallocate, so do not unlock while iterating over it.
const std::vector<int>& CustomizationManager::GetAvailablePenSkins(int skinType) const {
  return skinType != kNormalPen ? availablePremiumPenSkins : availablePenSkins;
}

int CustomizationManager::GetObjectSelectedSkin(int objectIndex) const {
  if (!ValidObject(objectIndex, "GetObjectSelectedSkin")) return 0;
  return selectedObjectSkins[objectIndex];
}

const std::vector<int>& CustomizationManager::GetAvailableObjectSkins(int objectIndex) const {
  // The function returns a reference, so the empty list must outlive the call.
  static const std::vector<int> none;
  if (!ValidObject(objectIndex, "GetAvailableObjectSkins")) return none;
  return availableObjectSkins[objectIndex];
}

// Asked of the owned indices rather than their count, so that a list that holds an index twice or one
// out of range still tells the truth.
bool CustomizationManager::IsThereUnpurchasedPen(int skinType) const {
  // Folds every other type into premium first, because GetFirstLockedPen answers -1 for an unknown
  // type and that would read as nothing left to buy.
  return GetFirstLockedPen(skinType != kNormalPen ? kPremiumPen : kNormalPen) != -1;
}

bool CustomizationManager::IsPenAffordable(int skinType) const {
  // A balance equal to the price is enough: 500 coins afford a pen that costs 500.
  return CoinBalance() >= static_cast<float>(skinType != kNormalPen ? premiumPenPrice : penPrice);
}

// Returns the lowest index the player does not own, or -1 when all are owned or the type is
// unknown. With 5 pens and {0, 1, 1, 3} owned the answer is 2; a comparison of counts would be
// misled by the duplicate.
int CustomizationManager::GetFirstLockedPen(int skinType) const {
  if (skinType != kNormalPen && skinType != kPremiumPen) return -1;
  const int count = skinType == kPremiumPen ? premiumPenSkinsCount : penSkinsCount;
  const std::vector<int>& owned = GetAvailablePenSkins(skinType);
  for (int i = 0; i < count; ++i) {
    if (!Contains(owned, i)) return i;
  }
  return -1;
}

// Looks at visiblePets, not availablePets, so a pet whose gift progress is complete is skipped
// even before its gift is opened.
int CustomizationManager::GetFirstLockedPetIndex() const {
  for (int i = 0; i < petsCount; ++i) {
    if (!Contains(visiblePets, i)) return i;
  }
  return -1;
}

void CustomizationManager::UnlockPenSkin(int skinIndex, int skinType) {
  if (skinType != kNormalPen) {
    AppendAndStore(availablePremiumPenSkins, skinIndex, StoredKeys::AvailablePremiumPenSkins);
  } else {
    AppendAndStore(availablePenSkins, skinIndex, StoredKeys::AvailablePenSkins);
  }
}

// Records the choice without showing it, so call UpdatePensSkin afterwards. Index and type are
// saved as a pair because the index only has meaning within its type.
void CustomizationManager::SaveSelectedPenSkin(int skinIndex, int skinType) {
  selectedPenSkin = skinIndex;
  selectedPenSkinType = skinType;
  Store().SetInt(StoredKeys::SelectedPenSkin, skinIndex);
  Store().SetInt(StoredKeys::SelectedPenSkinType, skinType);
}

void CustomizationManager::UnlockPet(int petIndex) {
  AppendAndStore(availablePets, petIndex, StoredKeys::AvailablePets);
  // The marker is there to draw the player to the menu, so it is not raised while the menu is
  // already open.
  if (!IsCustomizationMenuVisible()) HighlightPetsTab(true);
}

void CustomizationManager::MakePetVisible(int petIndex) {
  AppendAndStore(visiblePets, petIndex, StoredKeys::VisiblePets);
  if (!IsCustomizationMenuVisible()) HighlightPetsTab(true);
}

void CustomizationManager::SaveSelectedPet(int petIndex) {
  selectedPet = petIndex;
  Store().SetInt(StoredKeys::SelectedPet, petIndex);
}

// Adds ownership only; the room keeps its selected skin until SaveObjectSkin and UpdateObject run.
void CustomizationManager::UnlockObjectSkin(int objectIndex, int skinIndex) {
  if (!ValidObject(objectIndex, "UnlockObjectSkin")) return;
  AppendAndStore(availableObjectSkins[objectIndex], skinIndex, StoredKeys::AvailableObjectSkins(objectIndex));
}

void CustomizationManager::SaveObjectSkin(int objectIndex, int skinIndex) {
  if (!ValidObject(objectIndex, "SaveObjectSkin")) return;
  selectedObjectSkins[objectIndex] = skinIndex;
  Store().SetInt(StoredKeys::SelectedObjectSkin(objectIndex), skinIndex);
}

void CustomizationManager::UpdatePensSkin() {
  if (!penGroupSkinner) {
    Engine::Log::Error("CustomizationManager has no penGroupSkinner: set it to the pens' GroupObjectSkinner");
    return;
  }
  penGroupSkinner->LoadSkin(SkinNames::Pen(selectedPenSkin, selectedPenSkinType));
}

void CustomizationManager::UpdatePet() {
  if (!petSkinner) {
    Engine::Log::Error("CustomizationManager has no petSkinner: set it to the room pet's ObjectSkinner");
    return;
  }
  if (selectedPet <= 0) {
    petSkinner->ClearSkin();
  } else {
    petSkinner->LoadSkin(SkinNames::Pet(selectedPet));
  }
}

void CustomizationManager::UpdateObject(int objectIndex) {
  if (!ValidObject(objectIndex, "UpdateObject")) return;
  // A scene without customisable room objects (said once, when loading) leaves the rooms as they are.
  if (objectSkinners.empty()) return;
  // An index past the end of objectSkinners is treated like an empty slot: both give null and end
  // in the warning below.
  ObjectSkinner* skinner =
      objectIndex < static_cast<int>(objectSkinners.size()) ? objectSkinners[objectIndex].get() : nullptr;
  if (!skinner) {
    Engine::Log::Warning(
        "CustomizationManager has no object skinner for room object " + std::to_string(objectIndex) +
        ": the object keeps its look; put its ObjectSkinner in objectSkinners at that index");
    return;
  }
  // The skin name is built from the name of the skinner's game object, so renaming that object in
  // the scene changes which skin is asked for.
  skinner->LoadSkin(SkinNames::ObjectSkin(skinner->gameObject().name, selectedObjectSkins[objectIndex]));
}

// `flag` refers to one of the four members AnyTabFlag reads, so it must be assigned before the
// entrance check; the other way round, clearing the last lit tab would leave the entrance lit. A
// missing marker does not stop the flag from being kept and stored.
void CustomizationManager::SetTabFlag(bool& flag, const Engine::Ref<Engine::GameObject>& marker,
                                      const std::string& key, bool visible) {
  if (marker) marker->SetActive(visible);
  flag = visible;
  ChangeEnterannceHighlighterIfNeeded();
  StoreFlag(key, visible);
}

void CustomizationManager::HighlightPenTab(bool visible) {
  SetTabFlag(highlightedPenTab, penHighlighter, StoredKeys::HighlightedPenTab, visible);
}

void CustomizationManager::HighlightPremiumPenTab(bool visible) {
  SetTabFlag(highlightedPremiumPenTab, premiumPenHighlighter, StoredKeys::HighlightedPremiumPenTab, visible);
}

void CustomizationManager::HighlightObjectsTab(bool visible) {
  SetTabFlag(highlightedObjectsTab, objectsHighlighter, StoredKeys::HighlightedObjectsTab, visible);
}

void CustomizationManager::HighlightPetsTab(bool visible) {
  SetTabFlag(highlightedPetsTab, petHighlighter, StoredKeys::HighlightedPetsTab, visible);
}

bool CustomizationManager::AnyTabFlag() const {
  return highlightedPenTab || highlightedPremiumPenTab || highlightedObjectsTab || highlightedPetsTab;
}

// Acts only when the combined state flips. With the pen and pets tabs lit, clearing the pen tab
// leaves the entrance lit; clearing the pets tab as well turns it off.
void CustomizationManager::ChangeEnterannceHighlighterIfNeeded() {
  if (highlightedEnterance && !AnyTabFlag()) {
    HighlightEnterance(false);
  } else if (!highlightedEnterance && AnyTabFlag()) {
    HighlightEnterance(true);
  }
}

void CustomizationManager::HighlightEnterance(bool visible) {
  for (const auto& marker : enteranceHighlighters) {
    if (marker) marker->SetActive(visible);
  }
  for (const auto& motion : enteranceMotionHighlighters) {
    if (!motion) continue;
    // Set in addition to playing or stopping now, so that a motion enabled later follows the same
    // state.
    motion->SetPlayOnEnable(visible);
    if (visible) {
      motion->Play();
    } else {
      motion->Stop();
      // Stopping could leave the object partway through its motion, so it is also put back to its
      // normal state.
      motion->GoToNormalState();
    }
  }
  highlightedEnterance = visible;
}

// Opening a tab counts as having seen its news. Each flag is tested first, so opening an unlit tab
// neither touches markers nor writes to the store; other indices are ignored.
void CustomizationManager::CustomizationScreenTabOpened(int tabIndex) {
  switch (tabIndex) {
    case 0:
      if (highlightedPenTab) HighlightPenTab(false);
      break;
    case 1:
      if (highlightedPremiumPenTab) HighlightPremiumPenTab(false);
      break;
    case 2:
      if (highlightedObjectsTab) HighlightObjectsTab(false);
      break;
    case 3:
      if (highlightedPetsTab) HighlightPetsTab(false);
      break;
    default:
      break;
  }
}

// With no menu set the answer is false, so markers are still raised.
bool CustomizationManager::IsCustomizationMenuVisible() const {
  return customizationMenu && customizationMenu->IsVisible();
}

// Falls back to the global instance because the member is only filled in Start. With no manager at
// all the balance reads as 0.
float CustomizationManager::CoinBalance() const {
  auto* coins =
      consumablesManager ? consumablesManager.get() : KeloCasualGameKit::ConsumablesManager::Instance();
  return coins ? coins->GetConsumableUnits(kCoins) : 0;
}

void CustomizationManager::OnConsumableUnitsChanged(std::string unitID) {
  // Coin changes made while the menu is open are not reflected in the pen markers here; the next
  // coin change after it closes brings them up to date.
  if (unitID != kCoins || IsCustomizationMenuVisible()) return;
  RefreshPenTabByCoins(kNormalPen);
  RefreshPenTabByCoins(kPremiumPen);
}

// Works both ways. With a pen priced 100 still locked, a balance rising from 90 to 120 lights the
// tab and one falling to 40 clears it. A tab the player has already opened lights again at the
// next coin change if a pen is still affordable.
void CustomizationManager::RefreshPenTabByCoins(int skinType) {
  const bool flag = skinType == kPremiumPen ? highlightedPremiumPenTab : highlightedPenTab;
  const bool buyable = IsThereUnpurchasedPen(skinType) && IsPenAffordable(skinType);
  // Coins change often, so an unchanged result must not rewrite the stored flag or touch the
  // markers.
  if (flag == buyable) return;
  if (skinType == kPremiumPen) {
    HighlightPremiumPenTab(buyable);
  } else {
    HighlightPenTab(buyable);
  }
}

void CustomizationManager::OnGiftProgressCompleted(int giftedItemIndex) {
  const GiftsManager* gifts = GiftsManager::Instance();
  // Only pets have this intermediate stage; a pen gift changes nothing until it is opened.
  if (gifts && gifts->GetCurGiftType() == GiftsManager::GiftType::Pet) MakePetVisible(giftedItemIndex);
}

void CustomizationManager::OnGiftOpened(int giftedItemIndex) {
  const GiftsManager* gifts = GiftsManager::Instance();
  if (!gifts) return;
  // The event carries only an index, and the type is read from the manager at this moment, so
  // GiftsManager must still report this gift's type while it raises the event. The same holds for
  // OnGiftUsed.
  switch (gifts->GetCurGiftType()) {
    case GiftsManager::GiftType::Pet:
      UnlockPet(giftedItemIndex);
      break;
    case GiftsManager::GiftType::NormalPen:
      UnlockPenSkin(giftedItemIndex, kNormalPen);
      break;
    case GiftsManager::GiftType::PremiumPen:
      UnlockPenSkin(giftedItemIndex, kPremiumPen);
      break;
  }
}

void CustomizationManager::OnGiftUsed(int giftedItemIndex) {
  const GiftsManager* gifts = GiftsManager::Instance();
  if (!gifts) return;
  switch (gifts->GetCurGiftType()) {
    case GiftsManager::GiftType::Pet:
      // Saved before UpdatePet, which takes the pet to show from selectedPet. The pen cases keep
      // the same order.
      SaveSelectedPet(giftedItemIndex);
      UpdatePet();
      break;
    case GiftsManager::GiftType::NormalPen:
      SaveSelectedPenSkin(giftedItemIndex, kNormalPen);
      UpdatePensSkin();
      break;
    case GiftsManager::GiftType::PremiumPen:
      SaveSelectedPenSkin(giftedItemIndex, kPremiumPen);
      UpdatePensSkin();
      break;
  }
}

void CustomizationManager::OpenObjectCustomizationMenu(int chapterIndex, Chapter* chapter) {
  if (!ValidObject(chapterIndex, "OpenObjectCustomizationMenu")) return;
  // Must be set before the next call, which saves and shows the skin for whichever room this index
  // names.
  unlockedMenuObjectIndex = chapterIndex;
  // This is more than a visual reset: opening the menu makes skin 0 the room's saved choice.
  HighlightSelectedObjectSkinSlot(0);
  // Only an unowned skin carries the video tag; a newly opened room owns skin 0 alone.
  const std::vector<int>& owned = availableObjectSkins[chapterIndex];
  for (size_t k = 0; k < objectSkinVideoTags.size(); ++k) {
    if (objectSkinVideoTags[k]) objectSkinVideoTags[k]->SetActive(!Contains(owned, static_cast<int>(k)));
  }
  ShowObjectSkinIcons(chapterIndex);
  UiScreens* screens = UiScreens::Instance();
  if (screens && objectUnlockedMenu) {
    screens->ShowMenu(objectUnlockedMenu.get());
  } else {
    Engine::Log::Error(
        "CustomizationManager cannot open the object-unlocked menu: the scene needs UiScreens "
        "and objectUnlockedMenu set");
  }
  // The camera moves even when the menu could not be shown; a missing chapter or view just leaves
  // it where it is.
  if (chapter && chapter->GetUnlockedCamView()) {
    KeloUtilities::GlobalCamMan::ChangeView(chapter->GetUnlockedCamView(), 0, 1.5f);
  }
}

void CustomizationManager::ShowObjectSkinIcons(int chapterIndex) {
  if (!customizationScreen) {
    Engine::Log::Warning("CustomizationManager has no customizationScreen: the skin choices show no icons");
    return;
  }
  for (size_t k = 0; k < objectSkinIMGs.size(); ++k) {
    if (!objectSkinIMGs[k]) continue;
    objectSkinIMGs[k]->sprite = customizationScreen->ObjectSkinIcon(chapterIndex, static_cast<int>(k));
    // A slot without an icon is disabled rather than drawn as an image with no sprite.
    objectSkinIMGs[k]->SetEnabled(objectSkinIMGs[k]->sprite != nullptr);
  }
}

// Besides marking the slot, this saves the skin for the menu's room and applies it. Ownership is
// not checked here, so callers must do that or unlock the skin first.
void CustomizationManager::HighlightSelectedObjectSkinSlot(int skinIndex) {
  for (size_t k = 0; k < objectSkinBGIMGs.size(); ++k) {
    Engine::Image* background = objectSkinBGIMGs[k].get();
    const auto& sprite =
        static_cast<int>(k) == skinIndex ? objectSkinBGSelectedSprite : objectSkinBGNormalSprite;
    if (background && background->sprite != sprite) background->sprite = sprite;
  }
  SaveObjectSkin(unlockedMenuObjectIndex, skinIndex);
  UpdateObject(unlockedMenuObjectIndex);
}

void CustomizationManager::AttemptToSelectObjectSkin(int skinIndex) {
  // Checked before the ownership test, since a negative index is never a real choice and would
  // otherwise count as unowned and lead to a video.
  if (skinIndex < 0) {
    Engine::Log::Error("AttemptToSelectObjectSkin got skin " + std::to_string(skinIndex) +
                       ": bind the scene's skin choices to 0, 1, 2, ...");
    return;
  }
  // Guards the indexing below, for example when a choice is pressed while no room objects are
  // loaded.
  if (!ValidObject(unlockedMenuObjectIndex, "AttemptToSelectObjectSkin")) return;
  if (Contains(availableObjectSkins[unlockedMenuObjectIndex], skinIndex)) {
    HighlightSelectedObjectSkinSlot(skinIndex);
  } else {
    UnlockSelectedObjectSkinWithVideo(skinIndex);
  }
}

void CustomizationManager::UnlockSelectedObjectSkinWithVideo(int skinIndex) {
  OrvoAdsManager* ads = OrvoAdsManager::Instance();
  if (!ads) {
    Engine::Log::Error("No rewarded video for skin " + std::to_string(skinIndex) +
                       ": the scene has no OrvoAdsManager");
    return;
  }
  // The reward may arrive after this manager is gone, so the callback holds a Ref and tests it
  // before touching any member.
  Engine::Ref<CustomizationManager> self(this);
  const int objectIndex = unlockedMenuObjectIndex;
  const auto onReward = [self, objectIndex, skinIndex] {
    if (!self) return;
    self->UnlockObjectSkin(objectIndex, skinIndex);
    // There may be fewer tags than skins, so the index is checked; AttemptToSelectObjectSkin has
    // already ruled out negative ones.
    if (skinIndex < static_cast<int>(self->objectSkinVideoTags.size()) &&
        self->objectSkinVideoTags[skinIndex])
      self->objectSkinVideoTags[skinIndex]->SetActive(false);
    self->HighlightSelectedObjectSkinSlot(skinIndex);
    PublisherKit::Current().LogEvent(
        "unlocked_object_skin_rewarded_unlockeScreen",
        {{"object-skin", std::to_string(objectIndex) + "-" + std::to_string(skinIndex)}});
  };
  // Closing or failing changes nothing: the ads manager tells the player about a failure itself.
  ads->AttemptToDisplayRewardedVideo(onReward, {}, {}, -1);
}

void CustomizationManager::ContinueWithSelectedObjectSkin() {
  if (GameManager* game = GameManager::Instance()) {
    game->OpenLevelSelection();
  } else {
    Engine::Log::Error("CustomizationManager cannot open the level selection: the scene has no GameManager");
  }
  // Runs even if the level selection could not be opened, so the objects tab still points the
  // player to the room's skins.
  if (!IsCustomizationMenuVisible()) HighlightObjectsTab(true);
}

// Checks against selectedObjectSkins, which is as long as availableObjectSkins, so one test covers
// both: with 3 chapters, 0 to 2 pass. Before loading the size is 0 and every index is refused.
// `operation` only names the caller in the log.
bool CustomizationManager::ValidObject(int objectIndex, const char* operation) const {
  if (objectIndex >= 0 && objectIndex < static_cast<int>(selectedObjectSkins.size())) return true;
  Engine::Log::Error(std::string("CustomizationManager::") + operation + ": room object " +
                     std::to_string(objectIndex) + " does not exist; there is one per chapter (" +
                     std::to_string(selectedObjectSkins.size()) + ")");
  return false;
}
