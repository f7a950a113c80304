// The customisation screen: four tabs (0 normal pens, 1 premium pens, 2 room objects, 3 pets) where
// coins and rewarded videos unlock random pens, revealed pets and object skins, and where the player
// picks what to use while the chosen pen or pet turns in a 3D preview. Ownership and choices live in
// CustomizationManager; this screen keeps display state only, writes through to it, and re-skins the
// room when its menu hides. Its skin icons are named, read as the menu shows and let go once it is
// hidden. A component of the menu's object; it owns its two preview models.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/customization/CustomizationSlot.h"
#include "kit/utilities/loading/SpriteShelf.h"
#include "platform/MenuScreen.h"
#include "platform/UiElement.h"
#include "platform/UiElementGroup.h"

class CustomizationManager;
class ObjectToUIManager;

class CustomizationScreen : public Engine::ComponentOf<CustomizationScreen> {
 public:
  using SpriteRef = std::shared_ptr<Engine::Sprite>;
  using Sprites = std::vector<SpriteRef>;
  using SpriteNames = std::vector<std::string>;  // textures, read only while the screen needs them
  using Slots = std::vector<Engine::Ref<CustomizationSlot>>;

  static constexpr int kPensTab = 0;
  static constexpr int kPremiumPensTab = 1;
  static constexpr int kObjectsTab = 2;
  static constexpr int kPetsTab = 3;
  static constexpr int kPremiumVideosNeeded = 2;
  static constexpr const char* kSpawnTrigger = "Spawn";

  struct ObjectSkinIcons {
    std::string Name;   // the designer's label
    SpriteNames Icons;  // index = skin index
  };

  // Designer-set.
  std::vector<Engine::Ref<UiElementGroup>> tabs;  // index = tab index
  SpriteRef slotSelectedSprite, slotUnlockedSprite, slotPenLockedSprite;
  Slots penSlots, premiumPenSlots;  // index = pen index within its type
  SpriteNames penUnlockedSprites, penLockedSprites, premiumPenUnlockedSprites, premiumPenLockedSprites;
  Engine::Ref<Engine::Button> unlockPenWithCoinsBTN, unlockPenWithVideoBTN;
  Engine::Ref<Engine::Button> unlockPremiumPenWithCoinsBTN, unlockPremiumPenWithVideoBTN;
  Engine::Ref<Engine::Text> premiumPenWatchedVideosTXT;  // "N / 2"
  Engine::Ref<UiElement> watchMoreVideoGuideUIE;         // asks for the second premium video
  Engine::Ref<Engine::GameObject> pen3DDispaly;
  Engine::Ref<Engine::Animator> pen3DDispalyAnimator;  // has the "Spawn" trigger
  Engine::Ref<Engine::GameObject> pen3DDisplayPenHolder;
  SpriteRef slotPetLockedBGSprite;
  Slots petSlots;  // index = pet index; slot 0 (no pet) keeps its designed look
  SpriteNames petUnlockedSprites;
  Engine::Ref<Engine::GameObject> pet3DDispaly;
  Engine::Ref<Engine::GameObject> pet3DDisplayPetHolder;
  Slots objectsSlots;                            // index = object (chapter) index
  std::vector<ObjectSkinIcons> objectSkinIcons;  // index = object (chapter) index
  SpriteRef objectLockedBGSprite, objectSkinBGNormalSprite, objectSkinBGSelectedSprite;
  Engine::Ref<UiElementGroup> objectSkinsUIEG;
  std::vector<Engine::Ref<Engine::Image>> objectSkinBGIMGs, objectSkinIMGs;  // index = skin index
  std::vector<Engine::Ref<Engine::GameObject>> objectSkinVideoTags;
  std::vector<std::shared_ptr<Engine::AudioClip>> itemUnlockedClips;
  Engine::Ref<MenuScreen> myMenu;  // none: the menu on this object

