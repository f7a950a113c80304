// The player's cosmetic inventory and choices: normal and premium pen skins, pets, one skin per room
// object (object index = chapter index). Loads them from the store once the game controller has loaded
// progress, writes every change at once, puts the choices on the room through the skinners, lights the
// customisation markers, acts on the gifts' events and runs the object-unlocked menu. The scene
// singleton; it owns no scene objects (the skinners own the models) and never spends coins itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "game/customization/CustomizationScreen.h"
#include "game/customization/GroupObjectSkinner.h"
#include "game/customization/ObjectSkinner.h"
#include "game/customization/SkinNames.h"
#include "kit/casual/consumables/ConsumablesManager.h"
#include "kit/utilities/motion/ObjectMotion.h"
#include "platform/MenuScreen.h"

class Chapter;

class CustomizationManager : public Engine::ComponentOf<CustomizationManager> {
 public:
  static constexpr int kNormalPen = 0;
  static constexpr int kPremiumPen = 1;

  // Designer-set references.
  Engine::Ref<CustomizationScreen> customizationScreen;  // the object skin icons
  Engine::Ref<MenuScreen> customizationMenu;             // none: the screen reads as closed
  Engine::Ref<GroupObjectSkinner> penGroupSkinner;
  Engine::Ref<ObjectSkinner> petSkinner;
  std::vector<Engine::Ref<ObjectSkinner>> objectSkinners;  // index = object (chapter) index
  Engine::Ref<MenuScreen> objectUnlockedMenu;
  std::shared_ptr<Engine::Sprite> objectSkinBGNormalSprite;
  std::shared_ptr<Engine::Sprite> objectSkinBGSelectedSprite;
  std::vector<Engine::Ref<Engine::Image>> objectSkinBGIMGs;  // index = skin index
  std::vector<Engine::Ref<Engine::Image>> objectSkinIMGs;
  std::vector<Engine::Ref<Engine::GameObject>> objectSkinVideoTags;
  std::vector<Engine::Ref<Engine::GameObject>> enteranceHighlighters;
  std::vector<Engine::Ref<KeloUtilities::ObjectMotion>> enteranceMotionHighlighters;
  Engine::Ref<Engine::GameObject> penHighlighter;
  Engine::Ref<Engine::GameObject> premiumPenHighlighter;
  Engine::Ref<Engine::GameObject> objectsHighlighter;
  Engine::Ref<Engine::GameObject> petHighlighter;

  int penPrice = 200;  // coins
  int premiumPenPrice = 400;
  int penSkinsCount = SkinNames::kPenSkinsCount;
  int premiumPenSkinsCount = SkinNames::kPremiumPenSkinsCount;
  int petsCount = SkinNames::kPetsCount;  // pet 0 is no pet

  static CustomizationManager* Instance() { return instance.get(); }

  // Loads the saved choices and puts them on the room, once: called by GameManager once it has loaded
  // progress, and by this manager's own wake when GameManager is already awake.
  void OnGameProgressLoaded();
  bool IsLoaded() const { return loaded; }

  int GetPenPrice() const { return penPrice; }
  int GetPremiumPenPrice() const { return premiumPenPrice; }
  int GetSelectedPenSkinIndex() const { return selectedPenSkin; }
  int GetSelectedPenSkinType() const { return selectedPenSkinType; }
  int GetSelectedPet() const { return selectedPet; }
  // The owned list of that type; any non-zero type is premium.
  const std::vector<int>& GetAvailablePenSkins(int skinType) const;
  const std::vector<int>& GetAvailablePets() const { return availablePets; }
  const std::vector<int>& GetVisiblePets() const { return visiblePets; }
  // One room object per chapter.
  int GetObjectsCount() const { return static_cast<int>(selectedObjectSkins.size()); }
  int GetObjectSelectedSkin(int objectIndex) const;
  const std::vector<int>& GetAvailableObjectSkins(int objectIndex) const;
  bool IsThereUnpurchasedPen(int skinType) const;
  // The coin balance reaches that type's price.
  bool IsPenAffordable(int skinType) const;
  // The smallest pen index of that type not owned; -1 when all are, or for a type other than 0 and 1.
  int GetFirstLockedPen(int skinType) const;
  // The smallest pet not yet revealed (visibility, not ownership); -1 when every pet is.
  int GetFirstLockedPetIndex() const;
  bool IsEnteranceHighlighted() const { return highlightedEnterance; }
  bool IsPenTabHighlighted() const { return highlightedPenTab; }
  bool IsPremiumPenTabHighlighted() const { return highlightedPremiumPenTab; }
  bool IsObjectsTabHighlighted() const { return highlightedObjectsTab; }
  bool IsPetsTabHighlighted() const { return highlightedPetsTab; }