  // Opens the menu on that tab (0 to 3) with the current choices highlighted.
  void ShowScreen(int tabIndex);
  // Switches the tab and its preview; the same tab again does nothing.
  void OpenTab(int tabIndex);
  void SelectNormalPenSlot(int penIndex);
  void SelectPremiumPenSlot(int penIndex);
  // Each unlocks a random locked pen of its type: by coins at once, by video when the video rewards
  // (a premium pen takes two videos, counted across restarts).
  void UnlockRandomPenByCoins();
  void UnlockRandomPenByVideo();
  void UnlockRandomPremiumPenByCoins();
  void UnlockRandomPremiumPenByVideo();
  // An owned pet is picked, a revealed one is offered for a video, an unrevealed one ignores the tap.
  void SelectPetSlot(int petIndex);
  void SelectObjectSlot(int objectIndex);
  // A skin choice of the objects tab: an owned skin is picked, another is offered for a video.
  void AttemptToSelectObjectSkin(int skinIndex);
  // The admin panel: every pen, pet and skin of an opened room becomes owned.
  void AdminUnlockAllCustomizations();

  // That object's icon set; an empty set (with a warning naming the field) when there is none.
  const ObjectSkinIcons& GetObjectSkinIcons(int objectIndex) const;
  // The picture of that object's skin, read now if it is not yet; none without a name for it. Kept
  // until the screen is next hidden.
  SpriteRef ObjectSkinIcon(int objectIndex, int skinIndex);

  int LastOpenedTab() const { return lastOpenedTab; }
  int PremiumPenWatchedVideos() const { return premiumPenWatchedVideos; }
  Engine::GameObject* SpawnedPen() const { return curSpawnedPen.get(); }
  Engine::GameObject* SpawnedPet() const { return curSpawnedPet.get(); }
  const std::vector<int>& ObjectsToUpdateSkin() const { return objectsToUpdateSkin; }

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Initialize();
  void OnMenuShow();
  void OnMenuHide();
  // Once the menu has faded out: its slots' icons are taken off and let go.
  Engine::Routine ReleaseIconsOnceHidden();
  void HideLastTabPreview();
  void ShowPenPreview();
  void HidePenPreview();
  void ShowPetPreview();
  void HidePetPreview();
  void ShowSkinChoices(bool visible, bool immediate);

  void RefreshPenSlots();
  void RefreshPenSlots(int penType);
  void RefreshPetSlots();
  void RefreshObjectSlots();
  void RefreshUnlockButtons();

  void HighlightPenSlot(int penIndex, int penType);
  void HighlightPetSlot(int petIndex);
  void HighlightObjectSlotAndSelecteSkin(int objectIndex);
  void HighlightSelectedObjectSkinSlot(int skinIndex);
  void SelectPenSlot(int penIndex, int penType);

  // A uniformly random pen of that type not owned yet; -1 when there is none.
  int RandomLockedPen(int penType) const;
  void UnlockRandomPenWithCoins(int penType);
  void UnlockAndSelectPen(int penIndex, int penType);
  void OnPremiumPenVideoWatched();
  void HideWatchMoreVideoGuide();
  void ShowPremiumPenWatchedVideos();
  void AttemptToUnlockPetWithVideo(int petIndex);
  void UnlockSelectedObjectSkinWithVideo(int skinIndex);
  void PlayUnlockSound();
  void UnlockAllPens();
  void UnlockAllPets();

  Slots& PenSlotsOf(int penType) { return penType != 0 ? premiumPenSlots : penSlots; }
  std::vector<int>& AvailabilityOf(int penType) {
    return penType != 0 ? premiumPenAvailability : penAvailability;
  }
  const SpriteNames& UnlockedSpritesOf(int penType) const {
    return penType != 0 ? premiumPenUnlockedSprites : penUnlockedSprites;
  }
  CustomizationSlot* PenSlot(int penIndex, int penType);
  CustomizationSlot* PetSlot(int petIndex);
  CustomizationSlot* ObjectSlot(int objectIndex);
  bool ObjectOwnsSkin(int objectIndex, int skinIndex) const;
  bool Ready(const char* operation);

  bool initialized = false;
  Engine::Ref<CustomizationManager> customizationManager;
  Engine::Ref<ObjectToUIManager> objectToUIManager;
  int lastOpenedTab = -1;
  int curSelectedPen = -1;
  int curSelectedPenType = -1;
  int curSelectedPet = -1;
  int curSelectedObject = -1;
  Engine::Ref<Engine::GameObject> curSpawnedPen;
  Engine::Ref<Engine::GameObject> curSpawnedPet;
  std::vector<int> penAvailability, premiumPenAvailability, petsAvailability, petsVisibility;
  int premiumPenWatchedVideos = 0;
  int availableObjects = 0;
  std::vector<int> objectsToUpdateSkin;
  KeloUtilities::SpriteShelf icons_;
  Engine::RoutineHandle releaseIconsEnum;
};