  // Changes; each stores its keys at once. An index already owned (or revealed) is not added again.
  void UnlockPenSkin(int skinIndex, int skinType);
  // Stores the choice; UpdatePensSkin() puts it on.
  void SaveSelectedPenSkin(int skinIndex, int skinType);
  void UnlockPet(int petIndex);
  void MakePetVisible(int petIndex);
  void SaveSelectedPet(int petIndex);
  void UnlockObjectSkin(int objectIndex, int skinIndex);
  void SaveObjectSkin(int objectIndex, int skinIndex);

  // Puts the current choices on the room (the skins load over the next frames).
  void UpdatePensSkin();
  void UpdatePet();
  void UpdateObject(int objectIndex);

  // Markers: each tab flag is stored; the entrance follows the tabs and is not.
  void HighlightPenTab(bool visible);
  void HighlightPremiumPenTab(bool visible);
  void HighlightObjectsTab(bool visible);
  void HighlightPetsTab(bool visible);
  void HighlightEnterance(bool visible);
  void ChangeEnterannceHighlighterIfNeeded();
  // Tab 0 pens, 1 premium pens, 2 objects, 3 pets: clears that tab's marker.
  void CustomizationScreenTabOpened(int tabIndex);

  // The object-unlocked menu of a chapter that has just opened: skin 0 is selected and saved at once.
  void OpenObjectCustomizationMenu(int chapterIndex, Chapter* chapter);
  // A skin choice of that menu: selects an owned skin, else offers a rewarded video for it.
  void AttemptToSelectObjectSkin(int skinIndex);
  void ContinueWithSelectedObjectSkin();

  // Listeners of the consumables store and the gifts.
  void OnConsumableUnitsChanged(std::string unitID);
  void OnGiftProgressCompleted(int giftedItemIndex);
  void OnGiftOpened(int giftedItemIndex);
  void OnGiftUsed(int giftedItemIndex);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void LoadPens();
  void LoadPets();
  void LoadObjects();
  void LoadTabFlags();
  void SetTabFlag(bool& flag, const Engine::Ref<Engine::GameObject>& marker, const std::string& key,
                  bool visible);
  bool AnyTabFlag() const;
  bool IsCustomizationMenuVisible() const;
  float CoinBalance() const;
  // One tab's coin rule: the marker shows while a pen of that type is locked and affordable.
  void RefreshPenTabByCoins(int skinType);
  void HighlightSelectedObjectSkinSlot(int skinIndex);
  void UnlockSelectedObjectSkinWithVideo(int skinIndex);
  void ShowObjectSkinIcons(int chapterIndex);
  bool ValidObject(int objectIndex, const char* operation) const;
  void SubscribeToGifts();

  static inline Engine::Ref<CustomizationManager> instance;

  bool loaded = false;
  int selectedPenSkin = 0;
  int selectedPenSkinType = 0;
  std::vector<int> availablePenSkins;
  std::vector<int> availablePremiumPenSkins;
  int selectedPet = 0;
  std::vector<int> availablePets;
  std::vector<int> visiblePets;
  std::vector<int> selectedObjectSkins;
  std::vector<std::vector<int>> availableObjectSkins;
  int unlockedMenuObjectIndex = 0;  // its owned list is availableObjectSkins[unlockedMenuObjectIndex]
  bool highlightedEnterance = false;
  bool highlightedPenTab = false;
  bool highlightedPremiumPenTab = false;
  bool highlightedObjectsTab = false;
  bool highlightedPetsTab = false;
  Engine::Ref<KeloCasualGameKit::ConsumablesManager> consumablesManager;
};
